#pragma once

#include <optional>
#include <string>

struct _XDisplay;

namespace lumeqa::platform {

// A point and a rectangle in screen pixels (right and bottom are exclusive).
struct ScreenPoint {
    int x = 0;
    int y = 0;
};
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The two names of an X window's WM_CLASS property.
struct WindowClassName {
    std::string instance;
    std::string className;
};

// The X windows of the desktop, as the capture library and the hotkey handler ask about them:
// where the pointer is, which program's window lies under a point, its class and its place on
// the screen. It talks to the X server over a connection of its own (the display of $DISPLAY),
// so it can be used whatever Qt platform the program runs on; without an X server every
// question has no answer. Windows are X window ids; 0 is none.
class X11Windows {
  public:
    using Window = unsigned long;

    X11Windows();
    ~X11Windows();
    X11Windows(const X11Windows&) = delete;
    X11Windows& operator=(const X11Windows&) = delete;

    bool Connected() const { return display_ != nullptr; }
    // The connection, for other X calls of the platform layer; null without an X server.
    _XDisplay* Display() const { return display_; }

    std::optional<ScreenPoint> PointerPosition() const;

    // The top-level window of a program under the point: on the path from the root window down
    // to the deepest window there, the first with a WM_STATE property (the window manager's
    // client window); without a window manager, the child of the root window there. 0 when the
    // point shows only the root window.
    Window ClientWindowAt(ScreenPoint point) const;

    std::optional<WindowClassName> ClassOf(Window window) const;
    // The window's rectangle in root (screen) coordinates.
    std::optional<ScreenRect> RectOf(Window window) const;
    // The process id a window declares in _NET_WM_PID.
    std::optional<long> ProcessOf(Window window) const;
    bool BelongsToProcess(Window window, long pid) const;

    // Sets the WM_CLASS of a window (best made before the window is first shown).
    bool SetClassOf(Window window, const WindowClassName& name) const;

  private:
    bool HasWmState(Window window) const;

    _XDisplay* display_ = nullptr;
};

} // namespace lumeqa::platform
