#pragma once

#include <QRect>
#include <QSize>

class QFont;

namespace lumeqa::platform {

// The base units of a dialog font: its average character width and its character height in
// pixels. A dialog unit is a quarter of the width and an eighth of the height.
struct DialogBaseUnits {
    int x = 0;
    int y = 0;
    bool operator==(const DialogBaseUnits&) const = default;
};

// Measured as the classic dialog manager does: the average width is the width of the 52 ASCII
// letters "A".."Z", "a".."z" divided by 52 and rounded; the height is the font's line height
// (ascent + descent).
DialogBaseUnits BaseUnitsOf(const QFont& font);

// number * numerator / denominator, computed in 64 bits and rounded half away from zero;
// -1 when the denominator is 0.
int MulDiv(int number, int numerator, int denominator);

// Dialog units to pixels: x and width * base x / 4, y and height * base y / 8, each rounded.
QRect DialogToPixels(const QRect& dialogUnits, DialogBaseUnits units);
QSize DialogToPixels(const QSize& dialogUnits, DialogBaseUnits units);

} // namespace lumeqa::platform
