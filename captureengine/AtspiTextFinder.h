#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace lumeqa::captureengine {

// The accessible text under a screen point, through the accessibility bus (AT-SPI): the
// desktop's applications, their showing windows, and down through the accessibles at the
// point to the one there, whose text is read around the character at the point.
//
// Belongs to one thread: the bus connection is served by a main context of its own, so that
// no other thread's event loop handles its messages. Every call waits at most a short time
// for an application's answer.
class AtspiTextFinder {
  public:
    struct Found {
        // The text around the character at the point, and that character's index in it.
        std::u32string text;
        std::size_t offset = 0;
    };

    AtspiTextFinder();
    ~AtspiTextFinder();
    AtspiTextFinder(const AtspiTextFinder&) = delete;
    AtspiTextFinder& operator=(const AtspiTextFinder&) = delete;

    // Whether the bus could be reached.
    bool Ready() const { return ready_; }
    // The text object under (x, y); nothing when there is none or it has no character there.
    // A password field gives an empty text.
    // Applications of process `preferredProcess` (when not 0) are asked first.
    std::optional<Found> TextAt(int x, int y, long preferredProcess);

    // Handles the messages that came in on the bus since the last call (the accessibility
    // library's notices of windows and objects that come and go), so that they do not pile up.
    void Dispatch();

    // Characters read on each side of the one at the point.
    static constexpr int Reach = 128;
    // Milliseconds an application may take to answer one call.
    static constexpr int CallTimeoutMs = 150;

  private:
    struct Context;
    Context* context_ = nullptr;
    bool ready_ = false;
};

} // namespace lumeqa::captureengine
