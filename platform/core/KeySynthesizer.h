#pragma once

namespace lumeqa::platform {

// Keystrokes the program makes as if the user typed them; they go to whichever window has the
// keyboard focus when the system processes them. Tests put a fake in its place.
class KeySynthesizer {
  public:
    virtual ~KeySynthesizer() = default;
    // Whether an Alt key is down now.
    virtual bool AltDown() = 0;
    // Releases the Alt keys that are down.
    virtual void ReleaseAlt() = 0;
    // Control down, C down, C up, Control up; with Shift around them for a terminal, whose
    // copy key that is (Control with C alone interrupts the program running in it).
    virtual void SendCopy(bool terminal) = 0;
    // Control down, V down, V up, Control up; with Shift for a terminal.
    virtual void SendPaste(bool terminal) = 0;
};

} // namespace lumeqa::platform
