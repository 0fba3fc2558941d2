#pragma once

#include "WordKey.h"

#include <cstdint>
#include <vector>

namespace lumeqa {

// A hash set of word keys (open addressing, linear probing), so that a word is found in
// constant time however long its list is. A bit filter small enough to stay in the processor's
// cache answers most lookups of words that are not listed before the table is touched.
class WordIndex {
  public:
    void Build(const std::vector<WordKey>& keys);
    void Clear();
    bool Contains(const WordKey& key) const;
    // Asks the processor to fetch what a lookup of the key will read.
    void Prefetch(const WordKey& key) const;
    size_t MemoryBytes() const;

  private:
    static constexpr uint64_t Empty = ~uint64_t{0};
    size_t Slot(const WordKey& key) const;
    // The two filter bits of a key and the filter word that holds them.
    uint64_t FilterMask(const WordKey& key, size_t& word) const;

    std::vector<uint64_t> hi_;
    std::vector<uint16_t> lo_; // empty when no key uses bytes 8 and 9
    uint64_t mask_ = 0;
    int shift_ = 64;
    std::vector<uint64_t> filter_; // two bits set per listed key, about 8 bits per key
    int filterShift_ = 64;
    // Keys whose first eight bytes equal the empty marker (only in damaged lists).
    std::vector<WordKey> marked_;
};

} // namespace lumeqa
