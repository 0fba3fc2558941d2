#pragma once

#include <array>
#include <cstddef>

// The buffer in which the main window answers the tip's WM_GETWORD_CONVERT: the program and the
// capture library both size it from here.
namespace lumeqa::messages {

// The reply and its terminating zero fit in it.
inline constexpr std::size_t TipReplyBufferSize = 4096;
using TipReplyBuffer = std::array<char, TipReplyBufferSize>;

} // namespace lumeqa::messages
