#include "ModalParticles.h"

#include "Gb18030.h"
#include "PhraseIndex.h"

#include <algorithm>

namespace lumeqa {

namespace {

// Calls visit(character, reading) for every usable line of the list, in order; stops when
// visit returns true.
template <typename Visit> void ForEachEntry(std::string_view list, Visit visit) {
    size_t start = 0;
    while (start < list.size()) {
        size_t lf = list.find('\n', start);
        size_t end = lf == std::string_view::npos ? list.size() : lf;
        std::string_view line = gb::Trim(list.substr(start, end - start));
        start = end + 1;
        if (line.size() < 3 || !gb::IsHigh(static_cast<unsigned char>(line[0])) ||
            gb::CharLength(line, 0) != 2)
            continue;
        std::string_view reading = gb::Trim(line.substr(2));
        if (!reading.empty() && visit(line.substr(0, 2), reading))
            return;
    }
}

// The punctuation marks of the full-width rows: 、。 and the marks from the dash to 】 (—～‖…,
// the quotes and brackets) of row A1, and the full-width forms of the ASCII marks in row A3.
bool FullWidthPunctuation(unsigned char lead, unsigned char trail) {
    if (lead == 0xA1)
        return trail == 0xA2 || trail == 0xA3 || (trail >= 0xAA && trail <= 0xBF);
    if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
        const unsigned char ascii = static_cast<unsigned char>(trail - 0x80);
        return !(ascii >= '0' && ascii <= '9') && !(ascii >= 'A' && ascii <= 'Z') &&
               !(ascii >= 'a' && ascii <= 'z');
    }
    return false;
}

} // namespace

void ModalParticleList::Build(std::string_view list) {
    entries_.clear();
    ForEachEntry(list, [&](std::string_view character, std::string_view reading) {
        const uint16_t code = CharCode(character);
        if (std::none_of(entries_.begin(), entries_.end(),
                         [&](const auto& entry) { return entry.first == code; }))
            entries_.emplace_back(code, std::string(reading));
        return false;
    });
    std::sort(entries_.begin(), entries_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
}

std::string_view ModalParticleList::Reading(uint16_t code) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), code,
                               [](const auto& entry, uint16_t c) { return entry.first < c; });
    return it != entries_.end() && it->first == code ? std::string_view(it->second)
                                                     : std::string_view();
}

std::string_view ModalParticleReadingLiteral(std::string_view list, std::string_view character) {
    std::string_view found;
    ForEachEntry(list, [&](std::string_view listed, std::string_view reading) {
        if (listed != character)
            return false;
        found = reading;
        return true;
    });
    return found;
}

bool ClauseEndsAt(std::string_view text, size_t pos) {
    if (pos >= text.size())
        return true;
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    if (c == '\n' || c == '\r')
        return true;
    if (c < 0x80)
        return c > ' ' && c < 0x7F && !(c >= '0' && c <= '9') && !(c >= 'A' && c <= 'Z') &&
               !(c >= 'a' && c <= 'z');
    return pos + 1 < text.size() && gb::CharLength(text, pos) == 2 &&
           FullWidthPunctuation(c, static_cast<unsigned char>(text[pos + 1]));
}

} // namespace lumeqa
