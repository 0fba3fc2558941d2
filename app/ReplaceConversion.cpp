#include "ReplaceConversion.h"

#include "AppSettings.h"
#include "Engine.h"
#include "LineBreaker.h"
#include "Options.h"
#include "ProgramState.h"
#include "RequestFromSettings.h"

namespace lumeqa::app {

void ReplaceConversion::Run(std::string& input, std::string& result) const {
    ConversionRequest request = RequestFromSettings(settings_, state_, state_.LastOptions);
    if (request.Segments()) {
        // Segmented here: the input keeps the segmented text, the undo the text before, and
        // the line wrap comes after the segmentation.
        state_.SegmentUndoText = input;
        std::string segmented;
        if (engine_.SegmentText(input, segmented))
            input = std::move(segmented);
        request.SegmentFirst = false;
    }
    if (settings_.WrapLinesOn && !settings_.KanaMode) {
        std::string wrapped;
        LineBreaker(settings_.SplitLine).InsertLineBreaks(input, wrapped);
        result = engine_.Convert(request, wrapped).Text;
    } else {
        result = engine_.Convert(request, input).Text;
    }
    if ((request.Options & (LayoutHanziLeft | LayoutPinyinLeft)) && !settings_.KanaMode)
        result = request.MarkFront + result + request.MarkEnd;
}

} // namespace lumeqa::app
