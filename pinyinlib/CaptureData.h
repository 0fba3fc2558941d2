#pragma once

#include <cstddef>
#include <cstdint>

namespace lumeqa::pinyinlib {

// What a capture leaves for the tip window: the engine's text (GB18030, zero-terminated) and the
// cursor position at the capture, which the tip's placement adjusts in place.
struct CaptureData {
    static constexpr std::size_t TextSize = 1024;
    // The engine's BL_GetText32 takes the buffer's size as int32_t.
    static_assert(TextSize <= INT32_MAX);
    char text[TextSize] = {};
    std::int32_t extra = 0; // filled by the engine, never read
    int anchorX = 0;
    int anchorY = 0;
};

} // namespace lumeqa::pinyinlib
