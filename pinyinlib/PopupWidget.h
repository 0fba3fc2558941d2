#pragma once

#include <string_view>

class QWidget;

namespace lumeqa::pinyinlib {

// Makes a top-level widget one of the library's popups: no frame, above every other window,
// never taking the focus or activating itself, left alone by the window manager. The class name
// becomes the widget's object name and, on X11, the WM_CLASS of its window (the native window is
// made here for that).
void MakePopupWidget(QWidget* widget, std::string_view className);

} // namespace lumeqa::pinyinlib
