#include "ReplaceConversion.h"

#include "AppSettings.h"
#include "InputConversion.h"
#include "Options.h"
#include "ProgramState.h"
#include "RequestFromSettings.h"

namespace lumeqa::app {

void ReplaceConversion::Run(std::string& input, std::string& result) const {
    const ConversionRequest request = RequestFromSettings(settings_, state_, state_.LastOptions);
    result = ConvertInput(engine_, settings_, state_, request, input).Text;
    if ((request.Options & (LayoutHanziLeft | LayoutPinyinLeft)) && !settings_.KanaMode)
        result = request.MarkFront + result + request.MarkEnd;
}

} // namespace lumeqa::app
