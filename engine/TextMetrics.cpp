#include "TextMetrics.h"

#include "Gb18030.h"
#include "PinyinLetters.h"

namespace lumeqa {

static int ColumnsAt(std::string_view s, size_t i, size_t& length) {
    length = gb::CharLength(s, i);
    if (length == 1)
        return 1;
    if (length == 2 && letters::IsPinyinLetter(s, i))
        return 1;
    if (length == 4 && letters::IsCapitalPinyinLetter(s, i))
        return 1;
    return 2;
}

int DisplayWidth(std::string_view s) {
    int width = 0;
    size_t length = 0;
    for (size_t i = 0; i < s.size(); i += length)
        width += ColumnsAt(s, i, length);
    return width;
}

int ColumnToOffset(std::string_view s, int columns) {
    size_t i = 0;
    size_t length = 0;
    while (columns > 0 && i < s.size()) {
        columns -= ColumnsAt(s, i, length);
        i += length;
    }
    return static_cast<int>(i);
}

} // namespace lumeqa
