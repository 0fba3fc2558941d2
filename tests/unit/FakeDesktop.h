#pragma once

// A fake of the desktop for the hotkey target and the clipboard watch: the window under the
// pointer, and the keystrokes sent.
#include "ClipboardService.h"
#include "DesktopWindows.h"
#include "KeySynthesizer.h"

#include <optional>
#include <string>
#include <vector>

namespace lumeqa::test {

// The window under the pointer and the keystrokes sent, in one log ("activate 42", "ctrl+c",
// "alt up", ...). A target's answer to Ctrl+C comes later, as a FakeClipboard::Copy of the
// test. With a clipboard, what it holds at each Ctrl+V is kept in `pasted`.
class FakeDesktopWindows : public platform::DesktopWindows, public platform::KeySynthesizer {
  public:
    std::optional<platform::PointedWindow> WindowUnderPointer() override { return under; }
    bool IsOwnWindow(platform::DesktopWindow window) override {
        return under && under->window == window && under->ownProgram;
    }
    bool Activate(platform::DesktopWindow window) override {
        log.push_back("activate " + std::to_string(window));
        return true;
    }
    bool AltDown() override { return altDown; }
    void ReleaseAlt() override { log.push_back("alt up"); }
    void SendCopy(bool terminal) override { log.push_back(terminal ? "ctrl+shift+c" : "ctrl+c"); }
    void SendPaste(bool terminal) override {
        log.push_back(terminal ? "ctrl+shift+v" : "ctrl+v");
        if (clipboard)
            pasted.push_back(clipboard->Text());
    }

    // Puts a window of another program (or, with `own`, of this one) under the pointer.
    void Point(platform::DesktopWindow window, const std::string& instance,
               const std::string& className, bool own = false) {
        platform::PointedWindow w;
        w.window = window;
        w.instanceName = instance;
        w.className = className;
        w.classKnown = true;
        w.ownProgram = own;
        under = w;
    }

    std::optional<platform::PointedWindow> under;
    bool altDown = false;
    platform::ClipboardService* clipboard = nullptr;
    std::vector<std::string> log;
    std::vector<std::string> pasted; // GB18030, what the clipboard held at each Ctrl+V
};

} // namespace lumeqa::test
