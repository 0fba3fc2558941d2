#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace lumeqa::pinyinlib {

// Where the tip window goes, in screen pixels, and the anchor as the placement adjusted it.
struct TipPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int anchorX = 0;
    int anchorY = 0;
};

// The width in pixels of a single-byte character in the tip font.
using CharWidth = std::function<int(unsigned char)>;

// Sizes and places the tip for a GB18030 text (no terminator inside `text`) with line height
// `lineHeight`, anchored at the cursor (anchorX, anchorY), on a screen `screenWidth` wide.
//
// The text is measured byte by byte: a double-byte character is `lineHeight` pixels wide whatever
// its glyph; every other byte, line feeds and carriage returns included, is as wide as the font
// says; a line feed ends a line. The tip is as high as its lines plus 10 pixels and as wide as
// its widest line plus 18; its bottom lies 10 pixels above the cursor and its left edge 10
// pixels left of it, moved left to stay on the screen, kept at least at 0 (then as wide as the
// screen less 5 when it does not fit), and put below the cursor when it would leave the top of
// the screen.
TipPlacement LayOutTip(std::string_view text, int lineHeight, int anchorX, int anchorY,
                       int screenWidth, const CharWidth& charWidth);

// The lines of a tip text as they are painted: a line ends at a line feed, a carriage return
// directly after a line feed is skipped, every other byte (a carriage return before the line
// feed included) belongs to its line.
std::vector<std::string_view> TipLines(std::string_view text);

} // namespace lumeqa::pinyinlib
