#include "PhraseIndex.h"

#include <algorithm>
#include <cstring>
#include <tuple>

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

// Loads up to eight bytes (little-endian) from p; bytes past `length` are zero.
uint64_t Load(const char* p, size_t length) {
    uint64_t v = 0;
    std::memcpy(&v, p, length);
    return v;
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

uint32_t PhraseIndex::GroupHash(uint32_t pair, bool left) {
    uint64_t h =
        (static_cast<uint64_t>(pair) | static_cast<uint64_t>(left) << 32) * 0x9E3779B97F4A7C15ull;
    return static_cast<uint32_t>(h >> 32);
}

const PhraseIndex::Group* PhraseIndex::FindGroup(const CodeInfo& info, uint32_t pair,
                                                 bool left) const {
    for (uint32_t i = GroupHash(pair, left) & info.groupMask;; i = (i + 1) & info.groupMask) {
        const Group& g = groups_[info.groupBase + i];
        if (g.countAndSide == 0)
            return nullptr;
        if (g.pair == pair && (g.countAndSide & 1u) == static_cast<uint32_t>(left))
            return &g;
    }
}

WindowHit PhraseIndex::FindAround(uint16_t code, std::string_view text, size_t pos) const {
    if (!Has(code))
        return {};
    const CodeInfo& info = Info(code);
    const Group* groups[2] = {nullptr, nullptr};
    if (pos >= 2 && pos + 2 <= text.size())
        groups[0] = FindGroup(info, static_cast<uint32_t>(Load(text.data() + pos - 2, 4)), true);
    if (pos + 4 <= text.size())
        groups[1] = FindGroup(info, static_cast<uint32_t>(Load(text.data() + pos, 4)), false);
    // The order of the search: longer windows first, then the one starting furthest left.
    const Entry* best = nullptr;
    int bestRank = -1;
    for (const Group* g : groups) {
        if (!g)
            continue;
        const Entry* e = entries_.data() + g->first;
        for (const Entry* end = e + (g->countAndSide >> 1); e != end; ++e) {
            const int rank = e->length * 16 + e->back;
            if (rank <= bestRank || e->back > pos || pos - e->back + e->length > text.size())
                continue;
            const char* w = text.data() + pos - e->back;
            bool same;
            if (e->offset + e->length <= info.bodyLength) {
                same = std::memcmp(info.body + e->offset, w, e->length) == 0;
            } else {
                CandidateText c{std::string_view(info.body, info.bodyLength)};
                same = true;
                for (size_t i = 0; i < e->length && same; ++i)
                    same = c.at(e->offset + i) == static_cast<unsigned char>(w[i]);
            }
            if (same) {
                best = e;
                bestRank = rank;
            }
        }
    }
    if (!best)
        return {};
    return {best->offset, best->length, best->lineStart};
}

void PhraseIndex::Build(const std::vector<std::pair<uint16_t, std::string_view>>& bodies) {
    std::fill(slotOf_.begin(), slotOf_.end(), 0);
    infos_.assign(bodies.size(), CodeInfo{});
    groups_.clear();
    entries_.clear();

    struct Item {
        uint32_t pair;
        bool left;
        uint64_t bytes; // the window, for telling equal windows apart
        Entry entry;
    };
    std::vector<Item> items;
    for (size_t k = 0; k < bodies.size(); ++k) {
        const auto& [code, body] = bodies[k];
        CandidateText c{body};
        const unsigned char lead = static_cast<unsigned char>(code >> 8);
        const unsigned char trail = static_cast<unsigned char>(code & 0xFF);

        items.clear();
        uint32_t lineStart = WindowHit::NoLine;
        size_t scanned = 0;
        ForEachCountingHit(c, [&](size_t a, size_t len) {
            for (; scanned < a; ++scanned)
                if (c.at(scanned) == '\n')
                    lineStart = static_cast<uint32_t>(scanned + 1);
            uint64_t bytes = 0;
            for (size_t i = 0; i < len; ++i)
                bytes |= static_cast<uint64_t>(c.at(a + i)) << (8 * i);
            for (size_t back = 0; back + 2 <= len; back += 2) {
                if (c.at(a + back) != lead || c.at(a + back + 1) != trail)
                    continue;
                const bool left = back >= 2;
                const size_t from = left ? back - 2 : 0;
                uint32_t pair = static_cast<uint32_t>(bytes >> (8 * from));
                items.push_back({pair, left, bytes,
                                 Entry{static_cast<uint32_t>(a), lineStart,
                                       static_cast<uint8_t>(len), static_cast<uint8_t>(back), 0}});
            }
        });
        // Group by pair; within a group keep the first hit of each window (and its place).
        auto key = [](const Item& x) {
            return std::tuple(x.left, x.pair, x.entry.length, x.entry.back, x.bytes);
        };
        std::stable_sort(items.begin(), items.end(),
                         [&](const Item& x, const Item& y) { return key(x) < key(y); });
        size_t groupCount = 0;
        for (size_t i = 0; i < items.size(); ++i)
            if (i == 0 || items[i].pair != items[i - 1].pair || items[i].left != items[i - 1].left)
                ++groupCount;
        size_t capacity = 2;
        while (capacity * 3 < groupCount * 4)
            capacity <<= 1;

        slotOf_[code] = static_cast<uint32_t>(k + 1);
        CodeInfo& info = infos_[k];
        info.body = body.data();
        info.bodyLength = static_cast<uint32_t>(body.size());
        info.groupBase = static_cast<uint32_t>(groups_.size());
        info.groupMask = static_cast<uint32_t>(capacity - 1);
        groups_.resize(groups_.size() + capacity);

        for (size_t i = 0; i < items.size();) {
            size_t j = i;
            const uint32_t first = static_cast<uint32_t>(entries_.size());
            for (; j < items.size() && items[j].pair == items[i].pair &&
                   items[j].left == items[i].left;
                 ++j) {
                // Equal windows sort together, the earliest hit first.
                if (j == i || key(items[j]) != key(items[j - 1]))
                    entries_.push_back(items[j].entry);
            }
            uint32_t slot = GroupHash(items[i].pair, items[i].left) & info.groupMask;
            while (groups_[info.groupBase + slot].countAndSide != 0)
                slot = (slot + 1) & info.groupMask;
            Group& g = groups_[info.groupBase + slot];
            g.pair = items[i].pair;
            g.first = first;
            g.countAndSide = static_cast<uint32_t>(entries_.size() - first) << 1 |
                             static_cast<uint32_t>(items[i].left);
            i = j;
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
    return entries_.size() * sizeof(Entry) + groups_.size() * sizeof(Group) +
           slotOf_.size() * sizeof(uint32_t) + infos_.size() * sizeof(CodeInfo) + owned;
}

} // namespace lumeqa
