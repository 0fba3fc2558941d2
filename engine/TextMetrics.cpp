#include "TextMetrics.h"

#include "Gb18030.h"
#include "PinyinLetters.h"

namespace lumeqa {

namespace {

// Four-byte characters are rare: their test stays out of the loops.
[[gnu::noinline]] int FourByteColumns(std::string_view s, size_t i) {
    return letters::IsCapitalPinyinLetter(s, i) ? 1 : 2;
}

inline int ColumnsAt(std::string_view s, size_t i, size_t& length) {
    if (!gb::IsHigh(static_cast<unsigned char>(s[i])) || i + 1 >= s.size()) {
        length = 1;
        return 1;
    }
    if (gb::IsFourByte(s, i)) {
        length = 4;
        return FourByteColumns(s, i);
    }
    length = 2;
    return letters::IsPinyinLetter(s, i) ? 1 : 2;
}

} // namespace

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
