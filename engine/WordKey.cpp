#include "WordKey.h"

#include "Gb18030.h"

namespace lumeqa {

WordKey WordKey::Of(std::string_view word) {
    unsigned char bytes[MaxBytes] = {};
    size_t size = word.size() < MaxBytes ? word.size() : MaxBytes;
    bool plain = true; // only bytes with the high bit set: nothing to fold, no NUL
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<unsigned char>(word[i]);
        plain = plain && gb::IsHigh(bytes[i]);
    }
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
    WordKey key;
    for (size_t i = 0; i < 8; ++i)
        key.hi = (key.hi << 8) | bytes[i];
    key.lo = static_cast<uint16_t>((bytes[8] << 8) | bytes[9]);
    return key;
}

} // namespace lumeqa
