#include "ReplaceConversion.h"

#include "AppSettings.h"
#include "Engine.h"
#include "LineBreaker.h"
#include "Options.h"
#include "PassRunner.h"
#include "ProgramState.h"

namespace lumeqa::app {

void ReplaceConversion::Run(std::string& input, std::string& result) const {
    const std::uint32_t word = state_.LastOptions;
    if (word & OptSegment) {
        state_.SegmentUndoText = input;
        std::string segmented;
        if (engine_.SegmentText(input, segmented))
            input = std::move(segmented);
    }
    const PassRunner passes(engine_, settings_.KanaMode);
    if (settings_.WrapLinesOn && !settings_.KanaMode) {
        std::string wrapped;
        LineBreaker(settings_.SplitLine).InsertLineBreaks(input, wrapped);
        passes.Run(wrapped, word, result);
    } else {
        passes.Run(input, word, result);
    }
    if ((word & (LayoutHanziLeft | LayoutPinyinLeft)) && !settings_.KanaMode)
        result = engine_.MarkFront + result + engine_.MarkEnd;
}

} // namespace lumeqa::app
