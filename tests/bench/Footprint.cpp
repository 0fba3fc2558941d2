#include "Footprint.h"

#include "DictionaryStores.h"
#include "Engine.h"

#include <malloc.h>

#include <fstream>
#include <memory>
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

void MeasureLoadFootprint(benchmark::State& state, const std::function<void(Engine&)>& load) {
    ::malloc_trim(0);
    const size_t before = ResidentBytes();
    size_t after = 0, tables = 0, index = 0;
    std::unique_ptr<Engine> engine;
    for (auto _ : state) {
        engine = std::make_unique<Engine>();
        load(*engine);
        index = engine->IndexMemoryBytes(); // builds the indexes not built yet
        after = ResidentBytes();
        tables = TableBytes(engine->Stores());
    }
    constexpr double MiB = 1024.0 * 1024.0;
    state.counters["rss_before_MiB"] = static_cast<double>(before) / MiB;
    state.counters["rss_after_MiB"] = static_cast<double>(after) / MiB;
    state.counters["tables_MiB"] = static_cast<double>(tables) / MiB;
    state.counters["index_MiB"] = static_cast<double>(index) / MiB;
    state.counters["growth_per_table_byte"] =
        static_cast<double>(after - before) / static_cast<double>(tables);
    state.counters["rss_per_table_byte"] = static_cast<double>(after) / static_cast<double>(tables);
}

} // namespace lumeqa::bench
