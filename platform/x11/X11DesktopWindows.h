#pragma once

#include "DesktopWindows.h"

namespace lumeqa::platform {

class X11Windows;

// The desktop's windows on X11: the client window under the pointer with its WM_CLASS, this
// process's windows by their _NET_WM_PID, and activation: through the window manager
// (_NET_ACTIVE_WINDOW) when one runs that supports it, else raised and given the input focus
// directly.
class X11DesktopWindows : public DesktopWindows {
  public:
    explicit X11DesktopWindows(const X11Windows& windows) : windows_(windows) {}

    std::optional<PointedWindow> WindowUnderPointer() override;
    bool IsOwnWindow(DesktopWindow window) override;
    bool Activate(DesktopWindow window) override;

  private:
    bool WindowManagerActivates() const;

    const X11Windows& windows_;
};

} // namespace lumeqa::platform
