#include "DialogUnits.h"
#include "FontFaces.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <ostream>

using namespace lumeqa::platform;

namespace {

struct MulDivCase {
    int number, numerator, denominator, expected;
};

void PrintTo(const MulDivCase& c, std::ostream* os) {
    *os << c.number << "*" << c.numerator << "/" << c.denominator;
}

class MulDivRounding : public ::testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivRounding, RoundsHalfAwayFromZero) {
    const MulDivCase& c = GetParam();
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
        << c.number << " * " << c.numerator << " / " << c.denominator;
}

INSTANTIATE_TEST_SUITE_P(Cases, MulDivRounding,
                         ::testing::Values(MulDivCase{133, 8, 4, 266}, MulDivCase{3, 6, 4, 5},
                                           MulDivCase{1, 6, 4, 2}, MulDivCase{1, 5, 4, 1},
                                           MulDivCase{-3, 6, 4, -5}, MulDivCase{3, -6, 4, -5},
                                           MulDivCase{3, 6, -4, -5}, MulDivCase{0, 6, 4, 0},
                                           MulDivCase{5, 0, 4, 0}, MulDivCase{5, 6, 0, -1},
                                           MulDivCase{100000, 100000, 10, 1000000000},
                                           MulDivCase{13, 13, 8, 21}));

TEST(DialogUnits, RectanglesScaleByAQuarterAndAnEighth) {
    // The system font's base units: 8 by 16, two pixels a unit each way.
    EXPECT_EQ(DialogToPixels(QRect(133, 1, 51, 14), {8, 16}), QRect(266, 2, 102, 28));
    // Each of x, y, width and height is rounded on its own.
    EXPECT_EQ(DialogToPixels(QRect(133, 1, 51, 14), {6, 13}), QRect(200, 2, 77, 23));
    EXPECT_EQ(DialogToPixels(QSize(371, 269), {8, 16}), QSize(742, 538));
    EXPECT_EQ(DialogToPixels(QSize(126, 81), {7, 13}), QSize(221, 132));
}

TEST(DialogUnits, BaseUnitsFollowTheFontSize) {
    DialogBaseUnits small = BaseUnitsOf(FontFaces::PixelFont(QStringLiteral("宋体"), 12));
    DialogBaseUnits large = BaseUnitsOf(FontFaces::PixelFont(QStringLiteral("宋体"), 24));
    EXPECT_GT(small.x, 0);
    EXPECT_GE(large.x, 2 * small.x - 1);
    EXPECT_GE(large.y, 2 * small.y - 1);
    QFontMetrics m(FontFaces::PixelFont(QStringLiteral("宋体"), 24));
    EXPECT_EQ(large.y, m.height());
}

TEST(DialogUnits, TheSystemFontHasTheClassicBaseUnits) {
    QFont system = FontFaces::DialogFont(QStringLiteral("System"), 10);
    EXPECT_EQ(BaseUnitsOf(system), (DialogBaseUnits{8, 16}));
}

TEST(FontFaces, SongTiIsAnInstalledSongFace) {
    QString face = FontFaces::Resolve(QStringLiteral("宋体"));
    EXPECT_EQ(FontFaces::Resolve(QStringLiteral("System")), face);
    QFont font = FontFaces::PixelFont(QStringLiteral("宋体"), 20);
    EXPECT_EQ(QFontInfo(font).family(), face) << "the face is not installed";
    EXPECT_EQ(QFontInfo(font).pixelSize(), 20);
    EXPECT_EQ(FontFaces::Resolve(QStringLiteral("Arial")), QStringLiteral("Arial"));
}

TEST(FontFaces, ZeroHeightKeepsTheDefaultSize) {
    QFont font = FontFaces::PixelFont(QStringLiteral("宋体"), 0);
    EXPECT_GT(QFontInfo(font).pixelSize(), 0);
}

TEST(FontFaces, DialogFontPointsAreTakenAt96Dpi) {
    EXPECT_EQ(FontFaces::DialogFont(QStringLiteral("宋体"), 9).pixelSize(), 12);
    EXPECT_EQ(FontFaces::DialogFont(QStringLiteral("宋体"), 10).pixelSize(), 13);
    // The system font has one size.
    EXPECT_EQ(FontFaces::DialogFont(QStringLiteral("System"), 8).pixelSize(), 16);
    EXPECT_EQ(FontFaces::DialogFont(QStringLiteral("System"), 10).pixelSize(), 16);
}

// The two-line layouts need every ASCII and pinyin letter to be exactly half a Chinese
// character wide in the boxes' face.
TEST(FontFaces, LettersAreHalfAChineseCharacterWide) {
    const QString letters = QString::fromUtf8("āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜɡɑü") +
                            QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                           "0123456789 ()-'");
    for (int px : {16, 20, 24}) {
        QFontMetrics m(FontFaces::PixelFont(QStringLiteral("宋体"), px));
        const int wide = m.horizontalAdvance(QString::fromUtf8("中"));
        EXPECT_EQ(wide, m.horizontalAdvance(QString::fromUtf8("国")));
        for (QChar c : letters)
            EXPECT_EQ(2 * m.horizontalAdvance(c), wide)
                << px << " px: " << QString(c).toStdString();
    }
}

} // namespace
