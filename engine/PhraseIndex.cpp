#include "PhraseIndex.h"

#include "Gb18030.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <tuple>
#include <unordered_map>

namespace lumeqa {

static bool Clear(unsigned char c) {
    return c < 0x80;
}

namespace {

// Which bytes of the candidate text begin a character (the final line feed and the end
// included). A hit counts only between separators, and a separator is a whole ASCII
// character: the second byte of a double-byte character can be below 0x80 too (釦 is E2 40),
// and 在地 inside 釦在地 is no phrase.
class CharacterStarts {
  public:
    explicit CharacterStarts(const CandidateText& c) : starts_(c.size() + 1, false) {
        size_t i = 0;
        for (; i < c.body.size(); i += gb::CharLength(c.body, i))
            starts_[i] = true;
        for (; i < starts_.size(); ++i)
            starts_[i] = true;
    }
    // The byte at i is a separator on one side of a hit: an ASCII character of its own, or
    // the end of the text.
    bool Separator(const CandidateText& c, size_t i) const {
        return i >= starts_.size() || (starts_[i] && Clear(c.at(i)));
    }

  private:
    std::vector<bool> starts_;
};

} // namespace

size_t FindCountingHitLiteral(const CandidateText& c, std::string_view window) {
    std::string text(c.body);
    text.push_back('\n');
    const CharacterStarts starts(c);
    size_t from = 0;
    while (true) {
        size_t a = text.find(window, from);
        if (a == std::string::npos)
            return PhraseIndex::NotFound;
        bool before = a == 0 || starts.Separator(c, a - 1);
        bool after = starts.Separator(c, a + window.size());
        if (before && after)
            return a;
        from = a + 1;
    }
}

namespace {

// Bytes in memory order as a little-endian number, on any machine.
template <typename T> T LittleEndian(T v) {
    if constexpr (std::endian::native == std::endian::little) {
        return v;
    } else {
        T r = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            r = static_cast<T>(r << 8 | ((v >> (8 * i)) & 0xFF));
        return r;
    }
}

// Loads up to eight bytes (little-endian) from p; bytes past `length` are zero.
inline uint64_t Load(const char* p, size_t length) {
    if (length == 8) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        return LittleEndian(v);
    }
    if (length == 4) {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return LittleEndian(v);
    }
    uint64_t v = 0;
    for (size_t i = 0; i < length; ++i)
        v |= static_cast<uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return v;
}

// Calls visit(a, length) for each counting hit of the candidate text, in ascending order.
template <typename Visit> void ForEachCountingHit(const CandidateText& c, Visit visit) {
    const size_t n = c.size();
    const CharacterStarts starts(c);
    for (size_t a = 0; a < n; ++a) {
        if (a > 0 && !starts.Separator(c, a - 1))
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
            if (high && starts.Separator(c, a + len))
                visit(a, len);
        }
    }
}

} // namespace

PhraseIndex::PhraseIndex() : present_(65536 / 64, 0), slotOf_(65536, 0) {}

const PhraseIndex::Entry* PhraseIndex::FindGroup(uint32_t pair, bool left) const {
    const uint64_t h = PairHash(pair, left);
    const uint64_t bit = h >> filterShift_;
    if (!((filter_[bit >> 6] >> (bit & 63)) & 1u))
        return nullptr;
    const uint32_t side = static_cast<uint32_t>(left);
    for (size_t i = static_cast<size_t>(((h >> 32) * slotCount_) >> 32);;) {
        const Slot& s = slots_[i];
        if (s.firstAndSide == Slot::Empty)
            return nullptr;
        if (s.pair == pair && (s.firstAndSide & 1u) == side)
            return entries_.data() + (s.firstAndSide >> 1);
        if (++i == slotCount_)
            i = 0;
    }
}

