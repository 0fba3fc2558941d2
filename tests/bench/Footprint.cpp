#include "Footprint.h"

#include "DictionaryStores.h"

#include <fstream>
#include <string>

namespace lumeqa::bench {

size_t ResidentBytes() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);) {
        if (line.compare(0, 6, "VmRSS:") == 0)
            return static_cast<size_t>(std::stoull(line.substr(6))) * 1024; // in kB
    }
    return 0;
}

size_t TableBytes(const DictionaryStores& s) {
    return s.ReadingTable.size() + s.PhraseTable.size() + s.OrvenaReadingTable.size() +
           s.OrvenaPhraseTable.size() + s.KanaTable.size() + s.WubiTable.size() +
           s.SandhiWords.size();
}

} // namespace lumeqa::bench
