#include "ColorSwatchDelegate.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

namespace lumeqa::controls {

namespace {

// The dotted rectangle drawn around the selected swatch: every other pixel of its outline
// inverted, so that it shows on any colour.
void DrawFocusRect(QPainter* painter, const QRect& rect, const QColor& fallback) {
    if (rect.width() < 1 || rect.height() < 1)
        return;
    QPen pen(Qt::white, 1);
    pen.setCosmetic(true);
    pen.setDashPattern({1.0, 1.0});
    painter->setBrush(Qt::NoBrush);
    QPaintEngine* engine = painter->paintEngine();
    if (engine && engine->hasFeature(QPaintEngine::RasterOpModes)) {
        painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    } else {
        pen.setColor(fallback);
    }
    painter->setPen(pen);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace

QColor ColorSwatchDelegate::Complement(const QColor& color) {
    const QColor rgb = color.toRgb();
    return QColor(255 - rgb.red(), 255 - rgb.green(), 255 - rgb.blue());
}

void ColorSwatchDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const QRect outer = option.rect;
    const QRect inner = outer.adjusted(Margin, Margin, -Margin, -Margin);
    const QColor color = index.data(ColorRole).value<QColor>();
    const QColor complement = Complement(color);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(inner, color);
    if (option.state & QStyle::State_Selected)
        DrawFocusRect(painter, inner, complement);
    const QString label = index.data(LabelRole).toString();
    if (!label.isEmpty()) {
        painter->setFont(option.font);
        painter->setPen(complement);
        painter->setBackgroundMode(Qt::TransparentMode);
        painter->drawText(inner, Qt::AlignCenter | Qt::TextSingleLine, label);
    }
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(outer.adjusted(0, 0, -1, -1));
    painter->restore();
}

QSize ColorSwatchDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // One fixed height for every item: the label's line with room for the frame and margins.
    const int height = option.fontMetrics.height() + 2 * (Margin + 1);
    const QString label = index.data(LabelRole).toString();
    const int width = option.fontMetrics.horizontalAdvance(label) + 2 * (Margin + 1);
    return QSize(std::max(width, option.rect.width()), std::max(height, 16));
}

} // namespace lumeqa::controls