const PhraseIndex::Entry* PhraseIndex::FirstMatch(const Entry* e, uint16_t code,
                                                  std::string_view text, size_t pos) const {
    const CodeInfo* info = nullptr;
    for (;; ++e) {
        const size_t back = e->Back();
        const size_t length = e->Length();
        if (back <= pos && pos - back + length <= text.size()) {
            // A four-byte window is the pair itself.
            if (length == 4)
                return e;
            if (!info)
                info = &Info(code);
            const size_t start = pos - back;
            bool same;
            if (e->offset + 8 <= info->bodyLength && start + 8 <= text.size()) {
                // Both sides have eight bytes: one comparison of the window's bytes.
                const uint64_t mask = ~uint64_t{0} >> (64 - 8 * length);
                same =
                    ((Load(info->body + e->offset, 8) ^ Load(text.data() + start, 8)) & mask) == 0;
            } else {
                CandidateText c{std::string_view(info->body, info->bodyLength)};
                same = true;
                for (size_t i = 0; i < length && same; ++i)
                    same = c.at(e->offset + i) == static_cast<unsigned char>(text[start + i]);
            }
            if (same)
                return e;
        }
        if (e->Last())
            return nullptr;
    }
}

WindowHit PhraseIndex::FindAround(uint16_t code, std::string_view text, size_t pos) const {
    // The pairs name the character at pos; a lookup for another one finds nothing.
    if (!Has(code) || pos + 2 > text.size() || CharCode(text.substr(pos, 2)) != code)
        return {};
    // The order of the search: longer windows first, then the one starting furthest left.
    const Entry* best = nullptr;
    if (pos >= 2) {
        if (const Entry* g = FindGroup(static_cast<uint32_t>(Load(text.data() + pos - 2, 4)), true))
            best = FirstMatch(g, code, text, pos);
    }
    if (pos + 4 <= text.size()) {
        if (const Entry* g = FindGroup(static_cast<uint32_t>(Load(text.data() + pos, 4)), false)) {
            const Entry* right = FirstMatch(g, code, text, pos);
            if (right && (!best || right->Length() * 16 + right->Back() >
                                       best->Length() * 16 + best->Back()))
                best = right;
        }
    }
    if (!best)
        return {};
    WindowHit hit;
    hit.offset = best->offset;
    hit.length = best->Length();
    hit.back = best->Back();
    hit.line = best->Line();
    hit.lineStart = hit.line == WindowHit::NoLine ? WindowHit::NoLine : lines_[hit.line].start;
    return hit;
}

bool PhraseIndex::LineReading(uint16_t code, const WindowHit& hit,
                              std::string_view& reading) const {
    if (!Has(code) || hit.line == WindowHit::NoLine)
        return false;
    const Line& line = lines_[hit.line];
    if (line.length == WindowHit::NoLine)
        return false;
    reading = std::string_view(Info(code).body + line.start, line.length);
    return true;
}

