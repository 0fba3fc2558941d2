#pragma once

#include "ControlIds.h"
#include "DesktopWindows.h"
#include "HotkeyTarget.h"
#include "KeystrokeEcho.h"
#include "WindowMessages.h"

#include <functional>
#include <string>

namespace lumeqa {
class Engine;
}

namespace lumeqa::platform {
class ClipboardService;
class KeySynthesizer;
} // namespace lumeqa::platform

namespace lumeqa::app {

class HotkeyLibrary;
struct AppSettings;
struct ProgramState;

// The clipboard watch of the main window (check box 1035) and the hotkey replacement built on
// it: every text that arrives on the clipboard becomes the input text and is converted; after
// the hotkey has made a window of another program copy its selection, the conversion is put
// back on the clipboard and pasted into that window, and the clipboard is emptied a second
// later. The clipboard has one watcher, so there is no chain to pass notifications on to.
class ClipboardWatch {
  public:
    // The main window's timer that empties the clipboard after a paste-back, and its delay.
    static constexpr platform::UINT_PTR ClearTimer = ids::ClipboardClearTimer;
    static constexpr platform::UINT ClearDelayMs = 1000;

    // What the watch works on in the main window.
    struct Window {
        platform::HWND handle = 0;
        std::string* input = nullptr;
        std::string* result = nullptr;
        // Shows the input and result text in the boxes.
        std::function<void()> showStrings;
    };
    // The platform services it works through; `hotkeys` may be null (no library).
    struct Services {
        platform::ClipboardService& clipboard;
        platform::DesktopWindows& windows;
        platform::KeySynthesizer& keys;
        HotkeyLibrary* hotkeys = nullptr;
    };

    ClipboardWatch(Engine& engine, const AppSettings& settings, ProgramState& state,
                   Services services, Window window);
    ~ClipboardWatch();
    ClipboardWatch(const ClipboardWatch&) = delete;
    ClipboardWatch& operator=(const ClipboardWatch&) = delete;

    // The check box checked: watching from now on, the hotkey given to the library and turned
    // on; the text on the clipboard now is taken at once.
    void Start();
    // The check box unchecked: the hotkeys off and no more watching (nothing when not
    // watching).
    void Stop();
    // The window closes: no more watching; the hotkeys end with the library.
    void Leave();
    bool Watching() const { return watching_; }

    // A change of the clipboard's contents.
    void OnClipboardChange();
    // Converts the input text and, when a target is recorded, pastes the result into it.
    // True when it pasted back.
    bool ReplaceFromClipboard();
    // WM_HOOK_HOTKEY: 0 for the replacement hotkey, 1 for the second one (fetch only).
    void OnHotkey(platform::WPARAM which);
    // Timer ClearTimer: the clipboard emptied.
    void OnClearTimer();

    bool SkipClipboardChange() const { return skipClipboardChange_; }
    platform::DesktopWindow ReplaceTarget() const { return replaceTarget_; }
    bool HotkeyFetchOnly() const { return hotkeyFetchOnly_; }

  private:
    Engine& engine_;
    const AppSettings& settings_;
    ProgramState& state_;
    Services services_;
    Window window_;
    capture::HotkeyTarget hotkeyTarget_;
    capture::KeystrokeEcho echo_;
    bool watching_ = false;
    bool skipClipboardChange_ = false;
    platform::DesktopWindow replaceTarget_ = 0;
    bool targetIsTerminal_ = false;
    bool hotkeyFetchOnly_ = false;
};

} // namespace lumeqa::app
