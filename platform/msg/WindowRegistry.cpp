#include "WindowRegistry.h"

namespace lumeqa::platform {

HWND WindowRegistry::Register(MessageReceiver* receiver, QWidget* widget) {
    if (!receiver)
        return 0;
    std::lock_guard<std::mutex> lock(mutex_);
    HWND handle = next_;
    next_ += 4;
    windows_[handle] = Window{receiver, widget};
    if (widget)
        byWidget_[widget] = handle;
    return handle;
}

bool WindowRegistry::Unregister(HWND handle) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = windows_.find(handle);
    if (it == windows_.end())
        return false;
    if (it->second.widget) {
        auto w = byWidget_.find(it->second.widget);
        if (w != byWidget_.end() && w->second == handle)
            byWidget_.erase(w);
    }
    windows_.erase(it);
    return true;
}

MessageReceiver* WindowRegistry::Receiver(HWND handle) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = windows_.find(handle);
    return it == windows_.end() ? nullptr : it->second.receiver;
}

QWidget* WindowRegistry::Widget(HWND handle) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = windows_.find(handle);
    return it == windows_.end() ? nullptr : it->second.widget;
}

HWND WindowRegistry::HandleOf(const QWidget* widget) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = byWidget_.find(widget);
    return it == byWidget_.end() ? 0 : it->second;
}

} // namespace lumeqa::platform
