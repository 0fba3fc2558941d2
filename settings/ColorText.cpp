#include "ColorText.h"

namespace lumeqa::app {

namespace {

unsigned DigitValue(std::string_view text, size_t i) {
    if (i >= text.size())
        return 0;
    char c = text[i];
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    return 0;
}

std::uint8_t Pair(std::string_view text, size_t i) {
    return static_cast<std::uint8_t>(DigitValue(text, i) * 16 + DigitValue(text, i + 1));
}

} // namespace

platform::ColorRef ColorFromText(std::string_view text) {
    return platform::Rgb(Pair(text, 0), Pair(text, 2), Pair(text, 4));
}

std::string ColorToText(platform::ColorRef color) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t part :
         {platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color)}) {
        out.push_back(hex[part >> 4]);
        out.push_back(hex[part & 0x0F]);
    }
    return out;
}

} // namespace lumeqa::app
