#include "X11Windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <vector>

namespace lumeqa::platform {

namespace {

// X errors of this connection (a window that vanished between two calls) must not end the
// program. Xlib's error handler is process-wide, so it only ignores errors: the calls below
// check their own results.
int IgnoreXError(::Display*, XErrorEvent*) {
    return 0;
}

} // namespace

X11Windows::X11Windows() {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name)
        return;
    display_ = XOpenDisplay(name);
}

X11Windows::~X11Windows() {
    if (display_)
        XCloseDisplay(display_);
}

std::optional<ScreenPoint> X11Windows::PointerPosition() const {
    if (!display_)
        return std::nullopt;
    ::Window root = 0, child = 0;
    int rootX = 0, rootY = 0, winX = 0, winY = 0;
    unsigned int mask = 0;
    if (!XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rootX, &rootY, &winX,
                       &winY, &mask))
        return std::nullopt;
    return ScreenPoint{rootX, rootY};
}

bool X11Windows::HasWmState(Window window) const {
    Atom wmState = XInternAtom(display_, "WM_STATE", True);
    if (wmState == 0)
        return false;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    int status = XGetWindowProperty(display_, window, wmState, 0, 0, False, AnyPropertyType, &type,
                                    &format, &count, &after, &data);
    if (data)
        XFree(data);
    return status == Success && type != 0;
}

X11Windows::Window X11Windows::ClientWindowAt(ScreenPoint point) const {
    if (!display_)
        return 0;
    XErrorHandler old = XSetErrorHandler(IgnoreXError);
    const ::Window root = DefaultRootWindow(display_);
    ::Window topLevel = 0, found = 0;
    ::Window parent = root;
    int x = point.x, y = point.y;
    // Each step finds the mapped child of `parent` that holds the point.
    for (int depth = 0; depth < 64; ++depth) {
        ::Window child = 0;
        int cx = 0, cy = 0;
        if (!XTranslateCoordinates(display_, root, parent, x, y, &cx, &cy, &child) || child == 0)
            break;
        if (topLevel == 0)
            topLevel = child;
        if (HasWmState(child)) {
            found = child;
            break;
        }
        parent = child;
    }
    XSetErrorHandler(old);
    return found ? found : topLevel;
}

std::optional<WindowClassName> X11Windows::ClassOf(Window window) const {
    if (!display_ || window == 0)
        return std::nullopt;
    XErrorHandler old = XSetErrorHandler(IgnoreXError);
    XClassHint hint{};
    Status ok = XGetClassHint(display_, window, &hint);
    XSetErrorHandler(old);
    if (!ok)
        return std::nullopt;
    WindowClassName name;
    if (hint.res_name) {
        name.instance = hint.res_name;
        XFree(hint.res_name);
    }
    if (hint.res_class) {
        name.className = hint.res_class;
        XFree(hint.res_class);
    }
    return name;
}

std::optional<ScreenRect> X11Windows::RectOf(Window window) const {
    if (!display_ || window == 0)
        return std::nullopt;
    XErrorHandler old = XSetErrorHandler(IgnoreXError);
    XWindowAttributes attributes{};
    ::Window child = 0;
    int x = 0, y = 0;
    bool ok =
        XGetWindowAttributes(display_, window, &attributes) &&
        XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    XSetErrorHandler(old);
    if (!ok)
        return std::nullopt;
    return ScreenRect{x, y, x + attributes.width, y + attributes.height};
}

std::optional<long> X11Windows::ProcessOf(Window window) const {
    if (!display_ || window == 0)
        return std::nullopt;
    Atom pidAtom = XInternAtom(display_, "_NET_WM_PID", True);
    if (pidAtom == 0)
        return std::nullopt;
    XErrorHandler old = XSetErrorHandler(IgnoreXError);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    int status = XGetWindowProperty(display_, window, pidAtom, 0, 1, False, XA_CARDINAL, &type,
                                    &format, &count, &after, &data);
    XSetErrorHandler(old);
    std::optional<long> pid;
    if (status == Success && data && type == XA_CARDINAL && format == 32 && count == 1)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

bool X11Windows::BelongsToProcess(Window window, long pid) const {
    std::optional<long> owner = ProcessOf(window);
    return owner && *owner == pid;
}

bool X11Windows::SetClassOf(Window window, const WindowClassName& name) const {
    if (!display_ || window == 0)
        return false;
    std::vector<char> instance(name.instance.begin(), name.instance.end());
    instance.push_back('\0');
    std::vector<char> className(name.className.begin(), name.className.end());
    className.push_back('\0');
    XClassHint hint{instance.data(), className.data()};
    XErrorHandler old = XSetErrorHandler(IgnoreXError);
    XSetClassHint(display_, window, &hint);
    XSync(display_, False);
    XSetErrorHandler(old);
    return true;
}

} // namespace lumeqa::platform
