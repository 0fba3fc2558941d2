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

// The capitals of the 24 marked vowels, in the same order, and of ü. None of them is a GBK
// character: each is a four-byte sequence.
inline constexpr std::string_view CapitalToneMarked =
    "\x81\x30\x8b\x38\x81\x30\x86\x39\x81\x30\x9f\x35\x81\x30\x86\x38\x81\x30\x8d\x35\x81\x30"
    "\x87\x37\x81\x30\x8e\x32\x81\x30\x87\x36\x81\x30\x8f\x37\x81\x30\x88\x31\x81\x30\x9f\x36"
    "\x81\x30\x88\x30\x81\x30\x92\x38\x81\x30\x88\x37\x81\x30\x9f\x37\x81\x30\x88\x36\x81\x30"
    "\x95\x37\x81\x30\x89\x33\x81\x30\x9f\x38\x81\x30\x89\x32\x81\x30\x9f\x39\x81\x30\xa0\x30"
    "\x81\x30\xa0\x31\x81\x30\xa0\x32";
inline constexpr std::string_view CapitalV = "\x81\x30\x89\x35"; // Ü

// The number of the lower-case letter at s[i] among the 24 marked vowels followed by ü (0 to
// 24), or -1.
inline int LowerVowelNumber(std::string_view s, size_t i) {
    if (i + 1 >= s.size() || static_cast<unsigned char>(s[i]) != 0xA8)
        return -1;
    unsigned char t = static_cast<unsigned char>(s[i + 1]);
    return t >= 0xA1 && t <= 0xB9 ? t - 0xA1 : -1;
}

// The capital of the letter of that number.
inline std::string_view CapitalOf(int number) {
    return number < 24 ? CapitalToneMarked.substr(4 * static_cast<size_t>(number), 4) : CapitalV;
}

// True when the two bytes at s[i] are one of the 27 letters (the 24 marked vowels and the
// three print forms), which take one screen column.
inline bool IsPinyinLetter(std::string_view s, size_t i) {
    if (i + 1 >= s.size() || static_cast<unsigned char>(s[i]) != 0xA8)
        return false;
    unsigned char t = static_cast<unsigned char>(s[i + 1]);
    return (t >= 0xA1 && t <= 0xB9) || t == 0xBB || t == 0xC0;
}

// True when the four bytes at s[i] are the capital of a marked vowel or of ü, which take one
// screen column like their lower-case forms.
inline bool IsCapitalPinyinLetter(std::string_view s, size_t i) {
    if (i + 3 >= s.size() || static_cast<unsigned char>(s[i]) != 0x81 || s[i + 1] != 0x30)
        return false;
    const std::string_view four = s.substr(i, 4);
    for (size_t k = 0; k < CapitalToneMarked.size(); k += 4)
        if (CapitalToneMarked.substr(k, 4) == four)
            return true;
    return four == CapitalV;
}

} // namespace lumeqa::letters
