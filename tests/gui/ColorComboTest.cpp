// The colour picker of the export options dialog: its seventeen entries, the user-defined
// entry with the colour dialog, setting a stored colour, and the swatches as drawn.
#include "CColorCombo.h"
#include "ColorDialogService.h"
#include "ColorSwatchDelegate.h"
#include "FakeColorDialog.h"
#include "FontFaces.h"
#include "QtColor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

using namespace lumeqa;
using controls::CColorCombo;
using controls::ColorSwatchDelegate;
using platform::ColorRef;
using platform::Rgb;
using test::FakeColorDialog;

namespace {

// Chooses an entry as the user does: opens the list, moves to the entry and presses Enter.
void Choose(QComboBox* combo, int row) {
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(view->isVisible());
    view->setCurrentIndex(combo->model()->index(row, 0));
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_FALSE(view->isVisible());
}

ColorRef WindowTextColor() {
    return platform::FromQColor(
        QApplication::palette().color(QPalette::Active, QPalette::WindowText));
}

class ColorComboTest : public ::testing::Test {
  protected:
    FakeColorDialog dialog;
    CColorCombo combo{dialog};
};

TEST_F(ColorComboTest, AFreshPickerHasSeventeenEmptyEntriesAndReturnsBlack) {
    ASSERT_EQ(combo.count(), CColorCombo::ItemCount);
    for (int i = 0; i < combo.count(); ++i)
        EXPECT_TRUE(combo.itemText(i).isEmpty()) << i;
    EXPECT_FALSE(combo.isEditable());
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(combo.GetColor(), Rgb(0, 0, 0));
    EXPECT_EQ(combo.CustomColor(), WindowTextColor());
    EXPECT_TRUE(dialog.initials.empty());
}

TEST_F(ColorComboTest, EachFixedEntryReturnsItsColourWithoutTheDialog) {
    const ColorRef expected[] = {
        Rgb(0, 0, 0),       Rgb(128, 0, 0),   Rgb(0, 128, 0),   Rgb(128, 128, 0),
        Rgb(0, 0, 128),     Rgb(128, 0, 128), Rgb(0, 128, 128), Rgb(192, 192, 192),
        Rgb(128, 128, 128), Rgb(255, 0, 0),   Rgb(0, 255, 0),   Rgb(255, 255, 0),
        Rgb(0, 0, 255),     Rgb(255, 0, 255), Rgb(0, 255, 255), Rgb(255, 255, 255),
    };
    for (int row : {5, 15, 0, 9, 1, 2, 3, 4, 6, 7, 8, 10, 11, 12, 13, 14}) {
        Choose(&combo, row);
        EXPECT_EQ(combo.currentIndex(), row);
        EXPECT_EQ(combo.GetColor(), expected[row]) << row;
    }
    EXPECT_TRUE(dialog.initials.empty());
}

TEST_F(ColorComboTest, TheCustomEntryRunsTheDialogAndCancelKeepsThePreviousColour) {
    // Cancelled at once: the entry keeps the starting colour.
    Choose(&combo, CColorCombo::CustomIndex);
    ASSERT_EQ(dialog.initials.size(), 1u);
    EXPECT_EQ(dialog.initials[0], WindowTextColor());
    EXPECT_EQ(combo.GetColor(), WindowTextColor());

    const ColorRef chosen = Rgb(12, 34, 56);
    dialog.answer = chosen;
    Choose(&combo, CColorCombo::CustomIndex);
    EXPECT_EQ(combo.GetColor(), chosen);

    // Choosing it again starts at the chosen colour; a cancel keeps it.
    dialog.answer.reset();
    Choose(&combo, CColorCombo::CustomIndex);
    ASSERT_EQ(dialog.initials.size(), 3u);
    EXPECT_EQ(dialog.initials[2], chosen);
    EXPECT_EQ(combo.GetColor(), chosen);
    EXPECT_EQ(
        combo.itemData(CColorCombo::CustomIndex, ColorSwatchDelegate::ColorRole).value<QColor>(),
        platform::ToQColor(chosen));

    // Another entry and back by the keyboard: the colour is still there.
    Choose(&combo, 3);
    EXPECT_EQ(combo.GetColor(), Rgb(128, 128, 0));
    combo.setFocus();
    QTest::keyClick(&combo, Qt::Key_End);
    EXPECT_EQ(combo.currentIndex(), CColorCombo::CustomIndex);
    EXPECT_EQ(dialog.initials.size(), 4u);
    EXPECT_EQ(combo.GetColor(), chosen);
}

TEST_F(ColorComboTest, AStoredColourShowsAsItsFixedEntryOrAsTheCustomOne) {
    struct Case {
        ColorRef color;
        int row;
    };
    const Case cases[] = {
        {Rgb(255, 0, 0), 9},
        {Rgb(0, 0, 0), 0},
        {Rgb(255, 255, 255), 15},
        {Rgb(0, 128, 128), 6},
        {Rgb(1, 2, 3), CColorCombo::CustomIndex},
        {Rgb(255, 0, 1), CColorCombo::CustomIndex},
        {0xFF000000u, CColorCombo::CustomIndex},
    };
    for (const Case& c : cases) {
        combo.SetColor(c.color);
        EXPECT_EQ(combo.currentIndex(), c.row) << c.color;
        EXPECT_EQ(combo.GetColor(), c.color) << c.color;
    }
    // A fixed colour leaves the custom entry as it was.
    combo.SetColor(Rgb(1, 2, 3));
    combo.SetColor(Rgb(0, 0, 128));
    EXPECT_EQ(combo.currentIndex(), 4);
    EXPECT_EQ(combo.CustomColor(), Rgb(1, 2, 3));
    // The dialog starts at a stored custom colour.
    combo.SetColor(Rgb(9, 8, 7));
    Choose(&combo, CColorCombo::CustomIndex);
    ASSERT_EQ(dialog.initials.size(), 1u);
    EXPECT_EQ(dialog.initials[0], Rgb(9, 8, 7));
}

// One entry drawn into an image first filled with a colour no swatch has.
constexpr QRgb Untouched = qRgb(37, 91, 143);

QImage Draw(CColorCombo& combo, int row, bool selected) {
    QImage image(120, 26, QImage::Format_RGB32);
    image.fill(Untouched);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.initFrom(&combo);
    option.rect = image.rect();
    option.font = platform::FontFaces::PixelFont(QString::fromUtf8("宋体"), 16);
    option.fontMetrics = QFontMetrics(option.font);
    option.state = QStyle::State_Enabled;
    if (selected)
        option.state |= QStyle::State_Selected;
    combo.itemDelegate()->paint(&painter, option, combo.model()->index(row, 0));
    return image;
}

int Distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

TEST_F(ColorComboTest, SwatchesAreShrunkByTwoPixelsAndFramedInBlack) {
    const QImage image = Draw(combo, 9, false);
    const QRect r = image.rect();
    // The frame, and the one-pixel ring between it and the swatch left as it was.
    for (int x = 0; x < r.width(); ++x) {
        EXPECT_EQ(image.pixel(x, 0), qRgb(0, 0, 0)) << x;
        EXPECT_EQ(image.pixel(x, r.height() - 1), qRgb(0, 0, 0)) << x;
        if (x > 0 && x < r.width() - 1) {
            EXPECT_EQ(image.pixel(x, 1), Untouched) << x;
            EXPECT_EQ(image.pixel(x, r.height() - 2), Untouched) << x;
        }
    }
    for (int y = 0; y < r.height(); ++y) {
        EXPECT_EQ(image.pixel(0, y), qRgb(0, 0, 0)) << y;
        EXPECT_EQ(image.pixel(r.width() - 1, y), qRgb(0, 0, 0)) << y;
        if (y > 0 && y < r.height() - 1) {
            EXPECT_EQ(image.pixel(1, y), Untouched) << y;
            EXPECT_EQ(image.pixel(r.width() - 2, y), Untouched) << y;
        }
    }
    // A fixed entry has no label: its shrunk rectangle is one colour.
    const QRect inner = r.adjusted(2, 2, -2, -2);
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            ASSERT_EQ(image.pixel(x, y), qRgb(255, 0, 0)) << x << "," << y;
}

TEST_F(ColorComboTest, TheSelectedSwatchHasADottedFocusRectangle) {
    const QImage plain = Draw(combo, 9, false);
    const QImage selected = Draw(combo, 9, true);
    const QRect inner = selected.rect().adjusted(2, 2, -2, -2);
    int inverted = 0;
    for (int x = inner.left(); x <= inner.right(); ++x) {
        const QRgb p = selected.pixel(x, inner.top());
        EXPECT_TRUE(p == qRgb(255, 0, 0) || p == qRgb(0, 255, 255)) << x;
        inverted += p == qRgb(0, 255, 255) ? 1 : 0;
    }
    EXPECT_GE(inverted, inner.width() / 2 - 1);
    EXPECT_LE(inverted, inner.width() / 2 + 1);
    // Inside the focus rectangle and outside the swatch nothing changes.
    const QPoint centre = inner.center();
    EXPECT_EQ(selected.pixel(centre), plain.pixel(centre));
    EXPECT_EQ(selected.pixel(1, 1), Untouched);
    EXPECT_EQ(selected.pixel(0, 0), qRgb(0, 0, 0));
}

TEST_F(ColorComboTest, TheCustomLabelIsDrawnInTheComplementOfItsColour) {
    struct Case {
        ColorRef custom;
        QRgb label;
    };
    const Case cases[] = {
        {Rgb(255, 255, 255), qRgb(0, 0, 0)},
        {Rgb(0, 0, 0), qRgb(255, 255, 255)},
        {Rgb(0, 128, 255), qRgb(255, 127, 0)},
    };
    for (const Case& c : cases) {
        combo.SetColor(c.custom);
        const QImage image = Draw(combo, CColorCombo::CustomIndex, false);
        const QRgb swatch = platform::ToQColor(c.custom).rgb();
        const QRect inner = image.rect().adjusted(2, 2, -2, -2);
        // The label's strongest pixel is its colour; every pixel lies between the swatch and it.
        int strongest = 0;
        QRgb strongestPixel = swatch;
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                EXPECT_LE(Distance(p, c.label), Distance(swatch, c.label)) << x << "," << y;
                if (Distance(p, swatch) > strongest) {
                    strongest = Distance(p, swatch);
                    strongestPixel = p;
                }
            }
        EXPECT_LE(Distance(strongestPixel, c.label), 24) << c.custom;
        // Centred: the label's columns are as far from the left edge as from the right one.
        int left = inner.right(), right = inner.left();
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x)
                if (image.pixel(x, y) != swatch) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_LT(left, right) << c.custom;
        EXPECT_LE(std::abs((left - inner.left()) - (inner.right() - right)), 3) << c.custom;
    }
}

TEST_F(ColorComboTest, TheClosedBoxShowsTheSelectedSwatch) {
    combo.resize(120, combo.sizeHint().height());
    combo.SetColor(Rgb(0, 255, 0));
    const QImage image = combo.grab().toImage();
    EXPECT_EQ(image.pixel(image.width() / 3, image.height() / 2), qRgb(0, 255, 0));
}

} // namespace
