#include "DialogUnits.h"

#include <QFont>
#include <QFontMetrics>

#include <cstdint>

namespace lumeqa::platform {

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    QFontMetrics metrics(font);
    int width = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return DialogBaseUnits{(width / 26 + 1) / 2, metrics.height()};
}

int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0)
        return -1;
    std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    std::int64_t d = denominator;
    if (d < 0) {
        product = -product;
        d = -d;
    }
    std::int64_t half = d / 2;
    std::int64_t q = product >= 0 ? (product + half) / d : -((-product + half) / d);
    return static_cast<int>(q);
}

QRect DialogToPixels(const QRect& du, DialogBaseUnits units) {
    return QRect(MulDiv(du.x(), units.x, 4), MulDiv(du.y(), units.y, 8),
                 MulDiv(du.width(), units.x, 4), MulDiv(du.height(), units.y, 8));
}

QSize DialogToPixels(const QSize& du, DialogBaseUnits units) {
    return QSize(MulDiv(du.width(), units.x, 4), MulDiv(du.height(), units.y, 8));
}

} // namespace lumeqa::platform
