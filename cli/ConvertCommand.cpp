#include "ConvertCommand.h"

#include "MecabReverseConversion.h"
#include "Options.h"
#include "SystemDataFiles.h"
#include "TextCodec.h"

namespace lumeqa::cli {

ConversionRequest ConvertCommand::RequestFrom(const CliSettings& settings) {
    ConversionRequest request;
    request.ChosenPass = ConversionRequest::ChoosePass(
        settings.Pass == CliPass::Kana, settings.Pass == CliPass::Orvena, settings.WubiOutput);
    request.Options = settings.OptionsWord();
    request.ThirdTone = settings.ThirdTone;
    request.YiQiBaBu = settings.YiQiBaBu;
    request.WubiOutput = settings.WubiOutput;
    request.MarkLeft = platform::Utf8ToGb18030(settings.MarkLeft);
    request.MarkRight = platform::Utf8ToGb18030(settings.MarkRight);
    request.MarkFront = platform::Utf8ToGb18030(settings.MarkFront);
    request.MarkEnd = platform::Utf8ToGb18030(settings.MarkEnd);
    return request;
}

ConvertCommand::ConvertCommand(const CliSettings& settings, MessageService* messages,
                               TraditionalFolding* folding)
    : request_(RequestFrom(settings)) {
    load_.ThirdToneSandhi = settings.ThirdTone;
    load_.YiQiBaBu = settings.YiQiBaBu;
    engine_.SetMessageService(messages);
    engine_.SetDataFiles(&platform::SystemDataFiles::Instance());
    engine_.SetTraditionalFolding(folding);
}

std::string ConvertCommand::Prepare() {
    if (request_.ChosenPass != ConversionRequest::Pass::Kana)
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

std::vector<std::string> ConvertCommand::NeededFiles() const {
    const uint32_t options = request_.Options;
    switch (request_.ChosenPass) {
    case ConversionRequest::Pass::Standard:
        if (request_.WubiOutput != 0)
            return {"e9.dat"};
        if (options & OptZhuyin)
            return {"e3.dat", "e2.dat", "e4.dat"};
        return {"e3.dat", "e2.dat"};
    case ConversionRequest::Pass::Orvena:
        return {"e8.dat", "e7.dat"};
    case ConversionRequest::Pass::Kana:
        if (options & OptHanziOnly) // romaji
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

std::string ConvertCommand::Convert(std::string_view text) {
    return engine_.Convert(request_, text).Text;
}

} // namespace lumeqa::cli
