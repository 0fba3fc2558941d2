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

size_t BadUtf8Length(std::string_view s, size_t at) {
    const auto c = static_cast<unsigned char>(s[at]);
    const size_t announced = c >= 0xC0 && c <= 0xDF   ? 2
                             : c >= 0xE0 && c <= 0xEF ? 3
                             : c >= 0xF0 && c <= 0xF7 ? 4
                                                      : 1;
    size_t len = 1;
    while (len < announced && at + len < s.size() &&
           (static_cast<unsigned char>(s[at + len]) & 0xC0) == 0x80)
        ++len;
    return len;
}

namespace {

// One conversion descriptor of iconv for a whole text, fed piece by piece.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (Open())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Open() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Appends the conversion of `in` to `out`; an invalid or unconvertible input byte is
    // replaced by `bad` (in the target encoding) and skipped.
    void Append(std::string_view in, std::string_view bad, std::string& out) {
        if (!Open()) {
            out.append(in);
            return;
        }
        size_t used = out.size();
        out.resize(used + in.size() * 2 + 16);
        char* inp = const_cast<char*>(in.data());
        size_t inLeft = in.size();
        while (inLeft > 0) {
            char* outp = out.data() + used;
            size_t outLeft = out.size() - used;
            const size_t r = iconv(cd_, &inp, &inLeft, &outp, &outLeft);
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
        iconv(cd_, nullptr, nullptr, nullptr, nullptr); // back to the initial state
    }

  private:
    iconv_t cd_;
};

constexpr std::string_view Gb18030Replacement = "\x84\x31\xA4\x37"; // U+FFFD
constexpr std::string_view Utf8Replacement = "\xEF\xBF\xBD";

// What a text holds read as UTF-8.
struct Utf8Census {
    size_t multibyte = 0; // well-formed sequences of two to four bytes
    size_t bad = 0;       // bad sequences
};

Utf8Census CountUtf8(std::string_view s) {
    Utf8Census census;
    char32_t cp = 0;
    for (size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        if (const size_t len = DecodeUtf8(s, i, cp); len != 0) {
            ++census.multibyte;
            i += len;
        } else {
            ++census.bad;
            i += BadUtf8Length(s, i);
        }
    }
    return census;
}

// The bytes of a text that form no GB18030 character: 0x80, 0xFF, and a lead byte that
// neither a second byte (0x40 to 0x7E, 0x80 to 0xFE) nor a four-byte form (digit, lead, digit)
// follows.
size_t CountBadGb18030(std::string_view s) {
    auto at = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    size_t bad = 0;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = at(i);
        if (c < 0x80) {
            ++i;
        } else if (c == 0x80 || c == 0xFF) {
            ++bad;
            ++i;
        } else if (i + 1 < s.size() && ((at(i + 1) >= 0x40 && at(i + 1) <= 0x7E) ||
                                        (at(i + 1) >= 0x80 && at(i + 1) <= 0xFE))) {
            i += 2;
        } else if (i + 3 < s.size() && at(i + 1) >= 0x30 && at(i + 1) <= 0x39 &&
                   at(i + 2) >= 0x81 && at(i + 2) <= 0xFE && at(i + 3) >= 0x30 &&
                   at(i + 3) <= 0x39) {
            i += 4;
        } else {
            ++bad;
            ++i;
        }
    }
    return bad;
}

} // namespace

namespace {

// A text known to be well-formed UTF-8, converted in one go.
std::string ConvertWellFormedUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() + 16);
    Converter("GB18030", "UTF-8").Append(utf8, Gb18030Replacement, out);
    return out;
}

// A text with bad sequences: the well-formed runs between them are converted, each bad
// sequence becomes U+FFFD.
std::string ConvertRepairingUtf8(std::string_view utf8, DecodeProblems& problems) {
    Converter converter("GB18030", "UTF-8");
    std::string out;
    out.reserve(utf8.size() + 16);
    char32_t cp = 0;
    size_t run = 0; // start of the well-formed text not yet converted
    for (size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            ++i;
            continue;
        }
        if (const size_t len = DecodeUtf8(utf8, i, cp); len != 0) {
            i += len;
            continue;
        }
        if (problems.badSequences++ == 0)
            problems.firstBadOffset = i;
        converter.Append(utf8.substr(run, i - run), Gb18030Replacement, out);
        out.append(Gb18030Replacement);
        i += BadUtf8Length(utf8, i);
        run = i;
    }
    converter.Append(utf8.substr(run), Gb18030Replacement, out);
    return out;
}

TextEncoding EncodingOf(const Utf8Census& census, std::string_view bytes) {
    if (census.bad == 0 || census.multibyte >= 2 * census.bad)
        return TextEncoding::Utf8;
    return CountBadGb18030(bytes) < census.bad ? TextEncoding::Gb18030 : TextEncoding::Utf8;
}

} // namespace

std::string Utf8ToGb18030(std::string_view utf8, DecodeProblems& problems) {
    problems = DecodeProblems{};
    // Most text is well-formed: one check, then one conversion.
    if (IsValidUtf8(utf8))
        return ConvertWellFormedUtf8(utf8);
    return ConvertRepairingUtf8(utf8, problems);
}

std::string Utf8ToGb18030(std::string_view utf8) {
    DecodeProblems ignored;
    return Utf8ToGb18030(utf8, ignored);
}

std::string Gb18030ToUtf8(std::string_view gb) {
    std::string out;
    Converter("UTF-8", "GB18030").Append(gb, Utf8Replacement, out);
    return out;
}

TextEncoding GuessEncoding(std::string_view bytes) {
    return EncodingOf(CountUtf8(bytes), bytes);
}

std::string ExternalToGb18030(std::string_view bytes, DecodeProblems& problems) {
    problems = DecodeProblems{};
    const Utf8Census census = CountUtf8(bytes);
    if (EncodingOf(census, bytes) == TextEncoding::Gb18030)
        return std::string(bytes);
    // A byte-order mark says how the file is written; it is not part of the text.
    size_t mark = 0;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        mark = 3;
    if (census.bad == 0)
        return ConvertWellFormedUtf8(bytes.substr(mark));
    std::string text = ConvertRepairingUtf8(bytes.substr(mark), problems);
    problems.firstBadOffset += mark;
    return text;
}

std::string ExternalToGb18030(std::string_view bytes) {
    DecodeProblems ignored;
    return ExternalToGb18030(bytes, ignored);
}

} // namespace lumeqa::platform
