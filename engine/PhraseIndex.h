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

// For every character with phrase lines, every counting hit of every window of 4, 6 or 8 bytes
// without a space or tab: answers the window searches of a phrase match in constant time.
class PhraseIndex {
  public:
    static constexpr size_t NotFound = static_cast<size_t>(-1);

    PhraseIndex();
    // Indexes the candidate texts given by (character code, body). The bodies must stay alive
    // and unchanged while the index is used.
    void Build(const std::vector<std::pair<uint16_t, std::string_view>>& bodies);
    // As Build, but the index keeps its own copies of the bodies.
    void BuildOwned(std::vector<std::pair<uint16_t, std::string>> bodies);

    bool Has(uint16_t code) const { return has_[code]; }
    CandidateText Candidate(uint16_t code) const { return {bodies_[code]}; }
    // The first counting hit of the window in the character's candidate text, or NotFound.
    size_t Find(uint16_t code, std::string_view window) const;

    size_t EntryCount() const { return count_; }
    size_t MemoryBytes() const;

  private:
    struct Entry {
        uint32_t offset;
        uint16_t code;
        uint8_t length;
        uint8_t tag; // 0: empty slot
    };
    static uint64_t Hash(uint16_t code, std::string_view window);
    bool SameBytes(const Entry& e, std::string_view window) const;
    void Insert(uint16_t code, std::string_view window, uint32_t offset);
    void IndexCandidate(uint16_t code);

    std::vector<std::string_view> bodies_;
    std::vector<bool> has_;
    std::vector<std::string> owned_;
    std::vector<Entry> slots_;
    size_t mask_ = 0;
    size_t count_ = 0;
};

inline uint16_t CharCode(std::string_view twoBytes) {
    return static_cast<uint16_t>((static_cast<unsigned char>(twoBytes[0]) << 8) |
                                 static_cast<unsigned char>(twoBytes[1]));
}

} // namespace lumeqa
