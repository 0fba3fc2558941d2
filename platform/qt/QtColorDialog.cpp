#include "QtColorDialog.h"

#include "QtColor.h"

#include <QColorDialog>

namespace lumeqa::platform {

std::optional<ColorRef> QtColorDialog::ChooseColor(QWidget* owner, ColorRef initial) {
    QColor chosen = QColorDialog::getColor(ToQColor(initial), owner);
    if (!chosen.isValid())
        return std::nullopt;
    return FromQColor(chosen);
}

} // namespace lumeqa::platform
