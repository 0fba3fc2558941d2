#pragma once

#include <string_view>

// The two-byte pinyin letters of the engine's encoding.
namespace lumeqa::letters {

// "āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜ": vowels a, e, i, o, u, ü, each with tones 1 to 4.
inline constexpr std::string_view ToneMarked =
    "\xA8\xA1\xA8\xA2\xA8\xA3\xA8\xA4\xA8\xA5\xA8\xA6\xA8\xA7\xA8\xA8\xA8\xA9\xA8\xAA\xA8\xAB"
    "\xA8\xAC\xA8\xAD\xA8\xAE\xA8\xAF\xA8\xB0\xA8\xB1\xA8\xB2\xA8\xB3\xA8\xB4\xA8\xB5\xA8\xB6"
    "\xA8\xB7\xA8\xB8";
inline constexpr std::string_view PrintG = "\xA8\xC0"; // ɡ
inline constexpr std::string_view PrintA = "\xA8\xBB"; // ɑ
inline constexpr std::string_view PrintV = "\xA8\xB9"; // ü

inline constexpr std::string_view PlainVowels = "aeiouv";

// True when the two bytes at s[i] are one of the 27 letters (the 24 marked vowels and the
// three print forms), which take one screen column.
inline bool IsPinyinLetter(std::string_view s, size_t i) {
    if (i + 1 >= s.size() || static_cast<unsigned char>(s[i]) != 0xA8)
        return false;
    unsigned char t = static_cast<unsigned char>(s[i + 1]);
    return (t >= 0xA1 && t <= 0xB9) || t == 0xBB || t == 0xC0;
}

} // namespace lumeqa::letters
