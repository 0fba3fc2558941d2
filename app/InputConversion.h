#pragma once

#include "ConversionRequest.h"
#include "ConversionResult.h"

#include <string>

namespace lumeqa {
class Engine;
}

namespace lumeqa::app {

struct AppSettings;
struct ProgramState;

// How the window converts its input text, for the main conversion and the clipboard
// replacement alike: segmented first when the request asks for it (the input then holds the
// segmented text and the undo the text before), wrapped when line wrap is on outside kana mode
// (after the segmentation), then converted as the request says.
ConversionResult ConvertInput(Engine& engine, const AppSettings& settings, ProgramState& state,
                              ConversionRequest request, std::string& input);

} // namespace lumeqa::app
