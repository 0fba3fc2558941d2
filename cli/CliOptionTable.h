#pragma once

#include "OptionSpec.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace lumeqa::cli {

// The options of lumeqa-convert, in the order the help lists them.
const std::vector<OptionSpec>& CliOptionTable();

// The options word of a first start of the program (pinyin only).
inline constexpr uint32_t FirstStartOptions = 0x1E2;

// A number written in decimal or, after "0x", in hexadecimal, that fits in 32 bits.
std::optional<uint32_t> ParseOptionsWord(std::string_view text);

} // namespace lumeqa::cli
