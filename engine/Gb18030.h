#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Byte-level rules of the engine's text encoding. Every byte with the high bit set starts a
// double-byte character, except the four-byte sequences of GB18030 (lead, digit, lead, digit),
// which are kept whole.
namespace lumeqa::gb {

inline bool IsHigh(unsigned char c) {
    return c >= 0x80;
}

inline bool IsDigitByte(unsigned char c) {
    return c >= 0x30 && c <= 0x39;
}

// True when a four-byte sequence starts at i.
inline bool IsFourByte(std::string_view s, size_t i) {
    return i + 3 < s.size() && IsHigh(static_cast<unsigned char>(s[i])) &&
           IsDigitByte(static_cast<unsigned char>(s[i + 1])) &&
           IsHigh(static_cast<unsigned char>(s[i + 2])) &&
           IsDigitByte(static_cast<unsigned char>(s[i + 3]));
}

// Length of the character that starts at byte i: 1 for ASCII (and for a lead byte with nothing
// after it), 4 for a four-byte sequence, otherwise 2.
inline size_t CharLength(std::string_view s, size_t i) {
    if (!IsHigh(static_cast<unsigned char>(s[i])))
        return 1;
    if (i + 1 >= s.size())
        return 1;
    if (IsFourByte(s, i))
        return 4;
    return 2;
}

// First occurrence of needle at or after `from` that starts on a character boundary. `from`
// must itself be a character boundary. Returns npos when there is none.
size_t FindWholeChar(std::string_view hay, std::string_view needle, size_t from = 0);

// Replaces every whole-character occurrence of `from` by `to`, left to right, non-overlapping.
void ReplaceAllWholeChar(std::string& s, std::string_view from, std::string_view to);

// Case mapping of the single-byte ASCII letters only; bytes inside double-byte characters are
// left alone.
void ToUpperAscii(std::string& s);
void ToLowerAscii(std::string& s);

// Compares two strings ignoring the case of ASCII letters.
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b);

// Trims ASCII white space (space, tab, CR, LF, VT, FF) at both ends.
std::string_view Trim(std::string_view s);
void TrimInPlace(std::string& s);

inline bool IsSpace(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace lumeqa::gb
