#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lumeqa {

class Engine;
class SegmentedPhraseMatch;

// Third-tone sandhi beyond the listed words, for one pass: for each stretch of characters with
// readings spoken without a pause (no punctuation, ASCII or character without a reading
// between them; in segmented text the single spaces between words do not break it), the
// characters whose third tone becomes a second tone (ThirdToneChanges). The stretch is split
// into words by the spaces of segmented text, else by the segmentation word lists; the
// readings are the ones the pass gives (phrase match, the 一七八不 rule, default reading), and
// a listed word's first character counts as changed already.
class ThirdTonePlan {
  public:
    // `yiQiBaBu`: the conversion's switch of the rule of 一七八不; `polyphones`: where the
    // conversion notes the characters with phrase lines (the plan's own lookups leave it as it
    // was). `phrases`: the phrase match of segmented text (its spaces separate the words), or
    // null.
    ThirdTonePlan(Engine& engine, bool yiQiBaBu, std::string& polyphones,
                  SegmentedPhraseMatch* phrases)
        : engine_(engine), yiQiBaBu_(yiQiBaBu), polyphones_(polyphones), phrases_(phrases),
          segmented_(phrases != nullptr) {}

    // Whether the character at byte `pos` of text changes; the pass asks for the characters
    // in text order.
    bool ChangesAt(std::string_view text, size_t pos);

  private:
    // A character of the stretch: its offset and the tone of its reading.
    struct Syllable {
        size_t pos;
        char tone;
    };
    void Build(std::string_view text, size_t start);
    // Whether the two bytes at pos are a character with a reading.
    bool HasReading(std::string_view text, size_t pos);
    void Words(std::string_view text);

    // The longest stretch planned at once; a longer one is planned in pieces.
    static constexpr size_t MaxSyllables = 256;

    Engine& engine_;
    const bool yiQiBaBu_;
    std::string& polyphones_;
    SegmentedPhraseMatch* phrases_;
    const bool segmented_;
    bool listsTried_ = false;
    bool listsLoaded_ = false;
    size_t planEnd_ = 0; // the stretch planned ends before this offset
    size_t planStart_ = 0;
    std::vector<Syllable> syllables_;
    std::vector<size_t> wordStarts_; // syllable indexes where words start
    std::vector<size_t> changes_;    // offsets of the characters that change
    std::string tones_, run_;
};

} // namespace lumeqa
