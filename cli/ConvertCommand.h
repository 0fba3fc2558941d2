#pragma once

#include "CliSettings.h"
#include "Engine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lumeqa {
class MessageService;
class ReverseConversion;
class TraditionalFolding;
} // namespace lumeqa

namespace lumeqa::cli {

// One conversion as the command line asks for it: the request the settings make, an engine with
// its data and the given services.
class ConvertCommand {
  public:
    ConvertCommand(const CliSettings& settings, MessageService* messages,
                   TraditionalFolding* folding);

    // Loads the data files of a folder.
    void LoadData(const std::string& dataFolder);

    // The data files the chosen conversion reads: pinyin the reading and the phrase table
    // (e3.dat, e2.dat) and zhuyin also the zhuyin forms (e4.dat); Orvena its reading and phrase
    // table (e8.dat, e7.dat); Wubi codes the Wubi table (e9.dat); kana the romaji table
    // (e1.dat) when the readings are written in romaji (the kana come from MeCab).
    std::vector<std::string> NeededFiles() const;
    // Those of them that did not load at the last LoadData, each with its status.
    std::vector<DataFileStatus> MissingData() const;

    // Opens what the chosen pass needs from the system (MeCab for kana). Returns an error
    // message, empty when the pass can run.
    std::string Prepare();

    // Converts a GB18030 text; the result is GB18030. With OptSegment the text is segmented
    // first (when the word lists can be read).
    std::string Convert(std::string_view text);

    uint32_t Options() const { return request_.Options; }
    const ConversionRequest& Request() const { return request_; }

    // The request of the settings: kana readings win, then Wubi codes (the standard pass) over
    // Orvena readings; the separators in GB18030.
    static ConversionRequest RequestFrom(const CliSettings& settings);

  private:
    LoadSettings load_;
    Engine engine_;
    ConversionRequest request_;
    std::unique_ptr<ReverseConversion> reverse_;
};

} // namespace lumeqa::cli
