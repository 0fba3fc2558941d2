#include "PolyphoneRanges.h"

#include "Gb18030.h"

#include <vector>

namespace lumeqa::app {

std::vector<std::pair<int, int>> PolyphoneRanges(std::string_view text,
                                                 std::string_view polyphones) {
    std::vector<bool> wanted(65536, false);
    bool any = false;
    for (size_t i = 0; i + 2 <= polyphones.size(); i += 2) {
        const auto lead = static_cast<unsigned char>(polyphones[i]);
        const auto trail = static_cast<unsigned char>(polyphones[i + 1]);
        wanted[static_cast<size_t>(lead) << 8 | trail] = true;
        any = true;
    }
    std::vector<std::pair<int, int>> ranges;
    if (!any)
        return ranges;
    for (size_t i = 0; i < text.size();) {
        const size_t length = gb::CharLength(text, i);
        if (length == 2) {
            const auto lead = static_cast<unsigned char>(text[i]);
            const auto trail = static_cast<unsigned char>(text[i + 1]);
            if (wanted[static_cast<size_t>(lead) << 8 | trail]) {
                const int start = static_cast<int>(i);
                const int end = static_cast<int>(i + 2);
                if (!ranges.empty() && ranges.back().second == start)
                    ranges.back().second = end;
                else
                    ranges.emplace_back(start, end);
            }
        }
        i += length;
    }
    return ranges;
}

} // namespace lumeqa::app
