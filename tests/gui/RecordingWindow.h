#pragma once

#include "MessageLayer.h"

#include <vector>

namespace lumeqa::test {

// A window that only records the messages it gets, in order, into a log it may share with
// other windows.
class RecordingWindow : public platform::MessageReceiver {
  public:
    struct Message {
        platform::HWND window;
        platform::UINT message;
        platform::WPARAM wParam;
        platform::LPARAM lParam;
    };

    explicit RecordingWindow(std::vector<Message>* sharedLog = nullptr)
        : log_(sharedLog ? sharedLog : &own_) {
        handle = platform::RegisterWindow(this, nullptr);
    }
    ~RecordingWindow() override { platform::UnregisterWindow(handle); }

    platform::LRESULT WindowProc(platform::UINT m, platform::WPARAM w,
                                 platform::LPARAM l) override {
        log_->push_back({handle, m, w, l});
        return static_cast<platform::LRESULT>(w) * 1000 + l;
    }

    const std::vector<Message>& Log() const { return *log_; }
    size_t Count(platform::UINT message, platform::WPARAM wParam) const {
        size_t n = 0;
        for (const Message& m : *log_)
            if (m.window == handle && m.message == message && m.wParam == wParam)
                ++n;
        return n;
    }

    platform::HWND handle = 0;

  private:
    std::vector<Message> own_;
    std::vector<Message>* log_;
};

} // namespace lumeqa::test
