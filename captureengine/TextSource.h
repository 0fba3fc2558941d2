#pragma once

#include <string>

namespace lumeqa::captureengine {

// Finds the text drawn at a screen point. It is made, used and destroyed on the capture
// engine's worker thread, so it may block (within a short time limit).
class TextSource {
  public:
    virtual ~TextSource() = default;
    // The text at (x, y), GB18030; empty when there is none.
    virtual std::string TextAt(int x, int y) = 0;
    // Called on the worker thread now and then between lookups, and before each: handles what
    // arrived meanwhile on the source's connections.
    virtual void Idle() {}
};

} // namespace lumeqa::captureengine
