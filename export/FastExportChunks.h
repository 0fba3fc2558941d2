#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumeqa::exports {

// The pieces in which the fast Word export pastes an HTML body: each piece ends just before
// the first ruby element ("<ru") that starts ChunkSize bytes or more after the piece's start,
// or at the end of the body; every piece after the first gets its own copy of the paragraph
// tag the body starts with.
class FastExportChunks {
  public:
    static constexpr std::size_t ChunkSize = 50000;
    static constexpr std::string_view ParagraphTag = "<p class=\"wenlix\">\n";

    static std::vector<std::string> Split(std::string_view body);
};

} // namespace lumeqa::exports
