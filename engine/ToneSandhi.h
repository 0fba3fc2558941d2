#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumeqa {

// The list of two-character words whose first character turns from the third to the second
// tone, indexed: a four-byte window counts as listed when it occurs anywhere in the text at a
// character boundary.
class SandhiWordIndex {
  public:
    void Build(std::string_view words);
    bool Contains(std::string_view window) const;
    // Calls visit(code) for the first two bytes of every listed window, as a character code
    // (lead byte high); a window that starts with none of these codes is not listed.
    template <typename Visit> void ForEachFirstCharacter(Visit visit) const {
        for (uint32_t key : keys_)
            visit(static_cast<uint16_t>((key & 0xFFu) << 8 | (key >> 8 & 0xFFu)));
    }

  private:
    std::vector<uint32_t> keys_;
};

// Whether a four-byte window occurs in the word list (the search the index answers).
bool SandhiWordListedLiteral(std::string_view words, std::string_view window);

// Replaces every "3" of the reading by "2".
void ApplyThirdToneChange(std::string& reading);

// The reading the "一七八不" rule gives: `index` is the character's place in "一七八不",
// `tone` the last byte of the next character's default reading ("0" to "5"), `repeated` the
// pattern A一A / A不A.
std::string YiQiBaBuRule(int index, bool switchOn, char tone, bool repeated);
// The same as a number below YiQiBaBuRuleCount (-1 for an index out of range), and the
// reading of a number.
inline constexpr int YiQiBaBuRuleCount = 11;
int YiQiBaBuRuleNumber(int index, bool switchOn, char tone, bool repeated);
std::string_view YiQiBaBuRuleReading(int number);

// Whether 一 between these two characters (either may be empty) is a digit or part of a
// number, a date or an ordinal, where it keeps its first tone: next to another numeral
// (一九一零, 十一, 一千, 二〇一〇; 两 is no numeral here, 一两天 is "one or two days"), after 第,
// before 号, and in 月一日.
bool YiInNumber(std::string_view previous, std::string_view next);

// Place of a two-byte character in "一七八不", or -1.
int YiQiBaBuIndex(std::string_view character);

} // namespace lumeqa
