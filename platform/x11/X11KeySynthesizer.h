#pragma once

#include "KeySynthesizer.h"

namespace lumeqa::platform {

class X11Windows;

// Keystrokes through the X XTEST extension, on the connection of the desktop's windows (so
// that they reach the server after an activation sent before them). Without an X server or
// without XTEST nothing is sent.
class X11KeySynthesizer : public KeySynthesizer {
  public:
    explicit X11KeySynthesizer(const X11Windows& windows);

    bool AltDown() override;
    void ReleaseAlt() override;
    void SendCopy(bool terminal) override;
    void SendPaste(bool terminal) override;

  private:
    void SendControlChord(unsigned long keysym, bool shift);

    const X11Windows& windows_;
    bool xtest_ = false;
};

} // namespace lumeqa::platform
