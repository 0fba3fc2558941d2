#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumeqa {

// The candidate text of one character: its phrase lines followed by one line feed.
struct CandidateText {
    std::string_view body; // everything but the final line feed
    size_t size() const { return body.size() + 1; }
    // The byte at i; the final line feed at body.size(), NUL past the end.
    unsigned char at(size_t i) const {
        if (i < body.size())
            return static_cast<unsigned char>(body[i]);
        return i == body.size() ? '\n' : '\0';
    }
};

// A window hit counts when the bytes on both sides of it have the high bit clear.
size_t FindCountingHitLiteral(const CandidateText& c, std::string_view window);

// The outcome of a window search in one character's candidate text.
struct WindowHit {
    static constexpr size_t NotFound = static_cast<size_t>(-1);
    static constexpr uint32_t NoLine = 0xFFFFFFFFu;
    size_t offset = NotFound;
    size_t length = 0;
    uint32_t lineStart = NoLine; // the byte after the line feed before the hit
    uint32_t line = NoLine;      // the index's record of that line (NoLine: the line has none)
    size_t back = 0;             // the window starts this many bytes before the character
};

// For every character with phrase lines, every counting hit of every window of 4, 6 or 8 bytes
// that holds the character and no space or tab: answers the window searches of a phrase match
// without scanning the candidate text.
//
// A window always holds the looked-up character together with its left neighbour (a window
// that starts left of it) or its right neighbour (one that starts at it). The hits are grouped
// by that pair (the pair's four bytes name the character too), so a lookup reads at most two
// small groups of one table, whatever the number of windows it tries; a bit filter answers
// most pairs that have no group without reading the table.
//
// The reading of each line that holds a hit is worked out when the index is built, as the
// text of the line up to its first space, and once more trimmed, as a number shared by all
// equal readings (for the callers that keep finished forms per reading).
class PhraseIndex {
  public:
    static constexpr size_t NotFound = WindowHit::NotFound;
    static constexpr uint32_t NoReading = 0xFFFFFFFFu;

    PhraseIndex();
    // Indexes the candidate texts given by (character code, body). The bodies must stay alive
    // and unchanged while the index is used. The lines that hold hits are numbered in 27 bits:
    // the bodies together must stay below 640 MiB (each such line takes at least five bytes).
    void Build(const std::vector<std::pair<uint16_t, std::string_view>>& bodies);
    // As Build, but the index keeps its own copies of the bodies.
    void BuildOwned(std::vector<std::pair<uint16_t, std::string>> bodies);

    bool Has(uint16_t code) const { return (present_[code >> 6] >> (code & 63)) & 1u; }
    CandidateText Candidate(uint16_t code) const {
        if (!Has(code))
            return {};
        const CodeInfo& info = Info(code);
        return {std::string_view(info.body, info.bodyLength)};
    }
    // The windows around the character at `pos` in the order a phrase match tries them
    // (longer first; among equal lengths the one that starts furthest left); the first one
    // with a hit wins.
    WindowHit FindAround(uint16_t code, std::string_view text, size_t pos) const;

    // The reading of the line of a hit: the text after its line feed up to the first space
    // after it, untrimmed. False when the hit has no line feed before it or no space follows.
    bool LineReading(uint16_t code, const WindowHit& hit, std::string_view& reading) const;
    // The same reading trimmed, as a number below ReadingCount(); NoReading when there is none.
    uint32_t ReadingNumber(const WindowHit& hit) const {
        return hit.line == WindowHit::NoLine ? NoReading : lines_[hit.line].number;
    }
    std::string_view NumberedReading(uint32_t number) const { return readings_[number]; }
    size_t ReadingCount() const { return readings_.size(); }

    size_t EntryCount() const { return entries_.size(); }
    size_t MemoryBytes() const;

  private:
    struct CodeInfo {
        const char* body = nullptr;
        uint32_t bodyLength = 0;
        uint32_t firstEntry = 0; // entries_[firstEntry, endEntry) are this character's
        uint32_t endEntry = 0;
    };
    // A slot of the pair table: the pair's four bytes (little-endian) and where its hits are.
    struct Slot {
        uint32_t pair = 0;
        uint32_t firstAndSide = Empty; // first entry << 1 | side (0 right, 1 left)
        static constexpr uint32_t Empty = 0xFFFFFFFFu;
    };
    // The hits of one group follow each other, the best first (longest window, then the one
    // that starts furthest left); the last one of a group is marked. Eight bytes: the window
    // length (4, 6 or 8), the bytes from its start to the character (0, 2, 4 or 6) and the
    // mark share a word with the line.
    struct Entry {
        static constexpr uint32_t LineBits = 27;
        static constexpr uint32_t NoLine = (uint32_t{1} << LineBits) - 1;

        uint32_t offset; // of the hit in the candidate text
        uint32_t packed; // line << 5 | (length - 4) / 2 << 3 | back / 2 << 1 | last

        static Entry Make(uint32_t offset, uint32_t line, size_t length, size_t back, bool last) {
            const uint32_t l = line == WindowHit::NoLine ? NoLine : line;
            return {offset, l << 5 | static_cast<uint32_t>((length - 4) / 2) << 3 |
                                static_cast<uint32_t>(back / 2) << 1 | static_cast<uint32_t>(last)};
        }
        size_t Length() const { return 4 + 2 * ((packed >> 3) & 3u); }
        size_t Back() const { return 2 * ((packed >> 1) & 3u); }
        bool Last() const { return (packed & 1u) != 0; }
        void MarkLast() { packed |= 1u; }
        // Place in lines_, or WindowHit::NoLine when no line feed comes before the hit.
        uint32_t Line() const {
            const uint32_t l = packed >> 5;
            return l == NoLine ? WindowHit::NoLine : l;
        }
    };
    // A line that holds hits: where its reading is in the candidate text.
    struct Line {
        uint32_t start;  // the byte after the line feed
        uint32_t length; // of the untrimmed reading; NoLine when no space follows
        uint32_t number; // the trimmed reading's number, or NoReading
    };
    static uint64_t PairHash(uint32_t pair, bool left) {
        return (static_cast<uint64_t>(pair) << 1 | static_cast<uint64_t>(left)) *
               0x9E3779B97F4A7C15ull;
    }
    const Entry* FindGroup(uint32_t pair, bool left) const;
    // The first entry of a group (best first) whose window is the text at pos - back.
    const Entry* FirstMatch(const Entry* e, uint16_t code, std::string_view text, size_t pos) const;
    const CodeInfo& Info(uint16_t code) const { return infos_[slotOf_[code] - 1]; }

    std::vector<uint64_t> present_; // one bit per character with phrases
    std::vector<uint32_t> slotOf_;  // 1 + place in infos_, 0 for a character without phrases
    std::vector<CodeInfo> infos_;
    std::vector<Slot> slots_;
    uint32_t slotCount_ = 0;
    std::vector<uint64_t> filter_; // one bit per hash of a pair with a group
    uint32_t filterShift_ = 63;
    std::vector<Entry> entries_;
    std::vector<Line> lines_;
    std::vector<std::string_view> readings_; // trimmed, numbered in order of first appearance
    std::vector<std::string> owned_;
};

inline uint16_t CharCode(std::string_view twoBytes) {
    return static_cast<uint16_t>((static_cast<unsigned char>(twoBytes[0]) << 8) |
                                 static_cast<unsigned char>(twoBytes[1]));
}

} // namespace lumeqa
