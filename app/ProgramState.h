#pragma once

#include <cstdint>
#include <string>

namespace lumeqa::app {

// The program-wide state beside the settings, kept for the whole run.
struct ProgramState {
    // The options word of the last conversion; saved as "Type" at shutdown, read by the exports,
    // the polyphone popup and the hotkey replacement.
    std::uint32_t LastOptions = 0;
    // Set when the user has applied a reading in the result box by hand.
    bool ReadingsEdited = false;
    // The Orvena check box and the Wubi output its check box and the Wubi version give (0 off,
    // 1 Wubi 86, 2 Wubi 98), as the window's conversions read them.
    bool OrvenaOn = false;
    int WubiOutput = 0;
    // The live sandhi switches the window's conversions read: the settings' values at every
    // load of the data and when the other-settings dialog is confirmed (so a dialog left with
    // Cancel after a refused field changes nothing).
    bool ThirdToneOn = false;
    bool YiQiBaBuOn = true;
    // The input text as it was before the last word segmentation.
    std::string SegmentUndoText;
    // The system family offers traditional folding and screen capture (always so here).
    bool NtPlatform = true;
    // The system runs a traditional-Chinese (Big5) locale.
    bool Big5System = false;
};

} // namespace lumeqa::app
