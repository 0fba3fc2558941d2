#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace lumeqa {

// For every double-byte character, whether it occurs more than once (whole-character
// occurrences) in one text: the answer a whole-character search after its first occurrence
// would give.
class RepeatedCharIndex {
  public:
    void Build(std::string_view text);
    void Clear() { count_.clear(); }

    bool Repeated(unsigned char lead, unsigned char trail) const {
        return !count_.empty() && count_[(static_cast<size_t>(lead) << 8) | trail] > 1;
    }

  private:
    std::vector<uint8_t> count_; // occurrences, saturating at 2
};

} // namespace lumeqa
