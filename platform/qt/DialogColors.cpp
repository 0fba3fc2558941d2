#include "DialogColors.h"

#include "QtColor.h"

#include <QPalette>
#include <QWidget>

#include <mutex>

namespace lumeqa::platform {

namespace {

std::mutex colorsMutex;
std::optional<DialogColors::Colors> current;

} // namespace

void DialogColors::SetDialogColors(ColorRef background, ColorRef text) {
    std::lock_guard<std::mutex> lock(colorsMutex);
    current = Colors{background, text};
}

std::optional<DialogColors::Colors> DialogColors::Current() {
    std::lock_guard<std::mutex> lock(colorsMutex);
    return current;
}

void DialogColors::Reset() {
    std::lock_guard<std::mutex> lock(colorsMutex);
    current.reset();
}

void DialogColors::ApplyTo(QWidget* dialog) {
    auto colors = Current();
    if (!dialog || !colors)
        return;
    QPalette palette = dialog->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, ToQColor(colors->background));
        palette.setColor(group, QPalette::WindowText, ToQColor(colors->text));
    }
    palette.setColor(QPalette::Disabled, QPalette::Window, ToQColor(colors->background));
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);
}

} // namespace lumeqa::platform
