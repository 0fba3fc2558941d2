#pragma once

#include "TextSource.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace lumeqa::captureengine {

// The capture engine's state: armed at a point, it looks for the text there on a worker
// thread and tells the window that armed it ("BL_HASSTRING", wParam 0 when it found text);
// disarmed, it drops the answer it was still working on. A new arming replaces the one
// before, whose answer is dropped as well.
class TextCapture {
  public:
    // Posts the notification (window, wParam); may be called from the worker thread.
    using Notify = std::function<void(std::uintptr_t window, std::uintptr_t wParam)>;
    // Makes the text source, on the worker thread.
    using SourceFactory = std::function<std::unique_ptr<TextSource>()>;

    // How often the worker lets the text source handle its connections while it waits.
    static constexpr int IdleMs = 500;

    TextCapture(SourceFactory makeSource, Notify notify);
    ~TextCapture();
    TextCapture(const TextCapture&) = delete;
    TextCapture& operator=(const TextCapture&) = delete;

    // Starts the worker thread (again after Stop). Idempotent.
    void Start();
    // Drops what is pending and ends the worker thread, after the lookup it is in.
    void Stop();
    bool Running() const;

    // Command 1000: forgets the text found last and looks for the text at (x, y).
    void Arm(std::uintptr_t window, int x, int y);
    // Command 1002: a pending answer is dropped.
    void Disarm();
    bool Armed() const;

    // The text found last (GB18030).
    std::string Text() const;
    // Copies it into `buffer` of `size` bytes, zero-terminated, cut at a character boundary to
    // fit; returns the number of text bytes copied. Nothing is written when size is not
    // positive or the buffer is null.
    std::size_t CopyText(char* buffer, std::int64_t size) const;

    // The longest start of a GB18030 text that takes at most maxBytes bytes and ends on a
    // character boundary.
    static std::string_view CutAtCharacter(std::string_view text, std::size_t maxBytes);

  private:
    struct Request {
        std::uint64_t generation = 0;
        std::uintptr_t window = 0;
        int x = 0;
        int y = 0;
    };
    void Work();
    SourceFactory makeSource_;
    Notify notify_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::thread worker_;
    bool stopping_ = false;
    bool armed_ = false;
    // Counts armings and disarmings: an answer counts only for the generation it was asked in.
    std::uint64_t generation_ = 0;
    std::optional<Request> request_;
    std::string text_;
};

} // namespace lumeqa::captureengine
