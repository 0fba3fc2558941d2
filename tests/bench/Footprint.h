#pragma once

// What the loaded dictionaries take: the resident memory of the process and the bytes of the
// loaded tables, for the memory benchmarks.

#include <cstddef>

namespace lumeqa {
struct DictionaryStores;
}

namespace lumeqa::bench {

// Resident memory of this process in bytes (VmRSS of /proc/self/status).
size_t ResidentBytes();

// The bytes of every loaded table of the stores.
size_t TableBytes(const DictionaryStores& stores);

} // namespace lumeqa::bench
