#pragma once

#include <string>
#include <unordered_map>

namespace lumeqa {

using StringMap = std::unordered_map<std::string, std::string>;

// The dictionary stores. Each table is the whole unscrambled text of its files; the two maps
// are keyed byte for byte.
struct DictionaryStores {
    std::string ReadingTable;
    std::string PhraseTable;
    StringMap PhraseMap;
    std::string OrvenaReadingTable;
    std::string OrvenaPhraseTable;
    std::string KanaTable;
    std::string WubiTable;
    StringMap ZhuyinMap;
    std::string SandhiWords;
    // The modal particles and their light reading at the end of a clause ("啦la5" a line).
    std::string ModalParticles;
};

// Looks a key up; a missing key yields the empty string.
inline const std::string& MapValue(const StringMap& map, const std::string& key) {
    static const std::string empty;
    auto it = map.find(key);
    return it == map.end() ? empty : it->second;
}

} // namespace lumeqa
