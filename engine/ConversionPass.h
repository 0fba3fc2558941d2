#pragma once

#include "ClusterJoiner.h"
#include "ConversionRequest.h"
#include "ConversionResult.h"
#include "LayoutEmitter.h"
#include "Options.h"
#include "RenderCache.h"
#include "SegmentedPhraseMatch.h"
#include "ThirdTonePlan.h"
#include "ToneSandhi.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumeqa {

class Engine;
class OutputText;

// The standard pass: turns a text into the result text as the request's options word and
// switches ask, character by character, in one of the five layouts. It writes into the result
// of its conversion only.
class ConversionPass {
  public:
    ConversionPass(Engine& engine, const ConversionRequest& request, ConversionResult& out)
        : engine_(engine), request_(request), conversion_(out), options_(request.Options),
          readingsOnly_(!(request.Options &
                          (TwoLineLayouts | LayoutHanziLeft | LayoutPinyinLeft | OptSegment))),
          spaces_((request.Options & OptAddSpaces) != 0),
          layout_(out.WordPinyin, out.WordHanzi, wordPending_, request.MarkLeft,
                  request.MarkRight) {}

    void Run(std::string_view text);

  private:
    void AsciiByte(unsigned char c, std::string& result);
    void DoubleByte(std::string_view text, size_t& i, std::string& result);
    // The post-processing of a reading that came from the dictionaries: tone marks or zhuyin,
    // tone digit, capital.
    void RenderStoredReading(std::string& reading);
    // A reading from the dictionaries trimmed, with third-tone sandhi, rendered and through
    // FinishForms; answered from the pass's cache when it can be.
    // `change`: the third tone changes here beyond the listed words (ThirdTonePlan).
    std::string_view FinishedDictionaryReading(std::string& reading, std::string_view window,
                                               bool change);
    // The phrase match of the pass (across the spaces of segmented text for whole words).
    uint32_t PhraseNumber(uint16_t code, std::string_view text, size_t i) {
        return segmented_ ? segmented_->MatchPhraseNumber(code, text, i)
                          : engine_.MatchPhraseNumber(code, text, i, conversion_.PolyphonesFound);
    }
    bool Phrase(std::string_view character, std::string_view text, size_t i, std::string& reading,
                std::string& next) {
        return segmented_ ? segmented_->MatchPhrase(character, text, i, reading, next)
                          : engine_.MatchPhrase(0, character, text, i, reading, next,
                                                &conversion_.PolyphonesFound);
    }
    // Whether the third-tone plan changes the character at i.
    bool PlannedChange(std::string_view text, size_t i) {
        return plan_ && plan_->ChangesAt(text, i);
    }
    // The finished form of a reading of the 一七八不 rule given by its number (no sandhi).
    std::string_view FinishedRuleReading(int rule);
    // The finished form of a phrase reading or a default reading given by its number
    // (trimmed, no sandhi).
    std::string_view FinishedNumberedReading(RenderCache::Numbers list, uint32_t number);
    // Case, print forms, initials only and the replacement list.
    void FinishForms(std::string& reading);
    // Places the character with its finished reading, with the spaces around it.
    void Emit(std::string_view character, std::string_view reading, std::string& result);
    // The same through the layout emitter (any layout).
    void EmitInLayout(std::string_view character, std::string_view reading, std::string& result);
    // A character that continues the grapheme cluster of a character placed as it stands: it
    // goes right after that character, before the space the pass put after it.
    void Glue(std::string_view character, std::string& result);
    // Gives the character at `at` to the cluster joiner, clearing it first when characters it
    // did not take stand between (`clusterEnd`, moved past the character). True when the
    // character continues the cluster before it.
    bool JoinerTakes(std::string_view character, size_t at, size_t& clusterEnd);
    void EndOfPass(std::string& result);
    // The light reading of a modal particle at i (flags: its flags, 0 with literal searches):
    // where it ends a clause after a character with a reading. Empty elsewhere.
    std::string_view ParticleReading(std::string_view text, size_t i, uint8_t flags);
    // Whether a character with these flags has its default reading wherever it stands.
    bool ContextFreeFlags(uint8_t flags) const;

    // The tag the pass keeps with each character in the cache: the character's flags, and
    // whether its cached reading holds whatever the neighbours.
    static constexpr uint8_t FlagBits = 0x1F;
    static constexpr uint8_t ContextFree = 0x20;

    Engine& engine_;
    const ConversionRequest& request_;
    ConversionResult& conversion_;
    const uint32_t options_;
    const bool readingsOnly_;  // the layout without characters: the readings alone
    const bool spaces_;        // OptAddSpaces
    bool wordPending_ = false; // a word is being collected (segmentation mode)
    LayoutEmitter layout_;     // with the word buffers of the result and the separators
    // The result in the readings-only layout, written through a cursor while the pass runs.
    OutputText* out_ = nullptr;
    std::string secondLine_;
    const uint8_t* flags_ = nullptr;
    // Flags of the polyphonic characters the loop handles itself: (tag & mask) == polyphoneTag_.
    uint8_t polyphoneMask_ = 0, polyphoneTag_ = 0xFF;
    std::string phraseReading_, nextReading_, numberedSpare_, ruleWindow_;
    std::array<std::optional<std::string>, YiQiBaBuRuleCount> ruleReadings_;
    bool previousAscii_ = false;
    ClusterJoiner joiner_;
    bool lastAsItself_ = false; // the last character was placed as it stands
    size_t asciiEnd_ = 0;       // where the last ASCII byte placed ends
    size_t asciiBefore_ = 0;    // and the one before it
    // Third-tone sandhi over whole stretches of speech, with the third-tone switch on.
    std::optional<ThirdTonePlan> plan_;
    // Phrase matches in segmented text.
    std::optional<SegmentedPhraseMatch> segmented_;
};

} // namespace lumeqa
