#pragma once

#include "MessageReceiver.h"
#include "WindowMessages.h"
#include "lumeqa_msg_export.h"

#include <string_view>

class QWidget;

// The message layer: how the windows of the program and of its two libraries talk to each
// other by handle, as classic desktop windows do. One copy serves the whole process (it is a
// shared library), so a handle or a registered message number means the same everywhere.
//
// Threads: PostMessage, IsWindow and RegisterWindowMessage may be called from any thread; the
// others belong to the user-interface thread. Posted messages and timers need a running Qt
// application object.
namespace lumeqa::platform {

// Gives a window its handle. `widget` may be null (a window that only receives messages). The
// receiver must call UnregisterWindow before it is destroyed; when the widget is destroyed
// first, its handle is unregistered then.
LUMEQA_MSG_EXPORT HWND RegisterWindow(MessageReceiver* receiver, QWidget* widget);
// Forgets a handle and kills its timers; its posted messages that are still queued are dropped.
LUMEQA_MSG_EXPORT void UnregisterWindow(HWND window);
LUMEQA_MSG_EXPORT bool IsWindow(HWND window);
LUMEQA_MSG_EXPORT QWidget* WindowWidget(HWND window);
// The handle of a registered widget, or 0.
LUMEQA_MSG_EXPORT HWND WindowFromWidget(const QWidget* widget);

// Calls the window's WindowProc at once and returns its result; 0 for an unknown handle.
LUMEQA_MSG_EXPORT LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Queues the message on the event loop; messages are delivered in the order they were posted.
// False for an unknown handle.
LUMEQA_MSG_EXPORT bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The number of a named message, the same for the same name (ignoring the case of ASCII
// letters) for the whole run, in FirstRegisteredMessage .. LastRegisteredMessage; 0 for an
// empty name.
LUMEQA_MSG_EXPORT UINT RegisterWindowMessage(std::string_view name);

// Starts timer `id` of the window: WM_TIMER with wParam = id every `milliseconds` (at least 10)
// until KillTimer. Setting a timer that runs already restarts it with the new interval. False
// for an unknown handle or without a Qt application object.
LUMEQA_MSG_EXPORT bool SetTimer(HWND window, UINT_PTR id, UINT milliseconds);
// False when the window has no such timer.
LUMEQA_MSG_EXPORT bool KillTimer(HWND window, UINT_PTR id);

} // namespace lumeqa::platform
