#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace lumeqa {

// Writes kana in romaji through the key lines of the kana table: a kana unit (one kana, or
// two such as a kana with a small ya, yu or yo), white space, its romaji.
class KanaTransliterator {
  public:
    // Reads the layout and the case options (capital first letter, all capitals) from
    // `options`.
    KanaTransliterator(std::string_view kanaTable, uint32_t options, const std::string& markLeft,
                       const std::string& markRight);

    // The romaji of a unit as the table gives it, in the case the options ask for. Empty when
    // the unit is not in the table.
    std::string Romaji(std::string_view unit);

    // Walks a kana text, writing each unit to `kana` and its romaji to `romaji`, the two
    // padded to line up column for column.
    void Walk(std::string_view text, std::string& kana, std::string& romaji);

    // A text with a romaji line added: in the two-line layouts above the kana line, in the
    // readings-only layout above the whole text; in the side-by-side layouts the romaji alone.
    std::string Transliterate(std::string_view text);

    // A text with the romaji of each kana between the marks after it.
    std::string TransliterateByKana(std::string_view text);

  private:
    // The romaji of the table for a unit, before any case change.
    const std::string& TableRomaji(std::string_view unit);
    void ApplyCase(std::string& romaji) const;
    // The romaji output of Walk with white space trimmed from both ends.
    std::string RomajiOf(std::string_view text);

    std::string_view table_;
    const uint32_t options_;
    const std::string& markLeft_;
    const std::string& markRight_;
    std::unordered_map<std::string, std::string> memo_;
};

} // namespace lumeqa
