#include "ScrambledFile.h"

#include <cstring>

namespace lumeqa {

namespace scramble {

unsigned char KeyByte() {
    unsigned char k = static_cast<unsigned char>(ScrambleSeed & 0xFFu);
    for (const char* p = ScrambleKey; *p; ++p)
        k = static_cast<unsigned char>(k ^ (static_cast<unsigned char>(*p) | 0x80u));
    return k;
}

std::string Encode(const std::string& text) {
    const unsigned char k = KeyByte();
    const unsigned char body = static_cast<unsigned char>(k ^ (text.size() & 0xFFu));
    std::string out;
    out.resize(text.size() + 4);
    for (size_t i = 0; i < text.size(); ++i)
        out[i] = static_cast<char>(static_cast<unsigned char>(text[i]) ^ body);
    for (size_t i = 0; i < 4; ++i)
        out[text.size() + i] = static_cast<char>(static_cast<unsigned char>(FileMarker[i]) ^ k);
    return out;
}

bool Decode(const std::string& image, std::string& text) {
    if (image.size() < 4)
        return false;
    const unsigned char k = KeyByte();
    const size_t n = image.size() - 4;
    char trailer[5] = {};
    for (size_t i = 0; i < 4; ++i)
        trailer[i] = static_cast<char>(static_cast<unsigned char>(image[n + i]) ^ k);
    if (std::strcmp(trailer, FileMarker) != 0)
        return false;
    const unsigned char body = static_cast<unsigned char>(k ^ (n & 0xFFu));
    std::string out(n, '\0');
    size_t len = n;
    for (size_t i = 0; i < n; ++i) {
        out[i] = static_cast<char>(static_cast<unsigned char>(image[i]) ^ body);
        if (out[i] == '\0' && len == n)
            len = i;
    }
    // The text is taken as a NUL-terminated string.
    out.resize(len);
    text.swap(out);
    return true;
}

} // namespace scramble
} // namespace lumeqa