void PhraseIndex::Build(const std::vector<std::pair<uint16_t, std::string_view>>& bodies) {
    std::fill(slotOf_.begin(), slotOf_.end(), 0);
    std::fill(present_.begin(), present_.end(), 0);
    infos_.assign(bodies.size(), CodeInfo{});
    entries_.clear();
    lines_.clear();
    readings_.clear();

    struct Item {
        uint32_t pair;
        bool left;
        uint8_t length;
        uint8_t back;
        uint32_t offset;
        uint32_t line;
        uint64_t bytes; // the window, for telling equal windows apart
    };
    std::vector<Item> items;
    size_t groupCount = 0;
    std::unordered_map<std::string_view, uint32_t> numbers;
    for (size_t k = 0; k < bodies.size(); ++k) {
        const uint16_t code = bodies[k].first;
        const std::string_view body = bodies[k].second;
        CandidateText c{body};
        const unsigned char lead = static_cast<unsigned char>(code >> 8);
        const unsigned char trail = static_cast<unsigned char>(code & 0xFF);

        items.clear();
        uint32_t lineStart = WindowHit::NoLine;
        uint32_t line = WindowHit::NoLine;
        size_t scanned = 0;
        ForEachCountingHit(c, [&](size_t a, size_t len) {
            bool newLine = false;
            for (; scanned < a; ++scanned) {
                if (c.at(scanned) == '\n') {
                    lineStart = static_cast<uint32_t>(scanned + 1);
                    newLine = true;
                }
            }
            if (newLine) {
                // The reading runs to the first space after the line feed, wherever it is.
                const size_t space = body.find(' ', lineStart);
                Line l{lineStart, WindowHit::NoLine, NoReading};
                if (space != std::string_view::npos) {
                    l.length = static_cast<uint32_t>(space - lineStart);
                    const std::string_view trimmed = gb::Trim(body.substr(lineStart, l.length));
                    auto [it, added] =
                        numbers.emplace(trimmed, static_cast<uint32_t>(readings_.size()));
                    if (added)
                        readings_.push_back(trimmed);
                    l.number = it->second;
                }
                line = static_cast<uint32_t>(lines_.size());
                lines_.push_back(l);
            }
            uint64_t bytes = 0;
            for (size_t i = 0; i < len; ++i)
                bytes |= static_cast<uint64_t>(c.at(a + i)) << (8 * i);
            for (size_t back = 0; back + 2 <= len; back += 2) {
                if (c.at(a + back) != lead || c.at(a + back + 1) != trail)
                    continue;
                const bool left = back >= 2;
                const size_t from = left ? back - 2 : 0;
                uint32_t pair = static_cast<uint32_t>(bytes >> (8 * from));
                items.push_back({pair, left, static_cast<uint8_t>(len), static_cast<uint8_t>(back),
                                 static_cast<uint32_t>(a), line, bytes});
            }
        });
        // Group by pair, the best window first; within a group keep the first hit of each
        // window (and its place).
        auto key = [](const Item& x) {
            return std::tuple(x.left, x.pair, -static_cast<int>(x.length),
                              -static_cast<int>(x.back), x.bytes);
        };
        std::stable_sort(items.begin(), items.end(),
                         [&](const Item& x, const Item& y) { return key(x) < key(y); });

        slotOf_[code] = static_cast<uint32_t>(k + 1);
        present_[code >> 6] |= uint64_t{1} << (code & 63);
        CodeInfo& info = infos_[k];
        info = CodeInfo{body.data(), static_cast<uint32_t>(body.size()),
                        static_cast<uint32_t>(entries_.size()), 0};
        for (size_t i = 0; i < items.size();) {
            size_t j = i;
            ++groupCount;
            for (; j < items.size() && items[j].pair == items[i].pair &&
                   items[j].left == items[i].left;
                 ++j) {
                // Equal windows sort together, the earliest hit first.
                if (j == i || key(items[j]) != key(items[j - 1]))
                    entries_.push_back(Entry::Make(items[j].offset, items[j].line, items[j].length,
                                                   items[j].back, false));
            }
            entries_.back().MarkLast();
            i = j;
        }
        info.endEntry = static_cast<uint32_t>(entries_.size());
    }

    // The index is kept for long: no room for growth in it.
    entries_.shrink_to_fit();
    lines_.shrink_to_fit();
    readings_.shrink_to_fit();

    // The pair table, at most two thirds full, and the filter with sixteen bits per group. The
    // pair of a group is read back from the candidate text at its first hit.
    slotCount_ = static_cast<uint32_t>(groupCount + groupCount / 2 + 1);
    slots_.assign(slotCount_, Slot{});
    size_t filterBits = 64;
    filterShift_ = 58;
    while (filterBits < groupCount * 16) {
        filterBits <<= 1;
        --filterShift_;
    }
    filter_.assign(filterBits / 64, 0);
    for (const CodeInfo& info : infos_) {
        const CandidateText c{std::string_view(info.body, info.bodyLength)};
        for (uint32_t k = info.firstEntry; k < info.endEntry; ++k) {
            // A group starts at the character's first entry and after each marked last one.
            if (k > info.firstEntry && !entries_[k - 1].Last())
                continue;
            const Entry& e = entries_[k];
            const bool left = e.Back() >= 2;
            const size_t from = e.offset + (left ? e.Back() - 2u : 0u);
            uint32_t pair = 0;
            for (size_t i = 0; i < 4; ++i)
                pair |= static_cast<uint32_t>(c.at(from + i)) << (8 * i);
            const uint64_t h = PairHash(pair, left);
            const uint64_t bit = h >> filterShift_;
            filter_[bit >> 6] |= uint64_t{1} << (bit & 63);
            size_t i = static_cast<size_t>(((h >> 32) * slotCount_) >> 32);
            while (slots_[i].firstAndSide != Slot::Empty)
                if (++i == slotCount_)
                    i = 0;
            slots_[i] = Slot{pair, k << 1 | static_cast<uint32_t>(left)};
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
    return entries_.size() * sizeof(Entry) + slots_.size() * sizeof(Slot) +
           filter_.size() * sizeof(uint64_t) + lines_.size() * sizeof(Line) +
           readings_.size() * sizeof(std::string_view) + slotOf_.size() * sizeof(uint32_t) +
           present_.size() * sizeof(uint64_t) + infos_.size() * sizeof(CodeInfo) + owned;
}

} // namespace lumeqa
