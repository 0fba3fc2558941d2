#pragma once

#include "WindowMessages.h"

class QWidget;

namespace lumeqa::controls {

// The window a control tells of what happens in it: its owner when it has one, else the nearest
// of its ancestors that has a handle of the message layer; 0 when there is none.
lumeqa::platform::HWND NotifyTarget(lumeqa::platform::HWND owner, const QWidget* control);

} // namespace lumeqa::controls
