#pragma once

#include "DesktopWindows.h"
#include "KeySynthesizer.h"

namespace lumeqa::platform {

// The desktop when the program cannot reach it: no window lies under the pointer, none is
// ours, and keystrokes go nowhere.
class AbsentDesktop : public DesktopWindows, public KeySynthesizer {
  public:
    std::optional<PointedWindow> WindowUnderPointer() override;
    bool IsOwnWindow(DesktopWindow window) override;
    bool Activate(DesktopWindow window) override;
    bool AltDown() override;
    void ReleaseAlt() override;
    void SendCopy(bool terminal) override;
    void SendPaste(bool terminal) override;
};

} // namespace lumeqa::platform
