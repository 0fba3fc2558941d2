#include "WordIndex.h"

#include <algorithm>

namespace lumeqa {

size_t WordIndex::Slot(const WordKey& key) const {
    const uint64_t mixed =
        (key.hi ^ (uint64_t{key.lo} * 0xC2B2AE3D27D4EB4Full)) * 0x9E3779B97F4A7C15ull;
    return shift_ >= 64 ? 0 : static_cast<size_t>(mixed >> shift_);
}

uint64_t WordIndex::FilterMask(const WordKey& key, size_t& word) const {
    const uint64_t mixed =
        ((key.hi >> 29 | key.hi << 35) ^ uint64_t{key.lo}) * 0xD6E8FEB86659FD93ull;
    // The top bits choose a 64-bit word of the filter, twelve bits below them two bits in it.
    word = filterShift_ >= 64 ? 0 : static_cast<size_t>(mixed >> filterShift_);
    return uint64_t{1} << ((mixed >> 20) & 63) | uint64_t{1} << ((mixed >> 26) & 63);
}

void WordIndex::Clear() {
    hi_.clear();
    lo_.clear();
    marked_.clear();
    filter_.clear();
    mask_ = 0;
    shift_ = 64;
    filterShift_ = 64;
}

void WordIndex::Build(const std::vector<WordKey>& keys) {
    Clear();
    if (keys.empty())
        return;
    int bits = 4;
    while ((size_t{1} << bits) < keys.size() + keys.size() / 2)
        ++bits;
    const size_t size = size_t{1} << bits;
    mask_ = size - 1;
    shift_ = 64 - bits;
    hi_.assign(size, Empty);
    int filterWords = 0; // 8 bits of filter per key
    while ((size_t{64} << filterWords) < 8 * keys.size())
        ++filterWords;
    filterShift_ = 64 - filterWords;
    filter_.assign(size_t{1} << filterWords, 0);
    const bool wide = std::any_of(keys.begin(), keys.end(), [](const WordKey& k) { return k.lo; });
    if (wide)
        lo_.assign(size, 0);
    for (const WordKey& key : keys) {
        size_t word;
        const uint64_t mask = FilterMask(key, word);
        filter_[word] |= mask;
        if (key.hi == Empty) {
            marked_.push_back(key);
            continue;
        }
        size_t s = Slot(key);
        while (hi_[s] != Empty && !(hi_[s] == key.hi && (lo_.empty() || lo_[s] == key.lo)))
            s = (s + 1) & mask_;
        hi_[s] = key.hi;
        if (!lo_.empty())
            lo_[s] = key.lo;
    }
}

bool WordIndex::Contains(const WordKey& key) const {
    if (hi_.empty())
        return false;
    size_t word;
    const uint64_t mask = FilterMask(key, word);
    if ((filter_[word] & mask) != mask)
        return false;
    if (key.hi == Empty)
        return std::find(marked_.begin(), marked_.end(), key) != marked_.end();
    if (lo_.empty() && key.lo != 0)
        return false;
    for (size_t s = Slot(key); hi_[s] != Empty; s = (s + 1) & mask_)
        if (hi_[s] == key.hi && (lo_.empty() || lo_[s] == key.lo))
            return true;
    return false;
}

void WordIndex::Prefetch(const WordKey& key) const {
    if (hi_.empty())
        return;
    size_t word;
    FilterMask(key, word);
    __builtin_prefetch(&filter_[word]);
    __builtin_prefetch(&hi_[Slot(key)]);
}

size_t WordIndex::MemoryBytes() const {
    return hi_.size() * sizeof(uint64_t) + lo_.size() * sizeof(uint16_t) +
           filter_.size() * sizeof(uint64_t) + marked_.size() * sizeof(WordKey);
}

} // namespace lumeqa
