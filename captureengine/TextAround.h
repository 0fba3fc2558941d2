#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace lumeqa::captureengine {

// Picks what a capture reports from the text around the pointer: the run of characters the
// character under the pointer belongs to, between white space, line breaks and punctuation.
// A run too long for the tip is cut to a window around the pointer that fits.
class TextAround {
  public:
    // Bytes the run may take in the engine's encoding: the tip shows nothing from 256 on.
    static constexpr std::size_t MaxBytes = 255;
    // Bytes a character takes in the engine's encoding.
    using ByteLength = std::function<std::size_t(char32_t)>;

    // The run around `offset` (an index into `text`; an offset past the end means the last
    // character). Empty when the text is empty or the pointer is on a separator.
    static std::u32string Pick(std::u32string_view text, std::size_t offset,
                               std::size_t maxBytes = MaxBytes);
    static std::u32string Pick(std::u32string_view text, std::size_t offset, std::size_t maxBytes,
                               const ByteLength& length);

    // Characters that end a run: white space, control characters and punctuation, except the
    // apostrophe and the hyphen, which belong to words.
    static bool IsSeparator(char32_t c);
    // The length of a character in GB18030.
    static std::size_t Gb18030Length(char32_t c);
};

} // namespace lumeqa::captureengine
