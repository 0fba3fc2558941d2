#include "TipLayout.h"

#include <algorithm>

namespace lumeqa::pinyinlib {

TipPlacement LayOutTip(std::string_view text, int lineHeight, int anchorX, int anchorY,
                       int screenWidth, const CharWidth& charWidth) {
    const int h = lineHeight;
    int height = h + 10;
    int lineWidth = 0;
    int widest = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte & 0x80u) {
            lineWidth += h;
            ++i; // the second byte; a lead byte at the very end has none
            continue;
        }
        if (byte == '\n') {
            widest = std::max(widest, lineWidth);
            lineWidth = 0;
            height += h;
        }
        lineWidth += charWidth(byte);
    }
    int width = std::max(lineWidth, widest) + 10;

    int x = anchorX;
    int y = anchorY;
    const int s = screenWidth;
    if (x + width - 3 > s)
        x = s - width + 3;
    if (x - 10 < 0) {
        x = 10;
        if (x + width - 3 > s)
            width = s - 13;
    }
    if (y - height - 10 < 0)
        y = y + height + h + 10;

    return {x - 10, y - height - 10, width + 8, height, x, y};
}

std::vector<std::string_view> TipLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        start = i + 1;
        if (start < text.size() && text[start] == '\r')
            ++start, ++i;
    }
    lines.push_back(text.substr(start));
    return lines;
}

} // namespace lumeqa::pinyinlib
