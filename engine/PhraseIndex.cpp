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

PhraseIndex::PhraseIndex() : bodies_(65536), has_(65536, false) {}

uint64_t PhraseIndex::Hash(uint16_t code, std::string_view window) {
    uint64_t w = 0;
    std::memcpy(&w, window.data(), window.size() < 8 ? window.size() : 8);
    uint64_t h = w ^ (static_cast<uint64_t>(code) << 32 | window.size()) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    h *= 0x94D049BB133111EBull;
    h ^= h >> 32;
    return h;
}

bool PhraseIndex::SameBytes(const Entry& e, std::string_view window) const {
    std::string_view body = bodies_[e.code];
    if (e.offset + window.size() <= body.size())
        return std::memcmp(body.data() + e.offset, window.data(), window.size()) == 0;
    CandidateText c{body};
    for (size_t i = 0; i < window.size(); ++i)
        if (c.at(e.offset + i) != static_cast<unsigned char>(window[i]))
            return false;
    return true;
}

void PhraseIndex::Insert(uint16_t code, std::string_view window, uint32_t offset) {
    uint64_t h = Hash(code, window);
    uint8_t tag = static_cast<uint8_t>((h >> 56) | 1);
    for (size_t i = h & mask_;; i = (i + 1) & mask_) {
        Entry& e = slots_[i];
        if (e.tag == 0) {
            e = Entry{offset, code, static_cast<uint8_t>(window.size()), tag};
            ++count_;
            return;
        }
        if (e.tag == tag && e.code == code && e.length == window.size() && SameBytes(e, window))
            return; // an earlier hit of the same window wins
    }
}

size_t PhraseIndex::Find(uint16_t code, std::string_view window) const {
    if (slots_.empty())
        return NotFound;
    uint64_t h = Hash(code, window);
    uint8_t tag = static_cast<uint8_t>((h >> 56) | 1);
    for (size_t i = h & mask_;; i = (i + 1) & mask_) {
        const Entry& e = slots_[i];
        if (e.tag == 0)
            return NotFound;
        if (e.tag == tag && e.code == code && e.length == window.size() && SameBytes(e, window))
            return e.offset;
    }
}

// Enumerates the counting hits of a candidate text in ascending order.
template <typename Visit> static void ForEachCountingHit(const CandidateText& c, Visit visit) {
    const size_t n = c.size();
    for (size_t a = 0; a < n; ++a) {
        if (a > 0 && !Clear(c.at(a - 1)))
            continue;
        for (size_t len = 4; len <= 8; len += 2) {
            if (a + len > n)
                break;
            bool blank = false;
            for (size_t i = 0; i < len && !blank; ++i) {
                unsigned char b = c.at(a + i);
                blank = b == ' ' || b == '\t';
            }
            if (blank)
                break; // longer windows from here hold the same blank
            if (Clear(c.at(a + len)))
                visit(a, len);
        }
    }
}

void PhraseIndex::IndexCandidate(uint16_t code) {
    CandidateText c{bodies_[code]};
    std::string buffer(c.body);
    buffer.push_back('\n');
    ForEachCountingHit(c, [&](size_t a, size_t len) {
        Insert(code, std::string_view(buffer).substr(a, len), static_cast<uint32_t>(a));
    });
}

void PhraseIndex::Build(const std::vector<std::pair<uint16_t, std::string_view>>& bodies) {
    std::fill(bodies_.begin(), bodies_.end(), std::string_view());
    std::fill(has_.begin(), has_.end(), false);
    // Size the table for the number of hits, at most half full.
    size_t hits = 0;
    for (const auto& [code, body] : bodies) {
        bodies_[code] = body;
        has_[code] = true;
        ForEachCountingHit(CandidateText{body}, [&](size_t, size_t) { ++hits; });
    }
    size_t capacity = 16;
    while (capacity < hits * 2)
        capacity <<= 1;
    slots_.assign(capacity, Entry{0, 0, 0, 0});
    mask_ = capacity - 1;
    count_ = 0;
    for (const auto& [code, body] : bodies)
        IndexCandidate(code);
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
    return slots_.size() * sizeof(Entry) + bodies_.size() * sizeof(std::string_view) +
           has_.size() / 8 + owned;
}

} // namespace lumeqa
