#include "DialogUnits.h"
#include "FontFaces.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace lumeqa;

namespace {

QImage Load(int number, const char* suffix = "") {
    return QImage(QStringLiteral(":/images/%1%2.png").arg(number).arg(QString::fromUtf8(suffix)));
}

// The size of a button of the templates (dialog units, "System" font) in pixels.
QSize ButtonPixels(int w, int h) {
    const QFont font = platform::FontFaces::DialogFont(QStringLiteral("System"), 10);
    return platform::DialogToPixels(QSize(w, h), platform::BaseUnitsOf(font));
}

class ButtonBitmapTest : public ::testing::TestWithParam<int> {};

TEST_P(ButtonBitmapTest, LoadsByNumberAndFitsItsButtons) {
    const QImage image = Load(GetParam());
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.hasAlphaChannel());
    const QSize button = ButtonPixels(50, 14);
    EXPECT_LT(image.width(), button.width());
    EXPECT_LT(image.height(), button.height());
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0); // transparent ground
}

INSTANTIATE_TEST_SUITE_P(Numbers, ButtonBitmapTest,
                         ::testing::Values(129, 130, 131, 132, 135, 141, 145, 146));

TEST(Images, TheCollapseImagesFitTheCollapseButton) {
    for (int number : {149, 150}) {
        const QImage image = Load(number);
        ASSERT_FALSE(image.isNull()) << number;
        EXPECT_LE(image.width(), 35 - 4) << number;
        EXPECT_LE(image.height(), 13 - 4) << number;
    }
    EXPECT_NE(Load(149), Load(150));
}

TEST(Images, TheIconInTwoSizes) {
    const QImage big = Load(128);
    const QImage small = Load(128, "-32");
    ASSERT_FALSE(big.isNull());
    ASSERT_FALSE(small.isNull());
    EXPECT_EQ(big.size(), QSize(256, 256));
    EXPECT_EQ(small.size(), QSize(32, 32));
    EXPECT_FALSE(QIcon(QStringLiteral(":/images/128.png")).isNull());
}

TEST(Images, TheHandCursorHasItsTipAtTheHotSpot) {
    const QImage hand = Load(137);
    ASSERT_FALSE(hand.isNull());
    EXPECT_EQ(hand.size(), QSize(32, 32));
    // The finger's tip: drawn at (5, 1), nothing left of it on the top rows.
    EXPECT_GT(hand.pixelColor(5, 1).alpha(), 128);
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(hand.pixelColor(x, 0).alpha(), 0) << x;
}

} // namespace
