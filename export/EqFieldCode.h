#pragma once

#include "HtmlBuilder.h"
#include "RubyUnit.h"

#include <string>

namespace lumeqa::exports {

// The code of the equation field that puts a ruby unit's reading over its base in a word
// processor (GB18030):
//   EQ \* jcA \* "Font:F" \* hpsS\o(\s\up B(RAISED),BASE)
// With the reading above (pinyin above hanzi): F the pinyin font, S the pinyin size, B the
// hanzi size, RAISED the pinyin word and BASE the hanzi run; the other way round otherwise.
// A is the alignment; sizes are written as the export's size text.
std::string EqFieldCode(const RubyUnit& unit, bool pinyinAbove, const HtmlStyle& style);

} // namespace lumeqa::exports
