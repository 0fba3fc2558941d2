#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lumeqa::platform {

// A top-level window of any program on the desktop, by the display's own id; 0 is none.
using DesktopWindow = std::uint64_t;

// The window under the mouse pointer as the hotkey handler sees it.
struct PointedWindow {
    DesktopWindow window = 0;
    // The two strings of its WM_CLASS (instance name and class name); `classKnown` is false
    // when the window has none or it could not be read.
    std::string instanceName;
    std::string className;
    bool classKnown = false;
    // The window is one of this program's own.
    bool ownProgram = false;
};

// The windows of other programs: which one lies under the pointer, whether a window is one of
// ours, and bringing one to the foreground. Tests put a fake in its place.
class DesktopWindows {
  public:
    virtual ~DesktopWindows() = default;
    // The top-level window under the pointer; nothing when there is none (or no display).
    virtual std::optional<PointedWindow> WindowUnderPointer() = 0;
    virtual bool IsOwnWindow(DesktopWindow window) = 0;
    // Makes the window the active one with the keyboard focus. False when it is gone.
    virtual bool Activate(DesktopWindow window) = 0;
};

} // namespace lumeqa::platform
