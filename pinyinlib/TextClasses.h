#pragma once

#include <string_view>

namespace lumeqa::pinyinlib {

// Whether a window class is one of the classes whose text the capture engine reads over the
// window's whole width: one of a fixed list of names, ignoring case, or any name whose first 12
// characters are "TShellContro", ignoring case.
bool IsKnownTextClass(std::string_view className);

// Window class names are read into 64 bytes: at most 63 characters count.
inline constexpr std::size_t ClassNameLimit = 63;

} // namespace lumeqa::pinyinlib
