#pragma once

#include <string>
#include <vector>

namespace lumeqa {

// Pairs of texts: element 2k is the text to find, element 2k + 1 its replacement.
using ReplaceList = std::vector<std::string>;

// Applies every pair in order to one reading: each replaces every occurrence of its find text,
// left to right and non-overlapping; the result of one pair is the input of the next.
void ApplyReplaceList(const ReplaceList& list, std::string& reading);

} // namespace lumeqa
