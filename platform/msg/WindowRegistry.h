#pragma once

#include "MessageReceiver.h"
#include "WindowMessages.h"
#include "lumeqa_msg_export.h"

#include <mutex>
#include <unordered_map>

class QWidget;

namespace lumeqa::platform {

// Window handles: each registered window gets a new handle, never used again in the run, that
// leads to its receiver and (when it has one) its widget. Safe to use from any thread.
class LUMEQA_MSG_EXPORT WindowRegistry {
  public:
    HWND Register(MessageReceiver* receiver, QWidget* widget);
    // False when the handle was not registered (or is gone already).
    bool Unregister(HWND handle);
    MessageReceiver* Receiver(HWND handle) const;
    QWidget* Widget(HWND handle) const;
    // The handle of a registered widget, 0 for any other.
    HWND HandleOf(const QWidget* widget) const;

  private:
    struct Window {
        MessageReceiver* receiver = nullptr;
        QWidget* widget = nullptr;
    };
    mutable std::mutex mutex_;
    std::unordered_map<HWND, Window> windows_;
    std::unordered_map<const QWidget*, HWND> byWidget_;
    HWND next_ = 0x10010;
};

} // namespace lumeqa::platform
