#pragma once

#include "Engine.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumeqa {

// Phrase matches in segmented text. Segmentation puts a space between the words of a run of
// characters, and a phrase window never holds a space, so a listed phrase that the
// segmentation split (手下败将 as 手下 败将) would be lost. Here the match is also tried on the
// text without those spaces; it wins when its phrase is made of whole words, across at least
// one of the spaces. Otherwise the match on the segmented text stands, so that a phrase never
// takes a piece of a word (对面 的: not 面的).
class SegmentedPhraseMatch {
  public:
    // `polyphones`: where the conversion notes the characters with phrase lines.
    SegmentedPhraseMatch(Engine& engine, std::string& polyphones)
        : engine_(engine), polyphones_(polyphones) {}

    // Takes the segmented text the pass converts.
    void Build(std::string_view text);
    // Engine::MatchPhrase (mode 0) and Engine::MatchPhraseNumber for the character at pos of
    // that text.
    bool MatchPhrase(std::string_view character, std::string_view text, size_t pos,
                     std::string& reading, std::string& next);
    uint32_t MatchPhraseNumber(uint16_t code, std::string_view text, size_t pos);

  private:
    size_t Joined(size_t pos) const;
    bool WholeWords(const Engine::PhraseWindow& window) const;
    bool WordEdge(size_t at) const;
    bool HasReading(size_t at) const;

    Engine& engine_;
    std::string& polyphones_;
    std::string joined_;          // the text without the spaces between words
    std::vector<size_t> removed_; // offsets of those spaces in the text
    std::vector<size_t> joints_;  // and in joined_
    std::string reading_, next_;
};

} // namespace lumeqa
