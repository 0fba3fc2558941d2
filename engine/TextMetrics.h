#pragma once

#include <string_view>

namespace lumeqa {

// Screen columns of a rendered reading: ASCII and the 27 pinyin letters take one column, every
// other character two.
int DisplayWidth(std::string_view s);

// The byte offset reached after walking `columns` screen columns into s (or its end).
int ColumnToOffset(std::string_view s, int columns);

} // namespace lumeqa
