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
};

// For every character with phrase lines, every counting hit of every window of 4, 6 or 8 bytes
// that holds the character and no space or tab: answers the window searches of a phrase match
// without scanning the candidate text.
//
// A window always holds the looked-up character together with its left neighbour (a window
// that starts left of it) or its right neighbour (one that starts at it). The hits are grouped
// by that pair, so a lookup reads two small groups, whatever the number of windows it tries.
class PhraseIndex {
  public:
    static constexpr size_t NotFound = WindowHit::NotFound;

    PhraseIndex();
    // Indexes the candidate texts given by (character code, body). The bodies must stay alive
    // and unchanged while the index is used.
    void Build(const std::vector<std::pair<uint16_t, std::string_view>>& bodies);
    // As Build, but the index keeps its own copies of the bodies.
    void BuildOwned(std::vector<std::pair<uint16_t, std::string>> bodies);

    bool Has(uint16_t code) const { return slotOf_[code] != 0; }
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

    size_t EntryCount() const { return entries_.size(); }
    size_t MemoryBytes() const;

  private:
    struct CodeInfo {
        const char* body = nullptr;
        uint32_t bodyLength = 0;
        uint32_t groupBase = 0; // first slot of this character's group table
        uint32_t groupMask = 0; // table size - 1
    };
    // The hits whose window holds one pair: the character with its left neighbour (windows
    // starting left of it) or with its right neighbour (windows starting at it).
    struct Group {
        uint32_t pair = 0;         // the four bytes, little-endian
        uint32_t first = 0;        // entries_[first, first + count) belong to the group
        uint32_t countAndSide = 0; // count << 1 | side (0 right, 1 left); 0 for an empty slot
    };
    struct Entry {
        uint32_t offset;    // of the hit in the candidate text
        uint32_t lineStart; // the byte after the line feed before it
        uint8_t length;     // window length in bytes
        uint8_t back;       // bytes from the window's start to the character
        uint16_t unused;
    };
    static uint32_t GroupHash(uint32_t pair, bool left);
    const Group* FindGroup(const CodeInfo& info, uint32_t pair, bool left) const;
    const CodeInfo& Info(uint16_t code) const { return infos_[slotOf_[code] - 1]; }

    std::vector<uint32_t> slotOf_; // 1 + place in infos_, 0 for a character without phrases
    std::vector<CodeInfo> infos_;
    std::vector<Group> groups_;
    std::vector<Entry> entries_;
    std::vector<std::string> owned_;
};

inline uint16_t CharCode(std::string_view twoBytes) {
    return static_cast<uint16_t>((static_cast<unsigned char>(twoBytes[0]) << 8) |
                                 static_cast<unsigned char>(twoBytes[1]));
}

} // namespace lumeqa
