#include "CColorCombo.h"

#include "ColorDialogService.h"
#include "ColorSwatchDelegate.h"
#include "QtColor.h"

#include <QApplication>
#include <QPalette>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace lumeqa::controls {

using platform::ColorRef;
using platform::Rgb;

const std::array<ColorRef, CColorCombo::FixedCount>& CColorCombo::FixedColors() {
    static const std::array<ColorRef, FixedCount> colors = {
        Rgb(0, 0, 0),       Rgb(128, 0, 0),   Rgb(0, 128, 0),   Rgb(128, 128, 0),
        Rgb(0, 0, 128),     Rgb(128, 0, 128), Rgb(0, 128, 128), Rgb(192, 192, 192),
        Rgb(128, 128, 128), Rgb(255, 0, 0),   Rgb(0, 255, 0),   Rgb(255, 255, 0),
        Rgb(0, 0, 255),     Rgb(255, 0, 255), Rgb(0, 255, 255), Rgb(255, 255, 255),
    };
    return colors;
}

CColorCombo::CColorCombo(platform::ColorDialogService& colorDialog, QWidget* parent)
    : QComboBox(parent), colorDialog_(colorDialog) {
    setEditable(false);
    setItemDelegate(new ColorSwatchDelegate(this));
    for (ColorRef color : FixedColors()) {
        addItem(QString());
        setItemData(count() - 1, platform::ToQColor(color), ColorSwatchDelegate::ColorRole);
    }
    addItem(QString());
    setItemData(CustomIndex, QString::fromUtf8("其他颜色"), ColorSwatchDelegate::LabelRole);
    SetCustomColor(platform::FromQColor(
        QApplication::palette().color(QPalette::Active, QPalette::WindowText)));
    setCurrentIndex(0);
    connect(this, &QComboBox::activated, this, &CColorCombo::OnChosen);
}

ColorRef CColorCombo::GetColor() const {
    const int index = currentIndex();
    if (index == CustomIndex)
        return custom_;
    if (index < 0 || index >= FixedCount)
        return FixedColors()[0];
    return FixedColors()[static_cast<size_t>(index)];
}

void CColorCombo::SetColor(ColorRef color) {
    const auto& fixed = FixedColors();
    for (size_t i = 0; i < fixed.size(); ++i) {
        if (fixed[i] == color) {
            setCurrentIndex(static_cast<int>(i));
            return;
        }
    }
    SetCustomColor(color);
    setCurrentIndex(CustomIndex);
}

void CColorCombo::SetCustomColor(ColorRef color) {
    custom_ = color;
    setItemData(CustomIndex, platform::ToQColor(color), ColorSwatchDelegate::ColorRole);
    update();
}

void CColorCombo::OnChosen(int index) {
    if (index != CustomIndex)
        return;
    if (auto chosen = colorDialog_.ChooseColor(this, custom_))
        SetCustomColor(*chosen);
}

void CColorCombo::paintEvent(QPaintEvent*) {
    // The closed box shows the selected swatch, drawn as in the list.
    QStylePainter painter(this);
    QStyleOptionComboBox box;
    initStyleOption(&box);
    box.currentText.clear();
    box.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, box);
    const int row = currentIndex();
    if (row < 0)
        return;
    QStyleOptionViewItem item;
    item.initFrom(this);
    item.font = font();
    item.rect =
        style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, this);
    item.state = QStyle::State_Enabled;
    if (hasFocus())
        item.state |= QStyle::State_Selected | QStyle::State_HasFocus;
    itemDelegate()->paint(&painter, item, model()->index(row, modelColumn(), rootModelIndex()));
}

} // namespace lumeqa::controls
