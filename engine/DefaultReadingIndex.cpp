#include "DefaultReadingIndex.h"

#include "Gb18030.h"

#include <unordered_map>

namespace lumeqa {

void DefaultReadingIndex::Build(std::string_view table, const CharIndex& index) {
    numbers_.assign(65536, None);
    readings_.clear();
    std::unordered_map<std::string_view, uint32_t> known;
    for (uint32_t code = 0x8000; code < 65536; ++code) {
        const uint32_t j =
            index.Find(static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code));
        if (j == CharIndex::None)
            continue;
        const size_t begin = static_cast<size_t>(j) + 2;
        const size_t lf = table.find('\n', begin);
        if (lf == std::string_view::npos)
            continue;
        const std::string_view reading = gb::Trim(table.substr(begin, lf - begin));
        auto [it, added] = known.emplace(reading, static_cast<uint32_t>(readings_.size()));
        if (added)
            readings_.push_back(reading);
        numbers_[code] = it->second;
    }
}

} // namespace lumeqa
