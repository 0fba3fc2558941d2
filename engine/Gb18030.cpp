#include "Gb18030.h"

namespace lumeqa::gb {

size_t FindWholeChar(std::string_view hay, std::string_view needle, size_t from) {
    if (needle.empty())
        return from <= hay.size() ? from : std::string_view::npos;
    size_t boundary = from; // a known character boundary at or before the candidate
    size_t start = from;
    while (true) {
        size_t cand = hay.find(needle, start);
        if (cand == std::string_view::npos)
            return cand;
        while (boundary < cand)
            boundary += CharLength(hay, boundary);
        if (boundary == cand)
            return cand;
        start = cand + 1;
    }
}

void ReplaceAllWholeChar(std::string& s, std::string_view from, std::string_view to) {
    if (from.empty())
        return;
    size_t pos = FindWholeChar(s, from, 0);
    if (pos == std::string::npos)
        return;
    std::string out;
    out.reserve(s.size());
    size_t done = 0;
    while (pos != std::string::npos) {
        out.append(s, done, pos - done);
        out.append(to);
        done = pos + from.size();
        pos = FindWholeChar(s, from, done);
    }
    out.append(s, done, std::string::npos);
    s.swap(out);
}

void ToUpperAscii(std::string& s) {
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 'a' && c <= 'z')
            s[i] = static_cast<char>(c - 32);
        i += CharLength(s, i);
    }
}

void ToLowerAscii(std::string& s) {
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 'A' && c <= 'Z')
            s[i] = static_cast<char>(c + 32);
        i += CharLength(s, i);
    }
}

static unsigned char Fold(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? c + 32 : c;
}

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size();) {
        size_t n = CharLength(a, i);
        if (n == 1) {
            if (Fold(static_cast<unsigned char>(a[i])) != Fold(static_cast<unsigned char>(b[i])))
                return false;
        } else if (a.compare(i, n, b.substr(i, n)) != 0) {
            return false;
        }
        i += n;
    }
    return true;
}

std::string_view Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && IsSpace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && IsSpace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

void TrimInPlace(std::string& s) {
    std::string_view t = Trim(s);
    if (t.size() == s.size())
        return;
    s = std::string(t);
}

} // namespace lumeqa::gb
