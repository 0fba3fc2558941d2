#pragma once

#include "Services.h"

#include <memory>
#include <string>
#include <vector>

struct mecab_t;

namespace lumeqa::platform {

// The Japanese reverse conversion through MeCab and its IPADIC dictionary: the candidate
// readings of a run are the distinct readings of MeCab's best analyses, in order, with
// katakana turned into hiragana. MeCab is loaded at run time, so that a system without it (or
// without the dictionary) simply has no reverse conversion.
class MecabReverseConversion final : public ReverseConversion {
  public:
    static constexpr const char* DefaultLibrary = "libmecab.so.2";
    static constexpr const char* DefaultDictionary = "/var/lib/mecab/dic/ipadic-utf8";
    // Analyses asked for per run.
    static constexpr int Analyses = 10;

    // Null when the library or a UTF-8 dictionary cannot be opened.
    static std::unique_ptr<MecabReverseConversion>
    Open(const std::string& library = DefaultLibrary,
         const std::string& dictionary = DefaultDictionary);

    ~MecabReverseConversion() override;
    MecabReverseConversion(const MecabReverseConversion&) = delete;
    MecabReverseConversion& operator=(const MecabReverseConversion&) = delete;

    std::string Description() const override;
    bool Candidates(const std::string& run, std::vector<std::string>& candidates) override;

  private:
    struct Api;
    MecabReverseConversion(void* library, std::unique_ptr<Api> api, mecab_t* tagger);

    void* library_;
    std::unique_ptr<Api> api_;
    mecab_t* tagger_;
};

// Katakana letters (ァ to ン) of a UTF-8 text in hiragana; everything else unchanged.
std::string KatakanaToHiragana(const std::string& utf8);

} // namespace lumeqa::platform
