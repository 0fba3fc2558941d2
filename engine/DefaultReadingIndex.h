#pragma once

#include "CharIndex.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace lumeqa {

// For every double-byte character of a reading table, its default reading trimmed (the text
// after its first occurrence up to the next line feed), as a number that equal readings
// share: a pass finishes each distinct reading once, however many characters have it.
class DefaultReadingIndex {
  public:
    static constexpr uint32_t None = 0xFFFFFFFFu;

    // The table must stay alive and unchanged while the index is used; `index` is its
    // CharIndex.
    void Build(std::string_view table, const CharIndex& index);

    // The number of a character's reading; None when it has no line or no line feed follows.
    uint32_t Number(uint16_t code) const { return numbers_.empty() ? None : numbers_[code]; }
    std::string_view Reading(uint32_t number) const { return readings_[number]; }
    size_t Count() const { return readings_.size(); }
    size_t MemoryBytes() const {
        return numbers_.size() * sizeof(uint32_t) + readings_.size() * sizeof(std::string_view);
    }

  private:
    std::vector<uint32_t> numbers_;
    std::vector<std::string_view> readings_;
};

} // namespace lumeqa
