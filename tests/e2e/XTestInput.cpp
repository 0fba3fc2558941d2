#include "XTestInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <initializer_list>
#include <vector>

namespace lumeqa::e2e {

XTestInput::XTestInput() {
    display_ = XOpenDisplay(nullptr);
    if (!display_)
        return;
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    extension_ = XTestQueryExtension(display_, &event, &error, &major, &minor);
}

XTestInput::~XTestInput() {
    if (display_)
        XCloseDisplay(display_);
}

void XTestInput::MovePointer(int x, int y) {
    if (!Ready())
        return;
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
}

void XTestInput::Key(const char* key, bool down) {
    if (!Ready())
        return;
    const KeySym symbol = XStringToKeysym(key);
    const KeyCode code = XKeysymToKeycode(display_, symbol);
    if (code == 0)
        return;
    XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
    XSync(display_, False);
}

void XTestInput::Press(const char* key) {
    Key(key, true);
}

void XTestInput::Release(const char* key) {
    Key(key, false);
}

void XTestInput::Chord(std::initializer_list<const char*> keys) {
    std::vector<const char*> pressed(keys);
    for (const char* key : pressed)
        Press(key);
    for (auto it = pressed.rbegin(); it != pressed.rend(); ++it)
        Release(*it);
}

} // namespace lumeqa::e2e
