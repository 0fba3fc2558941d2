#include "X11DesktopWindows.h"

#include "X11Windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <unistd.h>

namespace lumeqa::platform {

namespace {

int IgnoreXError(::Display*, XErrorEvent*) {
    return 0;
}

// A window id property of a window (format 32, one value), or 0.
::Window WindowProperty(::Display* display, ::Window window, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    ::Window value = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format,
                           &count, &after, &data) == Success &&
        data && type == XA_WINDOW && format == 32 && count == 1)
        value = *reinterpret_cast<::Window*>(data);
    if (data)
        XFree(data);
    return value;
}

// Whether the root window's _NET_SUPPORTED list holds the atom.
bool Supported(::Display* display, Atom atom) {
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    if (supported == 0)
        return false;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM,
                           &type, &format, &count, &after, &data) == Success &&
        data && type == XA_ATOM && format == 32) {
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i)
            found = atoms[i] == atom;
    }
    if (data)
        XFree(data);
    return found;
}

} // namespace

std::optional<PointedWindow> X11DesktopWindows::WindowUnderPointer() {
    const std::optional<ScreenPoint> point = windows_.PointerPosition();
    if (!point)
        return std::nullopt;
    const X11Windows::Window window = windows_.ClientWindowAt(*point);
    if (window == 0)
        return std::nullopt;
    PointedWindow under;
    under.window = window;
    if (std::optional<WindowClassName> name = windows_.ClassOf(window)) {
        under.instanceName = name->instance;
        under.className = name->className;
        under.classKnown = true;
    }
    under.ownProgram = IsOwnWindow(window);
    return under;
}

bool X11DesktopWindows::IsOwnWindow(DesktopWindow window) {
    return window != 0 &&
           windows_.BelongsToProcess(static_cast<X11Windows::Window>(window), getpid());
}

bool X11DesktopWindows::WindowManagerActivates() const {
    ::Display* display = windows_.Display();
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == 0)
        return false;
    // A running window manager names a window of its own that names itself again.
    const ::Window wm = WindowProperty(display, DefaultRootWindow(display), check);
    if (wm == 0 || WindowProperty(display, wm, check) != wm)
        return false;
    return Supported(display, XInternAtom(display, "_NET_ACTIVE_WINDOW", False));
}

bool X11DesktopWindows::Activate(DesktopWindow window) {
    ::Display* display = windows_.Display();
    if (!display || window == 0)
        return false;
    const auto target = static_cast<::Window>(window);
    XErrorHandler old = XSetErrorHandler(IgnoreXError);
    XWindowAttributes attributes{};
    bool ok = XGetWindowAttributes(display, target, &attributes) != 0;
    if (ok && WindowManagerActivates()) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = target;
        event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2; // the request comes from a tool acting for the user
        event.xclient.data.l[1] = CurrentTime;
        event.xclient.data.l[2] = 0;
        XSendEvent(display, DefaultRootWindow(display), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else if (ok) {
        XRaiseWindow(display, target);
        if (attributes.map_state == IsViewable)
            XSetInputFocus(display, target, RevertToParent, CurrentTime);
    }
    XSync(display, False);
    XSetErrorHandler(old);
    return ok;
}

} // namespace lumeqa::platform
