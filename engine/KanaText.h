#pragma once

#include <string_view>

// Characters with rules of their own in the kana pass (GB18030 bytes).
namespace lumeqa::kana {

inline constexpr std::string_view Wa = "\xA4\xCF";             // は
inline constexpr std::string_view We = "\xA4\xF1";             // ゑ, marks a "は" read as "wa"
inline constexpr std::string_view N = "\xA4\xF3";              // ん
inline constexpr std::string_view SmallTsu = "\xA4\xC3";       // っ
inline constexpr std::string_view FullWidthSpace = "\xA1\xA1"; // "　"

// Hiragana ぁ to ん, katakana ァ to ヶ and the prolonged sound mark ー: 170 characters.
inline bool IsKana(std::string_view ch) {
    if (ch.size() != 2)
        return false;
    const unsigned char lead = static_cast<unsigned char>(ch[0]);
    const unsigned char trail = static_cast<unsigned char>(ch[1]);
    if (lead == 0xA4)
        return trail >= 0xA1 && trail <= 0xF3;
    if (lead == 0xA5)
        return trail >= 0xA1 && trail <= 0xF6;
    return lead == 0xA9 && trail == 0x60; // ー
}

} // namespace lumeqa::kana
