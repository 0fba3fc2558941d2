#pragma once

#include "ColorRef.h"

#include <string>
#include <string_view>

namespace lumeqa::app {

// Colour texts of the settings file: "RRGGBB", six hexadecimal digits.
//
// Reading: characters 1-2 give red, 3-4 green, 5-6 blue, each pair as high digit * 16 + low
// digit. "0"-"9" are 0-9, "A"-"F" and "a"-"f" are 10-15; any other character, and a missing
// one, is 0. A seventh character and anything after it is ignored. So "FF" is pure red and
// "GG7777" is red 0, green 0x77, blue 0x77.
platform::ColorRef ColorFromText(std::string_view text);

// Writing: six upper-case hexadecimal digits, red first ("0000FF" is pure blue).
std::string ColorToText(platform::ColorRef color);

} // namespace lumeqa::app
