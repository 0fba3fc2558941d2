#include "PopupWidget.h"

#include "X11Windows.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>

#include <string>

namespace lumeqa::pinyinlib {

void MakePopupWidget(QWidget* widget, std::string_view className) {
    widget->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint);
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
    widget->setFocusPolicy(Qt::NoFocus);
    const std::string name(className);
    widget->setObjectName(QString::fromStdString(name));
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const auto window = static_cast<platform::X11Windows::Window>(widget->winId());
        platform::X11Windows().SetClassOf(window, {name, name});
    }
}

} // namespace lumeqa::pinyinlib
