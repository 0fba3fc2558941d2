#include "XmlUnfitCharacters.h"

#include "Gb18030.h"

namespace lumeqa::exports {

std::size_t XmlUnfitCharacters::In(std::string_view gb) {
    // U+FFFE and U+FFFF in GB18030.
    constexpr std::string_view NonCharacterFffe = "\x84\x31\xA4\x38";
    constexpr std::string_view NonCharacterFfff = "\x84\x31\xA4\x39";
    std::size_t count = 0;
    for (std::size_t i = 0; i < gb.size();) {
        const std::size_t length = gb::CharLength(gb, i);
        const auto c = static_cast<unsigned char>(gb[i]);
        if (length == 1 && c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            ++count;
        else if (length == 4 &&
                 (gb.substr(i, 4) == NonCharacterFffe || gb.substr(i, 4) == NonCharacterFfff))
            ++count;
        i += length;
    }
    return count;
}

std::size_t XmlUnfitCharacters::In(const RubyUnits& units) {
    std::size_t count = 0;
    for (const RubyUnit& unit : units)
        count += In(unit.hanzi) + In(unit.pinyin) + In(unit.text);
    return count;
}

std::string XmlUnfitCharacters::Sentence(std::size_t count) {
    return "有" + std::to_string(count) +
           "个字符(控制字符、U+FFFE或U+FFFF)Word文档不能容纳, 没有导出!";
}

} // namespace lumeqa::exports
