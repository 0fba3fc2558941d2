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
// that holds a double-byte character and no space or tab: answers the window searches of a
// phrase match without scanning the candidate text. Each character has its own small hash
// table, so the windows of one lookup stay close together in memory.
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
    // The first counting hit of one window in the character's candidate text.
    WindowHit Find(uint16_t code, std::string_view window) const;
    // The windows around the character at `pos` in the order a phrase match tries them; the
    // first one with a hit wins.
    WindowHit FindAround(uint16_t code, std::string_view text, size_t pos) const;

    size_t EntryCount() const { return count_; }
    size_t MemoryBytes() const;

  private:
    // One cache line per character with phrase lines; small pair filters live inside it.
    static constexpr size_t InlineWords = 4;
    struct alignas(64) CodeInfo {
        const char* body = nullptr;
        uint32_t bodyLength = 0;
        uint32_t base = 0;     // first slot of this character's table
        uint32_t mask = 0;     // table size - 1
        uint32_t pairBase = 0; // first word of the pair filter in pairBits_ (a large filter)
        uint32_t pairMask = 0; // filter size in bits - 1
        uint32_t unused = 0;
        uint64_t inlineBits[InlineWords] = {};
    };
    const CodeInfo& Info(uint16_t code) const { return infos_[slotOf_[code] - 1]; }
    const uint64_t* PairWords(const CodeInfo& info) const {
        return info.pairMask < 64 * InlineWords ? info.inlineBits
                                                : pairBits_.data() + info.pairBase;
    }
    struct Entry {
        uint32_t offset;
        uint32_t lineStart;
        uint16_t tag; // 0: empty slot
        uint8_t length;
        uint8_t unused;
    };
    static uint64_t Hash(uint64_t bytes, size_t length);
    bool SameBytes(const CodeInfo& info, const Entry& e, uint64_t bytes, size_t length) const;
    WindowHit Probe(const CodeInfo& info, uint64_t bytes, size_t length) const;

    // A filter over the four bytes around each occurrence of a character in its own candidate
    // text: a window can only hit when the pair it shares with the looked-up character (the
    // character and its left or right neighbour) occurs in the candidate text.
    // Each character has its own filter, so that the filters of frequent characters stay in
    // the cache.
    static uint64_t PairHash(uint32_t fourBytes, bool left);
    void AddPair(CodeInfo& info, uint32_t fourBytes, bool left);
    bool MayHavePair(const CodeInfo& info, uint32_t fourBytes, bool left) const;

    std::vector<uint32_t> slotOf_; // 1 + place in infos_, 0 for a character without phrases
    std::vector<CodeInfo> infos_;
    std::vector<uint64_t> pairBits_;
    std::vector<std::string> owned_;
    std::vector<Entry> slots_;
    size_t count_ = 0;
};

inline uint16_t CharCode(std::string_view twoBytes) {
    return static_cast<uint16_t>((static_cast<unsigned char>(twoBytes[0]) << 8) |
                                 static_cast<unsigned char>(twoBytes[1]));
}

} // namespace lumeqa
