#pragma once

// What the loaded dictionaries take: the resident memory of the process and the bytes of the
// loaded tables, for the memory benchmarks.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>

namespace lumeqa {
class Engine;
struct DictionaryStores;
} // namespace lumeqa

namespace lumeqa::bench {

// Resident memory of this process in bytes (VmRSS of /proc/self/status).
size_t ResidentBytes();

// The bytes of every loaded table of the stores.
size_t TableBytes(const DictionaryStores& stores);

// Fills a fresh engine with `load` on a trimmed heap and reports the resident memory before
// and after (every index built), the bytes of the loaded tables and of the indexes, and the
// ratios of the memory to the tables.
void MeasureLoadFootprint(benchmark::State& state, const std::function<void(Engine&)>& load);

} // namespace lumeqa::bench
