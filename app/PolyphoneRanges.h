#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace lumeqa::app {

// Where the polyphonic characters a pass found stand in its result: every whole-character
// occurrence in `text` of a two-byte character of `polyphones` (taken two bytes at a time), as
// byte ranges [start, end) in text order, each occurrence once; ranges that touch are joined.
// This is what searching the text for each character in turn, from the start and on from the
// end of each match, colours, found in one walk of the text.
std::vector<std::pair<int, int>> PolyphoneRanges(std::string_view text,
                                                 std::string_view polyphones);

} // namespace lumeqa::app
