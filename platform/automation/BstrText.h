#pragma once

#include <string>
#include <string_view>

// Strings across the automation interface are UTF-16 (BSTR); the program's text is GB18030 and
// the servers' documents hold UTF-8.
namespace lumeqa::platform {

// Invalid UTF-8 becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
// An unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);
std::u16string Gb18030ToUtf16(std::string_view gb);
// The code points of a UTF-16 string; an unpaired surrogate becomes U+FFFD.
std::u32string Utf16ToCodePoints(std::u16string_view utf16);
std::string CodePointsToUtf8(std::u32string_view text);
std::u32string Utf8ToCodePoints(std::string_view utf8);

} // namespace lumeqa::platform
