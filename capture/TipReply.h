#pragma once

#include "TipReplyBuffer.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace lumeqa::capture {

// The text the main window gives the tip for a capture, in the capture library's reply buffer.
class TipReply {
  public:
    // The library's reply buffer; the text and its terminating zero fit in it.
    static constexpr std::size_t BufferSize = messages::TipReplyBufferSize;
    static constexpr std::size_t MaxBytes = BufferSize - 1;

    // The conversion result as the tip gets it: trailing white space (space, tab, line feed,
    // vertical tab, form feed, carriage return) removed, then at most MaxBytes bytes, cut
    // before a character that would not fit whole.
    static std::string Make(std::string_view result);
    // The longest start of the text of at most maxBytes bytes that ends on a character
    // boundary of the GB18030 text.
    static std::string_view CutAtCharacter(std::string_view text, std::size_t maxBytes);
    // Writes the reply, zero-terminated, into the buffer.
    static void Write(std::string_view reply, std::span<char, BufferSize> buffer);
};

} // namespace lumeqa::capture
