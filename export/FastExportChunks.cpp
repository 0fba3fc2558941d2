#include "FastExportChunks.h"

namespace lumeqa::exports {

std::vector<std::string> FastExportChunks::Split(std::string_view body) {
    std::vector<std::string> chunks;
    std::size_t from = 0;
    for (;;) {
        const std::size_t cut = from + ChunkSize <= body.size() ? body.find("<ru", from + ChunkSize)
                                                                : std::string_view::npos;
        std::string chunk = chunks.empty() ? std::string() : std::string(ParagraphTag);
        chunk +=
            body.substr(from, cut == std::string_view::npos ? std::string_view::npos : cut - from);
        chunks.push_back(std::move(chunk));
        if (cut == std::string_view::npos)
            return chunks;
        from = cut;
    }
}

} // namespace lumeqa::exports
