#include "CharIndex.h"

#include "Gb18030.h"

namespace lumeqa {

void CharIndex::Build(std::string_view text) {
    first_.assign(65536, None);
    for (size_t p = 0; p < text.size(); p += gb::CharLength(text, p)) {
        unsigned char lead = static_cast<unsigned char>(text[p]);
        if (lead < 0x80 || p + 1 >= text.size())
            continue;
        uint32_t& slot =
            first_[(static_cast<size_t>(lead) << 8) | static_cast<unsigned char>(text[p + 1])];
        if (slot == None)
            slot = static_cast<uint32_t>(p);
    }
}

} // namespace lumeqa
