#pragma once

#include <string>

struct _XDisplay;

namespace lumeqa::captureengine {

// What the capture engine asks the X server, over a connection of its own (the display of
// $DISPLAY) that belongs to the engine's worker thread: the process whose window lies under
// the pointer, and the text of the PRIMARY selection. Without an X server both have no answer.
class X11Probe {
  public:
    X11Probe();
    ~X11Probe();
    X11Probe(const X11Probe&) = delete;
    X11Probe& operator=(const X11Probe&) = delete;

    bool Connected() const { return display_ != nullptr; }
    // The process id (_NET_WM_PID) of the top-level window under the pointer; 0 when unknown.
    long PointerProcess() const;
    // The PRIMARY selection as UTF-8 text; empty when there is none or its owner does not
    // answer within `timeoutMs`.
    std::string PrimarySelection(int timeoutMs) const;

  private:
    _XDisplay* display_ = nullptr;
    unsigned long window_ = 0;
};

} // namespace lumeqa::captureengine
