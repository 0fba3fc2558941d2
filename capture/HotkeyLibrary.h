#pragma once

#include "WindowMessages.h"

namespace lumeqa::app {

// Where the main window hands the replacement hotkey (virtual-key code and modifier code 0-3)
// as soon as it changes, and turns the hotkeys on and off: the keyboard hook of the capture
// library.
class HotkeyLibrary {
  public:
    virtual ~HotkeyLibrary() = default;
    virtual void SetInstallHook_Key(int key, int modifier) = 0;
    // On (non-zero) with the window the hotkeys are reported to; off with 0 and no window.
    virtual void SetInstallHook_Flag(int flag, platform::HWND host) = 0;
};

} // namespace lumeqa::app
