#pragma once

#include "CliSettings.h"

#include <string>
#include <string_view>

namespace lumeqa::cli {

// The bytes of one input in the engine's encoding (GB18030).
std::string DecodeInput(std::string_view bytes, InputEncoding encoding);

} // namespace lumeqa::cli
