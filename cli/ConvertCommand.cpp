#include "ConvertCommand.h"

#include "TextCodec.h"

namespace lumeqa::cli {

ConvertCommand::ConvertCommand(const CliSettings& settings, MessageService* messages,
                               TraditionalFolding* folding)
    : options_(settings.OptionsWord()) {
    load_.ThirdToneSandhi = settings.ThirdTone;
    load_.YiQiBaBu = settings.YiQiBaBu;
    engine_.SetMessageService(messages);
    engine_.SetTraditionalFolding(folding);
    engine_.ThirdToneOn = settings.ThirdTone;
    engine_.YiQiBaBuOn = settings.YiQiBaBu;
    engine_.WubiOutput = settings.WubiOutput;
    engine_.MarkLeft = platform::Utf8ToGb18030(settings.MarkLeft);
    engine_.MarkRight = platform::Utf8ToGb18030(settings.MarkRight);
}

void ConvertCommand::LoadData(const std::string& dataFolder) {
    engine_.LoadDictionariesFrom(dataFolder, load_);
}

std::string ConvertCommand::Convert(std::string text) {
    std::string result;
    engine_.ConvertText(text, options_, result);
    return result;
}

} // namespace lumeqa::cli
