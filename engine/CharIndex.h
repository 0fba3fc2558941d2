#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lumeqa {

// For every double-byte character, the offset of its first whole-character occurrence in one
// text: the answer a linear whole-character search of that text would give.
class CharIndex {
  public:
    static constexpr uint32_t None = 0xFFFFFFFFu;

    void Build(std::string_view text);
    void Clear() { first_.clear(); }

    // Offset of the first occurrence of the two bytes (lead, trail), or None.
    uint32_t Find(unsigned char lead, unsigned char trail) const {
        if (first_.empty())
            return None;
        return first_[(static_cast<size_t>(lead) << 8) | trail];
    }

  private:
    std::vector<uint32_t> first_;
};

} // namespace lumeqa
