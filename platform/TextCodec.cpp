#include "TextCodec.h"

#include <cerrno>
#include <iconv.h>

namespace lumeqa::platform {

size_t DecodeUtf8(std::string_view s, size_t at, char32_t& cp) {
    const auto c = static_cast<unsigned char>(s[at]);
    size_t len = 0;
    if (c < 0x80) {
        cp = c;
        return 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07u;
    } else {
        return 0;
    }
    if (at + len > s.size())
        return 0;
    for (size_t k = 1; k < len; ++k) {
        const auto t = static_cast<unsigned char>(s[at + k]);
        if ((t & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (t & 0x3Fu);
    }
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

bool IsValidUtf8(std::string_view s) {
    char32_t cp = 0;
    for (size_t i = 0; i < s.size();) {
        const size_t len = DecodeUtf8(s, i, cp);
        if (len == 0)
            return false;
        i += len;
    }
    return true;
}

namespace {

// Converts with iconv; an unconvertible or invalid input sequence is replaced by `bad` (in the
// target encoding) and the input skips `skip` bytes.
std::string Convert(const char* to, const char* from, std::string_view in, std::string_view bad) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::string(in);
    std::string out;
    out.resize(in.size() * 2 + 16);
    char* inp = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    size_t used = 0;
    while (inLeft > 0) {
        char* outp = out.data() + used;
        size_t outLeft = out.size() - used;
        size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
        used = out.size() - outLeft;
        if (r != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
        } else {
            // EILSEQ or EINVAL: replace one byte and go on.
            if (out.size() - used < bad.size() + 8)
                out.resize(out.size() * 2);
            out.replace(used, bad.size(), bad);
            used += bad.size();
            ++inp;
            --inLeft;
        }
    }
    out.resize(used);
    iconv_close(cd);
    return out;
}

} // namespace

std::string Utf8ToGb18030(std::string_view utf8) {
    return Convert("GB18030", "UTF-8", utf8, "\x84\x31\xA4\x37"); // U+FFFD
}

std::string Gb18030ToUtf8(std::string_view gb) {
    return Convert("UTF-8", "GB18030", gb, "\xEF\xBF\xBD");
}

std::string ExternalToGb18030(std::string_view bytes) {
    if (IsValidUtf8(bytes)) {
        // A byte-order mark says how the file is written; it is not part of the text.
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
            bytes.remove_prefix(3);
        return Utf8ToGb18030(bytes);
    }
    return std::string(bytes);
}

} // namespace lumeqa::platform
