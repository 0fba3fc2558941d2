#pragma once

#include "HtmlBuilder.h"

#include <cstddef>
#include <cstdint>

namespace lumeqa::exports {

// The export options as the exports and the export options dialog work with them: the look of
// the characters and of the readings, and the two switches of the Word and WPS exports. The
// program keeps them in its settings (section "MSWORD"); the exports get this value instead.
struct ExportStyle {
    // The width of a font name's field in bytes, terminator included: a name is at most
    // FontNameSize - 1 bytes.
    static constexpr std::size_t FontNameSize = 128;

    HtmlStyle look;              // fonts, sizes, colours and the ruby alignment
    std::int32_t addSpace = 0;   // AddSpace: a space after each unit (Word, WPS)
    std::int32_t fastExport = 1; // FastExport: the Word export goes through a saved document
};

} // namespace lumeqa::exports
