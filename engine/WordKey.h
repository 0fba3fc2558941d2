#pragma once

#include <cstdint>
#include <string_view>

namespace lumeqa {

// A segmentation word (at most ten bytes) in the form both lookups compare: ASCII letters that
// stand as characters of their own folded to lower case, every byte after the first NUL zero,
// packed big-endian so that comparing keys compares the words byte by byte.
struct WordKey {
    uint64_t hi = 0; // bytes 0 to 7
    uint16_t lo = 0; // bytes 8 and 9

    static constexpr size_t MaxBytes = 10;

    // The key of the first `size` bytes of word (size at most MaxBytes).
    static WordKey Of(std::string_view word);

    friend bool operator==(const WordKey& a, const WordKey& b) {
        return a.hi == b.hi && a.lo == b.lo;
    }
    friend bool operator<(const WordKey& a, const WordKey& b) {
        return a.hi < b.hi || (a.hi == b.hi && a.lo < b.lo);
    }
};

} // namespace lumeqa
