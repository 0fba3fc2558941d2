#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumeqa {

// The modal particles (啦, 哟) with the light reading each takes at the end of a clause, from
// the list of one character a line followed by that reading ("啦la5"), indexed by character.
// Lines that do not begin with a double-byte character or give no reading are skipped; of two
// lines of one character the first counts.
class ModalParticleList {
  public:
    void Build(std::string_view list);
    // The listed reading of a double-byte character, trimmed; empty when it is not listed.
    std::string_view Reading(uint16_t code) const;
    template <typename Visit> void ForEachCharacter(Visit visit) const {
        for (const auto& entry : entries_)
            visit(entry.first);
    }

  private:
    std::vector<std::pair<uint16_t, std::string>> entries_; // by code
};

// The same answer found by reading the list's text line by line (the search the index answers).
std::string_view ModalParticleReadingLiteral(std::string_view list, std::string_view character);

// Whether a clause ends at `pos` of text: the end of the text, a line break, or a punctuation
// mark there (ASCII or full-width).
bool ClauseEndsAt(std::string_view text, size_t pos);

} // namespace lumeqa
