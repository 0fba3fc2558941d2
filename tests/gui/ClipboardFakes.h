#pragma once

// Fakes of the clipboard and of the desktop for the clipboard watch and the hotkey
// replacement of the main window.
#include "ClipboardService.h"
#include "DesktopWindows.h"
#include "KeySynthesizer.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumeqa::test {

// A clipboard that tells its watcher of every change at once, inside the call that makes it,
// as the system clipboard does.
class FakeClipboard : public platform::ClipboardService {
  public:
    bool HasText() override { return text.has_value(); }
    std::string Text() override { return text.value_or(std::string()); }
    void SetText(const std::string& gb) override {
        writes.push_back(gb);
        text = gb;
        Changed();
    }
    void Clear() override {
        ++clears;
        text.reset();
        Changed();
    }
    void Watch(std::function<void()> changed) override { watcher = std::move(changed); }
    void Unwatch() override { watcher = nullptr; }

    // Another program copies text (UTF-8 here), or puts something other than text there.
    void Copy(const std::string& utf8) {
        text = G(utf8);
        Changed();
    }
    void CopyNonText() {
        text.reset();
        Changed();
    }
    bool Watched() const { return static_cast<bool>(watcher); }

    std::optional<std::string> text; // GB18030
    std::vector<std::string> writes; // what the program put there
    int clears = 0;

  private:
    void Changed() {
        // A watcher that answers its own writes with new writes would go on for ever.
        if (depth_ > 3) {
            ADD_FAILURE() << "the clipboard watcher keeps rewriting the clipboard";
            return;
        }
        ++depth_;
        if (watcher)
            watcher();
        --depth_;
    }
    std::function<void()> watcher;
    int depth_ = 0;
};

// The window under the pointer and the keystrokes sent, in one log ("activate 42", "ctrl+c",
// "alt up", ...). A target's answer to Ctrl+C comes later, as a FakeClipboard::Copy of the
// test.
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
    FakeClipboard* clipboard = nullptr;
    std::vector<std::string> log;
    std::vector<std::string> pasted; // GB18030, what the clipboard held at each Ctrl+V
};

} // namespace lumeqa::test
