#include "X11KeySynthesizer.h"

#include "X11Windows.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <array>

namespace lumeqa::platform {

namespace {

constexpr std::array<KeySym, 4> AltKeys = {XK_Alt_L, XK_Alt_R, XK_Meta_L, XK_Meta_R};

bool KeyIsDown(const char (&keys)[32], KeyCode code) {
    return code != 0 && (keys[code / 8] & (1 << (code % 8))) != 0;
}

} // namespace

X11KeySynthesizer::X11KeySynthesizer(const X11Windows& windows) : windows_(windows) {
    if (::Display* display = windows_.Display()) {
        int event = 0, error = 0, major = 0, minor = 0;
        xtest_ = XTestQueryExtension(display, &event, &error, &major, &minor) != 0;
    }
}

bool X11KeySynthesizer::AltDown() {
    ::Display* display = windows_.Display();
    if (!display)
        return false;
    char keys[32] = {};
    XQueryKeymap(display, keys);
    for (KeySym sym : AltKeys) {
        if (KeyIsDown(keys, XKeysymToKeycode(display, sym)))
            return true;
    }
    return false;
}

void X11KeySynthesizer::ReleaseAlt() {
    ::Display* display = windows_.Display();
    if (!display || !xtest_)
        return;
    char keys[32] = {};
    XQueryKeymap(display, keys);
    for (KeySym sym : AltKeys) {
        const KeyCode code = XKeysymToKeycode(display, sym);
        if (KeyIsDown(keys, code))
            XTestFakeKeyEvent(display, code, False, CurrentTime);
    }
    XFlush(display);
}

void X11KeySynthesizer::SendCopy(bool terminal) {
    SendControlChord(XK_c, terminal);
}

void X11KeySynthesizer::SendPaste(bool terminal) {
    SendControlChord(XK_v, terminal);
}

void X11KeySynthesizer::SendControlChord(unsigned long keysym, bool shift) {
    ::Display* display = windows_.Display();
    if (!display || !xtest_)
        return;
    const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
    const KeyCode shiftKey = shift ? XKeysymToKeycode(display, XK_Shift_L) : 0;
    const KeyCode key = XKeysymToKeycode(display, keysym);
    if (control == 0 || key == 0)
        return;
    XTestFakeKeyEvent(display, control, True, CurrentTime);
    if (shiftKey)
        XTestFakeKeyEvent(display, shiftKey, True, CurrentTime);
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    if (shiftKey)
        XTestFakeKeyEvent(display, shiftKey, False, CurrentTime);
    XTestFakeKeyEvent(display, control, False, CurrentTime);
    XFlush(display);
}

} // namespace lumeqa::platform
