#include "WordKey.h"

#include "Gb18030.h"

#include <bit>
#include <cstring>

namespace lumeqa {

WordKey WordKey::Of(std::string_view word) {
    unsigned char bytes[MaxBytes] = {};
    size_t size = word.size() < MaxBytes ? word.size() : MaxBytes;
    std::memcpy(bytes, word.data(), size);
    bool plain = true; // only bytes with the high bit set: nothing to fold, no NUL
    for (size_t i = 0; i < size; ++i)
        plain &= gb::IsHigh(bytes[i]);
    if (!plain) {
        // A word ends at its first NUL, as a C string does.
        for (size_t i = 0; i < size; ++i) {
            if (bytes[i] == 0) {
                for (size_t k = i; k < size; ++k)
                    bytes[k] = 0;
                size = i;
                break;
            }
        }
        const std::string_view w(reinterpret_cast<const char*>(bytes), size);
        for (size_t i = 0; i < size; i += gb::CharLength(w, i)) {
            const unsigned char c = bytes[i];
            if (c >= 'A' && c <= 'Z')
                bytes[i] = static_cast<unsigned char>(c + 32);
        }
    }
    uint64_t hi;
    uint16_t lo;
    std::memcpy(&hi, bytes, sizeof hi);
    std::memcpy(&lo, bytes + 8, sizeof lo);
    WordKey key;
    if constexpr (std::endian::native == std::endian::little) {
        key.hi = __builtin_bswap64(hi);
        key.lo = __builtin_bswap16(lo);
    } else {
        key.hi = hi;
        key.lo = lo;
    }
    return key;
}

} // namespace lumeqa
