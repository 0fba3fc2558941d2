#pragma once

namespace lumeqa::app {

// Where the main window hands the replacement hotkey (virtual-key code and modifier code 0-3)
// as soon as it changes: the keyboard hook of the capture library.
class HotkeyLibrary {
  public:
    virtual ~HotkeyLibrary() = default;
    virtual void SetInstallHook_Key(int key, int modifier) = 0;
};

} // namespace lumeqa::app
