#pragma once

#include "AtspiTextFinder.h"
#include "TextSource.h"
#include "X11Probe.h"

namespace lumeqa::captureengine {

// The text at a screen point on the desktop: the accessible text there (the run around the
// character at the point), else the text of the PRIMARY selection.
class DesktopTextSource : public TextSource {
  public:
    // Milliseconds the owner of the selection may take to hand it over.
    static constexpr int SelectionTimeoutMs = 100;

    std::string TextAt(int x, int y) override;
    void Idle() override { accessible_.Dispatch(); }

    // The selection as a capture reports it (GB18030): white space around it removed, cut at a
    // character boundary to what the tip shows.
    static std::string SelectionText(const std::string& utf8);

  private:
    AtspiTextFinder accessible_;
    X11Probe x11_;
};

} // namespace lumeqa::captureengine
