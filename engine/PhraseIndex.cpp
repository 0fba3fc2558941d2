#include "PhraseIndex.h"

#include <cstring>

namespace lumeqa {

static bool Clear(unsigned char c) {
    return c < 0x80;
}

size_t FindCountingHitLiteral(const CandidateText& c, std::string_view window) {
    std::string text(c.body);
    text.push_back('\n');
    size_t from = 0;
    while (true) {
        size_t a = text.find(window, from);
        if (a == std::string::npos)
            return PhraseIndex::NotFound;
        bool before = a == 0 || Clear(static_cast<unsigned char>(text[a - 1]));
        bool after = Clear(c.at(a + window.size()));
        if (before && after)
            return a;
        from = a + 1;
    }
}

namespace {

constexpr uint64_t LowBytes = 0x0101010101010101ull;
constexpr uint64_t HighBits = 0x8080808080808080ull;

uint64_t LengthMask(size_t length) {
    return length >= 8 ? ~0ull : ((1ull << (8 * length)) - 1);
}

// Loads up to eight bytes (little-endian) from p; bytes past `length` are zero.
uint64_t Load(const char* p, size_t length) {
    uint64_t v = 0;
    std::memcpy(&v, p, length);
    return v;
}

// True when one of the first `length` bytes of v equals b.
bool HasByte(uint64_t v, unsigned char b, size_t length) {
    uint64_t x = v ^ (LowBytes * b);
    uint64_t found = (x - LowBytes) & ~x & HighBits;
    return (found & LengthMask(length)) != 0;
}

// Calls visit(a, length) for each counting hit of the candidate text, in ascending order.
template <typename Visit> void ForEachCountingHit(const CandidateText& c, Visit visit) {
    const size_t n = c.size();
    for (size_t a = 0; a < n; ++a) {
        if (a > 0 && !Clear(c.at(a - 1)))
            continue;
        for (size_t len = 4; len <= 8; len += 2) {
            if (a + len > n)
                break;
            bool blank = false, high = false;
            for (size_t i = 0; i < len; ++i) {
                unsigned char b = c.at(a + i);
                blank = blank || b == ' ' || b == '\t';
                high = high || b >= 0x80;
            }
            if (blank)
                break; // longer windows from here hold the same blank
            // A lookup's window always holds the looked-up character, so windows of ASCII
            // bytes alone are never asked for.
            if (high && Clear(c.at(a + len)))
                visit(a, len);
        }
    }
}

} // namespace

PhraseIndex::PhraseIndex() : slotOf_(65536, 0) {}

uint64_t PhraseIndex::Hash(uint64_t bytes, size_t length) {
    uint64_t h = (bytes ^ (static_cast<uint64_t>(length) << 59)) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return h;
}

bool PhraseIndex::SameBytes(const CodeInfo& info, const Entry& e, uint64_t bytes,
                            size_t length) const {
    if (e.offset + length <= info.bodyLength)
        return Load(info.body + e.offset, length) == bytes;
    CandidateText c{std::string_view(info.body, info.bodyLength)};
    for (size_t i = 0; i < length; ++i)
        if (c.at(e.offset + i) != static_cast<unsigned char>(bytes >> (8 * i)))
            return false;
    return true;
}

WindowHit PhraseIndex::Probe(const CodeInfo& info, uint64_t bytes, size_t length) const {
    uint64_t h = Hash(bytes, length);
    uint16_t tag = static_cast<uint16_t>((h >> 48) | 1);
    for (size_t i = h & info.mask;; i = (i + 1) & info.mask) {
        const Entry& e = slots_[info.base + i];
        if (e.tag == 0)
            return {};
        if (e.tag == tag && e.length == length && SameBytes(info, e, bytes, length))
            return {e.offset, length, e.lineStart};
    }
}

WindowHit PhraseIndex::Find(uint16_t code, std::string_view window) const {
    if (!Has(code) || window.size() < 4 || window.size() > 8 || (window.size() & 1))
        return {};
    return Probe(Info(code), Load(window.data(), window.size()), window.size());
}

uint64_t PhraseIndex::PairHash(uint32_t fourBytes, bool left) {
    uint64_t h = (static_cast<uint64_t>(fourBytes) | static_cast<uint64_t>(left) << 32) *
                 0x9E3779B97F4A7C15ull;
    return h >> 32;
}

void PhraseIndex::AddPair(CodeInfo& info, uint32_t fourBytes, bool left) {
    uint64_t h = PairHash(fourBytes, left) & info.pairMask;
    uint64_t* words =
        info.pairMask < 64 * InlineWords ? info.inlineBits : pairBits_.data() + info.pairBase;
    words[h >> 6] |= 1ull << (h & 63);
}

bool PhraseIndex::MayHavePair(const CodeInfo& info, uint32_t fourBytes, bool left) const {
    uint64_t h = PairHash(fourBytes, left) & info.pairMask;
    return (PairWords(info)[h >> 6] >> (h & 63)) & 1;
}

WindowHit PhraseIndex::FindAround(uint16_t code, std::string_view text, size_t pos) const {
    if (!Has(code))
        return {};
    const CodeInfo& info = Info(code);
    const bool leftOk =
        pos >= 2 && pos + 2 <= text.size() &&
        MayHavePair(info, static_cast<uint32_t>(Load(text.data() + pos - 2, 4)), true);
    const bool rightOk =
        pos + 4 <= text.size() &&
        MayHavePair(info, static_cast<uint32_t>(Load(text.data() + pos, 4)), false);
    if (!leftOk && !rightOk)
        return {};
    static constexpr size_t Lengths[] = {8, 6, 4};
    for (size_t len : Lengths) {
        for (size_t back = len - 2;; back -= 2) {
            // A window that reaches left of the character holds its left pair, one that reaches
            // right of it its right pair.
            const bool possible = (back < 2 || leftOk) && (back + 4 > len || rightOk);
            if (possible && back <= pos && pos - back + len <= text.size()) {
                uint64_t w = Load(text.data() + pos - back, len);
                if (!HasByte(w, ' ', len) && !HasByte(w, '\t', len)) {
                    WindowHit hit = Probe(info, w, len);
                    if (hit.offset != NotFound)
                        return hit;
                }
            }
            if (back == 0)
                break;
        }
    }
    return {};
}

void PhraseIndex::Build(const std::vector<std::pair<uint16_t, std::string_view>>& bodies) {
    std::fill(slotOf_.begin(), slotOf_.end(), 0);
    infos_.assign(bodies.size(), CodeInfo{});
    struct Hit {
        uint32_t offset, lineStart;
        uint8_t length;
    };
    // First pass: the hits of every character, to size the tables.
    std::vector<std::vector<Hit>> hits(bodies.size());
    size_t total = 0;
    for (size_t k = 0; k < bodies.size(); ++k) {
        CandidateText c{bodies[k].second};
        uint32_t lineStart = WindowHit::NoLine;
        size_t scanned = 0;
        ForEachCountingHit(c, [&](size_t a, size_t len) {
            for (; scanned < a; ++scanned)
                if (c.at(scanned) == '\n')
                    lineStart = static_cast<uint32_t>(scanned + 1);
            hits[k].push_back({static_cast<uint32_t>(a), lineStart, static_cast<uint8_t>(len)});
        });
        size_t capacity = 4;
        while (capacity < hits[k].size() * 2)
            capacity <<= 1;
        total += capacity;
    }
    slots_.assign(total, Entry{0, 0, 0, 0, 0});

    pairBits_.clear();
    count_ = 0;
    uint32_t base = 0;
    for (size_t k = 0; k < bodies.size(); ++k) {
        const auto& [code, body] = bodies[k];
        size_t capacity = 4;
        while (capacity < hits[k].size() * 2)
            capacity <<= 1;
        slotOf_[code] = static_cast<uint32_t>(k + 1);
        CodeInfo& info = infos_[k];
        info.body = body.data();
        info.bodyLength = static_cast<uint32_t>(body.size());
        info.base = base;
        info.mask = static_cast<uint32_t>(capacity - 1);
        base += static_cast<uint32_t>(capacity);
        CandidateText c{body};
        for (const Hit& hit : hits[k]) {
            uint64_t bytes = 0;
            for (size_t i = 0; i < hit.length; ++i)
                bytes |= static_cast<uint64_t>(c.at(hit.offset + i)) << (8 * i);
            uint64_t h = Hash(bytes, hit.length);
            uint16_t tag = static_cast<uint16_t>((h >> 48) | 1);
            for (size_t i = h & info.mask;; i = (i + 1) & info.mask) {
                Entry& e = slots_[info.base + i];
                if (e.tag == 0) {
                    e = Entry{hit.offset, hit.lineStart, tag, hit.length, 0};
                    ++count_;
                    break;
                }
                if (e.tag == tag && e.length == hit.length && SameBytes(info, e, bytes, hit.length))
                    break; // an earlier hit of the same window wins
            }
        }

        // The pair filter: about sixteen bits for each occurrence of the character.
        std::string full(body);
        full.push_back('\n');
        const char bytesOfCode[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
        const std::string_view self(bytesOfCode, 2);
        std::vector<size_t> occurrences;
        for (size_t q = full.find(self); q != std::string::npos; q = full.find(self, q + 1))
            occurrences.push_back(q);
        size_t bits = 64;
        while (bits < occurrences.size() * 32)
            bits <<= 1;
        info.pairMask = static_cast<uint32_t>(bits - 1);
        if (bits > 64 * InlineWords) {
            info.pairBase = static_cast<uint32_t>(pairBits_.size());
            pairBits_.resize(pairBits_.size() + bits / 64, 0);
        }
        auto four = [&](size_t from) {
            uint32_t v = 0;
            for (size_t i = 0; i < 4; ++i)
                v |= static_cast<uint32_t>(c.at(from + i)) << (8 * i);
            return v;
        };
        for (size_t q : occurrences) {
            if (q >= 2)
                AddPair(info, four(q - 2), true);
            if (q + 4 <= c.size())
                AddPair(info, four(q), false);
        }
    }
}

void PhraseIndex::BuildOwned(std::vector<std::pair<uint16_t, std::string>> bodies) {
    owned_.clear();
    owned_.reserve(bodies.size());
    std::vector<std::pair<uint16_t, std::string_view>> views;
    views.reserve(bodies.size());
    for (auto& [code, body] : bodies) {
        owned_.push_back(std::move(body));
        views.emplace_back(code, owned_.back());
    }
    Build(views);
}

size_t PhraseIndex::MemoryBytes() const {
    size_t owned = 0;
    for (const std::string& s : owned_)
        owned += s.capacity();
    return slots_.size() * sizeof(Entry) + slotOf_.size() * sizeof(uint32_t) +
           infos_.size() * sizeof(CodeInfo) + pairBits_.size() * sizeof(uint64_t) + owned;
}

} // namespace lumeqa
