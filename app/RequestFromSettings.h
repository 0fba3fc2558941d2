#pragma once

#include "ConversionRequest.h"

#include <cstdint>

namespace lumeqa::app {

struct AppSettings;
struct ProgramState;

// The request of a conversion of the window (the main conversion, the hotkey replacement, the
// tip of screen capture) with the options word `options`: the pass the window's switches choose
// (kana mode, the Orvena and Wubi check boxes), the live sandhi switches and the separators of
// the settings.
ConversionRequest RequestFromSettings(const AppSettings& settings, const ProgramState& state,
                                      std::uint32_t options);

} // namespace lumeqa::app
