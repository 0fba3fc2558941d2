#include "RequestFromSettings.h"

#include "AppSettings.h"
#include "ProgramState.h"

namespace lumeqa::app {

ConversionRequest RequestFromSettings(const AppSettings& settings, const ProgramState& state,
                                      std::uint32_t options) {
    ConversionRequest request;
    request.ChosenPass =
        ConversionRequest::ChoosePass(settings.KanaMode, state.OrvenaOn, state.WubiOutput);
    request.Options = options;
    request.ThirdTone = state.ThirdToneOn;
    request.YiQiBaBu = state.YiQiBaBuOn;
    request.WubiOutput = state.WubiOutput;
    request.MarkLeft = settings.MarkLeft;
    request.MarkRight = settings.MarkRight;
    request.MarkFront = settings.MarkFront;
    request.MarkEnd = settings.MarkEnd;
    return request;
}

} // namespace lumeqa::app
