#pragma once

#include "PhraseIndex.h"

#include <string>
#include <string_view>

namespace lumeqa {

// Searches the windows around the character at `pos` in the order a phrase match tries them
// (longer windows first, and among equal lengths the one that starts furthest left). `find`
// answers one window: the offset of its first counting hit or NotFound.
template <typename Find> WindowHit SearchWindows(std::string_view text, size_t pos, Find find) {
    static constexpr int Lengths[] = {8, 6, 4};
    for (int len : Lengths) {
        for (int back = len - 2; back >= 0; back -= 2) {
            long start = static_cast<long>(pos) - back;
            if (start < 0 || static_cast<size_t>(start) + static_cast<size_t>(len) > text.size())
                continue;
            std::string_view w = text.substr(static_cast<size_t>(start), static_cast<size_t>(len));
            if (w.find_first_of(" \t") != std::string_view::npos)
                continue;
            size_t a = find(w);
            if (a != PhraseIndex::NotFound)
                return {a, static_cast<size_t>(len), WindowHit::NoLine, WindowHit::NoLine,
                        static_cast<size_t>(back)};
        }
    }
    return {};
}

// The reading written right after a matched phrase (a doubled character's): the ASCII letters
// and digits that follow the hit, appended to next.
void AppendReadingAfterHit(const CandidateText& c, const WindowHit& hit, std::string& next);

// The reading of the line that holds a hit, and with reduplication the reading written right
// after the matched phrase. False when the hit has no line feed before it or its line no space.
// The line start is found by searching back unless the hit already carries it.
bool ReadingOfHit(const CandidateText& c, const WindowHit& hit, bool reduplicated,
                  std::string& reading, std::string& next);

// The candidate text of a character in an Orvena phrase table: all its records, in order.
std::string OrvenaCandidateBody(std::string_view table, std::string_view character);

} // namespace lumeqa
