#pragma once

#include "RubyUnit.h"

#include <string_view>

namespace lumeqa::exports {

// Pairs each character run of the hanzi lines of `resultText` (GB18030, lines ending in LF or
// CR LF) with its word on the matching pinyin line. `pinyinAbove`: the first line of each pair
// is the pinyin line (otherwise the second is).
RubyUnits RubyPairingWalk(std::string_view resultText, bool pinyinAbove);

} // namespace lumeqa::exports
