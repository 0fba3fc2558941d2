#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumeqa::exports {

// The text of the polyphone chooser popup: the tip line and the reading list (the character's
// two bytes followed by LF-separated entries, each a reading and its example phrases), with the
// rules for the line under a click, the clipboard copy and the popup's size and place.
class PopupList {
  public:
    // The longest reading a click hands on, in bytes.
    static constexpr size_t MaxReadingBytes = 31;
    // The widest popup text area, in pixels.
    static constexpr int MaxWidth = 250;

    struct Rect {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Rect&) const = default;
    };

    PopupList(std::string tip, std::string list);

    // The list's lines: the list without the character, split at LF, each trimmed.
    std::vector<std::string> Lines() const;
    // The reading of line n (from 1): the part before the first space, trimmed, at most 31
    // bytes; empty when the list has fewer lines.
    std::string ReadingOf(int n) const;
    // What a right click copies: every line, cut before the first space at byte 20 or later,
    // each followed by CR LF.
    std::string ClipboardText() const;
    // The window rectangle for the screen point (x, y), the line pitch F and the screen width;
    // `singleByteWidth` measures one single-byte character in the popup font.
    Rect Place(int x, int y, int lineHeight, int screenWidth,
               const std::function<int(char)>& singleByteWidth) const;

  private:
    std::string measured_; // the tip followed by the list without the character
    std::string entries_;  // the list without the character
};

} // namespace lumeqa::exports
