#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumeqa {

// The finished readings of characters whose reading does not depend on the text around them,
// kept for one pass (one options word and one state of the switches): most characters of a
// text are looked up and rendered once. Each character's slot also keeps a tag of eight bits
// for the pass and, when it is short, the reading itself, so that one read of the slot tells
// the pass all it knows of the character.
class RenderCache {
  public:
    RenderCache() : slots_(65536) {}

    // Forgets every entry.
    void Reset() {
        if (++generation_ == 0) {
            for (Slot& s : slots_)
                s.generation = 0;
            for (std::vector<Slot>& table : numbered_)
                for (Slot& s : table)
                    s.generation = 0;
            generation_ = 1;
        }
        arena_.clear();
        byReading_.clear();
    }

    // Finished forms of dictionary readings, keyed by the reading as stored (after sandhi).
    const std::string* GetReading(std::string_view stored) const {
        auto it = byReading_.find(stored);
        return it == byReading_.end() ? nullptr : &it->second;
    }
    void PutReading(std::string_view stored, std::string finished) {
        byReading_.emplace(std::string(stored), std::move(finished));
    }

    // Finished forms of numbered readings: those of the phrase index and those of the default
    // reading index. False when there is none.
    enum class Numbers { Phrase, Default };
    bool GetNumbered(Numbers list, uint32_t number, std::string_view& reading) const {
        const std::vector<Slot>& table = numbered_[static_cast<size_t>(list)];
        if (number >= table.size())
            return false;
        const Slot& s = table[number];
        if (s.generation != generation_ || !(s.tag & HasReading))
            return false;
        reading = View(s);
        return true;
    }
    void PutNumbered(Numbers list, uint32_t number, std::string_view reading) {
        std::vector<Slot>& table = numbered_[static_cast<size_t>(list)];
        if (number >= table.size())
            table.resize(number + 1);
        Write(table[number], 0, reading);
    }

    // The tag and the reading of a character. False when nothing was put for it in this pass;
    // `hasReading` false when only its tag was.
    bool Find(uint16_t code, uint8_t& tag, std::string_view& reading, bool& hasReading) const {
        const Slot& s = slots_[code];
        if (s.generation != generation_)
            return false;
        tag = s.tag;
        hasReading = (s.tag & HasReading) != 0;
        if (hasReading)
            reading = View(s);
        return true;
    }
    // The tag of a character and, when the tag has HasReading, its reading. Short readings are
    // kept in the slot itself: then `padded` is set and 16 bytes can be read from the
    // reading's start. False when nothing was put for the character in this pass.
    bool Peek(uint16_t code, uint8_t& tag, std::string_view& reading, bool& padded) const {
        const Slot& s = slots_[code];
        if (s.generation != generation_)
            return false;
        tag = s.tag;
        if (tag & HasReading) {
            padded = s.length != Outside;
            reading = View(s);
        }
        return true;
    }
    bool Get(uint16_t code, std::string_view& reading) const {
        uint8_t tag = 0;
        bool hasReading = false;
        return Find(code, tag, reading, hasReading) && hasReading;
    }
    // Keeps the tag and the reading.
    void Put(uint16_t code, std::string_view reading, uint8_t tag = 0) {
        Write(slots_[code], tag, reading);
    }
    void PutTag(uint16_t code, uint8_t tag) {
        Slot& s = slots_[code];
        s.generation = generation_;
        s.tag = static_cast<uint8_t>(tag & ~HasReading);
    }

    // Bits of a tag the cache uses itself; the pass has the others.
    static constexpr uint8_t HasReading = 0x80;

  private:
    static constexpr size_t InlineLength = 12;
    static constexpr uint8_t Outside = 0xFF;
    // Sixteen bytes: a reading of up to InlineLength bytes is kept in `text` (which comes first,
    // so the slot holds 16 bytes from the reading's start); a longer one is in the arena, its
    // offset and length in `text`.
    struct Slot {
        char text[InlineLength] = {};
        uint8_t length = 0; // of the reading in text, or Outside
        uint8_t tag = 0;
        uint8_t generation = 0;
        uint8_t unused = 0;
    };
    static_assert(sizeof(Slot) == 16);
    std::string_view View(const Slot& s) const {
        if (s.length != Outside)
            return std::string_view(reinterpret_cast<const char*>(&s), s.length);
        uint32_t place[2];
        std::memcpy(place, s.text, sizeof place);
        return std::string_view(arena_.data() + place[0], place[1]);
    }
    void Write(Slot& s, uint8_t tag, std::string_view reading) {
        s.generation = generation_;
        s.tag = static_cast<uint8_t>(tag | HasReading);
        if (reading.size() <= InlineLength) {
            std::memcpy(s.text, reading.data(), reading.size());
            s.length = static_cast<uint8_t>(reading.size());
            return;
        }
        if (arena_.size() + reading.size() > 0xFFFFFFFFu) {
            s.tag = static_cast<uint8_t>(tag & ~HasReading); // too much text to keep
            return;
        }
        const uint32_t place[2] = {static_cast<uint32_t>(arena_.size()),
                                   static_cast<uint32_t>(reading.size())};
        std::memcpy(s.text, place, sizeof place);
        s.length = Outside;
        const std::less<const char*> before;
        if (!arena_.empty() && !before(reading.data(), arena_.data()) &&
            before(reading.data(), arena_.data() + arena_.size())) {
            const std::string copy(reading); // a reading kept here already
            arena_.append(copy);
        } else {
            arena_.append(reading);
        }
    }
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::vector<Slot> slots_;
    std::array<std::vector<Slot>, 2> numbered_;
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> byReading_;
    std::string arena_;
    uint8_t generation_ = 1;
};

} // namespace lumeqa
