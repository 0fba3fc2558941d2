#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumeqa {

// The finished readings of characters whose reading does not depend on the text around them,
// kept for one pass (one options word and one state of the switches): most characters of a
// text are looked up and rendered once.
class RenderCache {
  public:
    RenderCache() : slots_(65536) {}

    // Forgets every entry.
    void Reset() {
        if (++generation_ == 0) {
            for (Slot& s : slots_)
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

    bool Get(uint16_t code, std::string_view& reading) const {
        const Slot& s = slots_[code];
        if (s.generation != generation_)
            return false;
        reading = std::string_view(arena_).substr(s.offset, s.length);
        return true;
    }

    void Put(uint16_t code, std::string_view reading) {
        Slot& s = slots_[code];
        s.generation = generation_;
        s.offset = static_cast<uint32_t>(arena_.size());
        s.length = static_cast<uint32_t>(reading.size());
        arena_.append(reading);
    }

  private:
    struct Slot {
        uint32_t generation = 0;
        uint32_t offset = 0;
        uint32_t length = 0;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::vector<Slot> slots_;
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> byReading_;
    std::string arena_;
    uint32_t generation_ = 1;
};

} // namespace lumeqa
