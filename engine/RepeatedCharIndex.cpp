#include "RepeatedCharIndex.h"

#include "Gb18030.h"

namespace lumeqa {

void RepeatedCharIndex::Build(std::string_view text) {
    count_.assign(65536, 0);
    // Every character boundary where two bytes start with a lead byte is an occurrence of
    // those two bytes, as a whole-character search finds them.
    for (size_t p = 0; p < text.size(); p += gb::CharLength(text, p)) {
        const unsigned char lead = static_cast<unsigned char>(text[p]);
        if (lead < 0x80 || p + 1 >= text.size())
            continue;
        uint8_t& n =
            count_[(static_cast<size_t>(lead) << 8) | static_cast<unsigned char>(text[p + 1])];
        if (n < 2)
            ++n;
    }
}

} // namespace lumeqa
