#include "InputConversion.h"

#include "AppSettings.h"
#include "Engine.h"
#include "LineBreaker.h"
#include "ProgramState.h"

#include <utility>

namespace lumeqa::app {

ConversionResult ConvertInput(Engine& engine, const AppSettings& settings, ProgramState& state,
                              ConversionRequest request, std::string& input) {
    if (request.Segments()) {
        state.SegmentUndoText = input;
        std::string segmented;
        if (engine.SegmentText(input, segmented))
            input = std::move(segmented);
        request.SegmentFirst = false;
    }
    if (settings.WrapLinesOn && !settings.KanaMode) {
        std::string wrapped;
        LineBreaker(settings.SplitLine).InsertLineBreaks(input, wrapped);
        return engine.Convert(request, wrapped);
    }
    return engine.Convert(request, input);
}

} // namespace lumeqa::app
