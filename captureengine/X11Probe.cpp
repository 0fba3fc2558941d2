#include "X11Probe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <poll.h>

namespace lumeqa::captureengine {

namespace {

// The selection's text is read in one piece: a selection of more than this is no word under
// the pointer.
constexpr long MaxSelectionLongs = 16384;

long ProcessOf(Display* display, Window window) {
    Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None)
        return 0;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = *reinterpret_cast<long*>(data);
        XFree(data);
    }
    return pid;
}

} // namespace

X11Probe::X11Probe() {
    display_ = XOpenDisplay(nullptr);
    if (!display_)
        return;
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), -10, -10, 1, 1, 0, 0, 0);
}

X11Probe::~X11Probe() {
    if (!display_)
        return;
    if (window_)
        XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

long X11Probe::PointerProcess() const {
    if (!display_)
        return 0;
    // From the root down: the first window on the way to the pointer that tells its process
    // (the program's own top-level window, below a window manager's frame if there is one).
    Window current = DefaultRootWindow(display_);
    for (int depth = 0; depth < 8; ++depth) {
        Window root = 0;
        Window child = 0;
        int rootX = 0;
        int rootY = 0;
        int x = 0;
        int y = 0;
        unsigned int mask = 0;
        if (!XQueryPointer(display_, current, &root, &child, &rootX, &rootY, &x, &y, &mask) ||
            child == None)
            return 0;
        if (long pid = ProcessOf(display_, child))
            return pid;
        current = child;
    }
    return 0;
}

std::string X11Probe::PrimarySelection(int timeoutMs) const {
    if (!display_ || !window_)
        return {};
    if (XGetSelectionOwner(display_, XA_PRIMARY) == None)
        return {};
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    const Atom target = XInternAtom(display_, "LUMEQA_PY_SELECTION", False);
    XDeleteProperty(display_, window_, target);
    XConvertSelection(display_, XA_PRIMARY, utf8, target, window_, CurrentTime);
    XFlush(display_);

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type != SelectionNotify || event.xselection.requestor != window_)
                continue;
            if (event.xselection.property == None)
                return {};
            Atom type = None;
            int format = 0;
            unsigned long count = 0;
            unsigned long after = 0;
            unsigned char* data = nullptr;
            std::string text;
            if (XGetWindowProperty(display_, window_, target, 0, MaxSelectionLongs, True,
                                   AnyPropertyType, &type, &format, &count, &after,
                                   &data) == Success &&
                data) {
                // An incremental transfer (INCR) is a selection far too long for a capture.
                if (format == 8 && type == utf8 && after == 0)
                    text.assign(reinterpret_cast<const char*>(data), count);
                XFree(data);
            }
            return text;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return {};
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()));
    }
}

} // namespace lumeqa::captureengine
