#pragma once

// Fakes of the clipboard and of the desktop for the clipboard watch and the hotkey
// replacement of the main window.
#include "ClipboardService.h"
#include "FakeDesktop.h"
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

} // namespace lumeqa::test
