#pragma once

#include "DesktopWindows.h"

namespace lumeqa::platform {
class KeySynthesizer;
}

namespace lumeqa::capture {

// What the replacement hotkey does first: it takes the window under the pointer when it is a
// text window of another program, brings it to the foreground and makes it copy its selection
// to the clipboard (Alt released, then Ctrl+C; Ctrl+Shift+C for a terminal).
class HotkeyTarget {
  public:
    // The virtual-key codes of the chords it sends.
    static constexpr int CopyKey = 67;  // C
    static constexpr int PasteKey = 86; // V

    // The window told to copy; window 0 when none was accepted.
    struct Target {
        platform::DesktopWindow window = 0;
        bool terminal = false;
    };

    HotkeyTarget(platform::DesktopWindows& windows, platform::KeySynthesizer& keys)
        : windows_(windows), keys_(keys) {}

    // Nothing is accepted, and nothing sent, for no window under the pointer, one of the
    // program's own windows, a window without a class or with a class not on the lists.
    Target CopySelection();

  private:
    platform::DesktopWindows& windows_;
    platform::KeySynthesizer& keys_;
};

} // namespace lumeqa::capture
