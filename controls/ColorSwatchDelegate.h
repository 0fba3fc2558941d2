#pragma once

#include <QStyledItemDelegate>

namespace lumeqa::controls {

// Paints the items of the colour picker as swatches. An item's colour is its ColorRole (a
// QColor); an item with a LabelRole text also shows that text.
//
// Given the item's rectangle R: the rectangle R shrunk by Margin pixels on every side is filled
// with the colour; a selected item gets a focus rectangle on it; the label is drawn centred on
// one line in the colour's complement (255 minus each of red, green and blue); last, R is
// framed with a one-pixel black border.
class ColorSwatchDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    static constexpr int ColorRole = Qt::UserRole;
    static constexpr int LabelRole = Qt::UserRole + 1;
    static constexpr int Margin = 2;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static QColor Complement(const QColor& color);
};

} // namespace lumeqa::controls
