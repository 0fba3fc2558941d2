#include "ConvertCommand.h"

#include "MecabReverseConversion.h"
#include "Options.h"
#include "SystemDataFiles.h"
#include "TextCodec.h"

namespace lumeqa::cli {

ConvertCommand::ConvertCommand(const CliSettings& settings, MessageService* messages,
                               TraditionalFolding* folding)
    : options_(settings.OptionsWord()), pass_(settings.Pass) {
    load_.ThirdToneSandhi = settings.ThirdTone;
    load_.YiQiBaBu = settings.YiQiBaBu;
    engine_.SetMessageService(messages);
    engine_.SetDataFiles(&platform::SystemDataFiles::Instance());
    engine_.SetTraditionalFolding(folding);
    engine_.ThirdToneOn = settings.ThirdTone;
    engine_.YiQiBaBuOn = settings.YiQiBaBu;
    engine_.WubiOutput = settings.WubiOutput;
    engine_.MarkLeft = platform::Utf8ToGb18030(settings.MarkLeft);
    engine_.MarkRight = platform::Utf8ToGb18030(settings.MarkRight);
    engine_.MarkFront = platform::Utf8ToGb18030(settings.MarkFront);
    engine_.MarkEnd = platform::Utf8ToGb18030(settings.MarkEnd);
    engine_.OrvenaOn = pass_ == CliPass::Orvena;
}

std::string ConvertCommand::Prepare() {
    if (pass_ != CliPass::Kana)
        return {};
    reverse_ = platform::MecabReverseConversion::Open();
    if (!reverse_)
        return "kana needs MeCab with its IPADIC dictionary (Debian: libmecab2, "
               "mecab-ipadic-utf8)";
    engine_.SetReverseConversion(reverse_.get());
    return {};
}

void ConvertCommand::LoadData(const std::string& dataFolder) {
    engine_.LoadDictionariesFrom(dataFolder, load_);
}

ConvertCommand::Pass ConvertCommand::ChosenPass() const {
    if (pass_ == CliPass::Kana)
        return Pass::Kana;
    if (engine_.WubiOutput != 0)
        return Pass::Wubi;
    return pass_ == CliPass::Orvena ? Pass::Orvena : Pass::Standard;
}

std::vector<std::string> ConvertCommand::NeededFiles() const {
    switch (ChosenPass()) {
    case Pass::Standard:
        if (options_ & OptZhuyin)
            return {"e3.dat", "e2.dat", "e4.dat"};
        return {"e3.dat", "e2.dat"};
    case Pass::Wubi:
        return {"e9.dat"};
    case Pass::Orvena:
        return {"e8.dat", "e7.dat"};
    case Pass::Kana:
        if (options_ & OptHanziOnly) // romaji
            return {"e1.dat"};
        return {};
    }
    return {};
}

std::vector<DataFileStatus> ConvertCommand::MissingData() const {
    std::vector<DataFileStatus> missing;
    for (const std::string& name : NeededFiles()) {
        const DataFileStatus* status = engine_.Loader().FileStatus(name);
        if (status && status->state != DataFileStatus::State::Loaded)
            missing.push_back(*status);
    }
    return missing;
}

std::string ConvertCommand::Convert(std::string text) {
    if (options_ & OptSegment) {
        std::string segmented;
        if (engine_.SegmentText(text, segmented))
            text.swap(segmented);
    }
    std::string result;
    switch (ChosenPass()) {
    case Pass::Kana:
        engine_.ConvertTextKana(text, options_, result);
        break;
    case Pass::Orvena:
        engine_.ConvertTextOrvena(text, options_, result);
        break;
    case Pass::Standard:
    case Pass::Wubi:
        engine_.ConvertText(text, options_, result);
        break;
    }
    return result;
}

} // namespace lumeqa::cli
