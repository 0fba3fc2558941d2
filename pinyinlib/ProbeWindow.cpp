#include "ProbeWindow.h"

#include "MessageLayer.h"
#include "PopupWidget.h"
#include "WindowClasses.h"

#include <QWidget>

#include <algorithm>

namespace lumeqa::pinyinlib {

ProbeWindow::ProbeWindow(Procedure procedure)
    : procedure_(std::move(procedure)), widget_(std::make_unique<QWidget>()) {
    MakePopupWidget(widget_.get(), ProbeClassName);
    widget_->setWindowTitle(QStringLiteral("VantaleoSmall"));
    widget_->setGeometry(-1, -1, 1, 1);
    widget_->show();
    handle_ = platform::RegisterWindow(this, widget_.get());
}

ProbeWindow::~ProbeWindow() {
    platform::UnregisterWindow(handle_);
}

void ProbeWindow::Cover(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, std::max(width, 1), std::max(height, 1));
    widget_->raise();
}

void ProbeWindow::MoveAway() {
    widget_->setGeometry(-1, -1, 1, 1);
    widget_->update();
}

QRect ProbeWindow::Geometry() const {
    return widget_->geometry();
}

platform::LRESULT ProbeWindow::WindowProc(platform::UINT message, platform::WPARAM wParam,
                                          platform::LPARAM lParam) {
    return procedure_ ? procedure_(message, wParam, lParam) : 0;
}

} // namespace lumeqa::pinyinlib
