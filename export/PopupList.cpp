#include "PopupList.h"
#include "Gb18030.h"

#include <algorithm>

namespace lumeqa::exports {

namespace {

std::string Trimmed(std::string_view s) {
    return std::string(gb::Trim(s));
}

std::vector<std::string_view> SplitAtLineFeed(std::string_view s) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = s.find('\n', start);
        parts.push_back(s.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return parts;
}

} // namespace

PopupList::PopupList(std::string tip, std::string list)
    : entries_(list.size() > 2 ? list.substr(2) : std::string()) {
    measured_ = std::move(tip) + entries_;
}

std::vector<std::string> PopupList::Lines() const {
    std::vector<std::string> lines;
    for (std::string_view part : SplitAtLineFeed(entries_))
        lines.push_back(Trimmed(part));
    return lines;
}

std::string PopupList::ReadingOf(int n) const {
    const std::vector<std::string> lines = Lines();
    if (n < 1 || n > static_cast<int>(lines.size()))
        return std::string();
    const std::string& line = lines[static_cast<size_t>(n) - 1];
    std::string reading = Trimmed(std::string_view(line).substr(0, line.find(' ')));
    if (reading.size() > MaxReadingBytes)
        reading.resize(MaxReadingBytes);
    return reading;
}

std::string PopupList::ClipboardText() const {
    std::string text;
    for (std::string line : Lines()) {
        const size_t space = line.find(' ', 20);
        if (space != std::string::npos)
            line.resize(space);
        text += line;
        text += "\r\n";
    }
    return text;
}

PopupList::Rect PopupList::Place(int x, int y, int lineHeight, int screenWidth,
                                 const std::function<int(char)>& singleByteWidth) const {
    const int f = lineHeight;
    int widest = 0;
    int breaks = 0;
    for (std::string_view line : SplitAtLineFeed(measured_)) {
        int width = 0;
        for (size_t i = 0; i < line.size();) {
            const auto byte = static_cast<unsigned char>(line[i]);
            if (byte >= 0x80 && i + 1 < line.size()) {
                width += f + 2;
                i += 2;
            } else {
                width += singleByteWidth(line[i]) + 2;
                ++i;
            }
        }
        widest = std::max(widest, width);
    }
    breaks = static_cast<int>(std::count(measured_.begin(), measured_.end(), '\n'));
    int w = std::min(widest + 10, MaxWidth);
    const int h = f + 10 + f * breaks;
    if (x + w - 3 > screenWidth)
        x = screenWidth - w + 3;
    if (x - 10 < 0) {
        x = 10;
        if (w + 7 > screenWidth)
            w = screenWidth - 13;
    }
    if (y - h - 10 < 0)
        y = y + f + h + 10;
    return Rect{x - 10, y - h - 10, w + 8, h};
}

} // namespace lumeqa::exports
