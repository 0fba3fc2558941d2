#pragma once

#include <string>
#include <string_view>

// Conversion between the text the system exchanges with users and other programs (UTF-8) and
// the engine's text (GB18030). Every Unicode character has a GB18030 form, so nothing is lost.
namespace lumeqa::platform {

bool IsValidUtf8(std::string_view text);

// The length of the well-formed UTF-8 sequence at `at` (1 to 4) with its code point in `cp`, or
// 0 when no character starts there (an overlong form, a surrogate, past U+10FFFF, cut short).
size_t DecodeUtf8(std::string_view text, size_t at, char32_t& cp);

// UTF-8 to GB18030. Invalid UTF-8 sequences are carried over as U+FFFD.
std::string Utf8ToGb18030(std::string_view utf8);

// GB18030 to UTF-8. Bytes that do not form a GB18030 character become U+FFFD.
std::string Gb18030ToUtf8(std::string_view gb);

// Text from outside whose encoding is not known: UTF-8 when it is valid UTF-8 (a leading
// byte-order mark is dropped), else GB18030. The result is GB18030.
std::string ExternalToGb18030(std::string_view bytes);

} // namespace lumeqa::platform
