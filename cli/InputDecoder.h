#pragma once

#include "CliSettings.h"
#include "TextCodec.h"

#include <string>
#include <string_view>

namespace lumeqa::cli {

// The bytes of one input in the engine's encoding (GB18030). Bad UTF-8 sequences of a text
// read as UTF-8 become U+FFFD and are counted in `problems`.
std::string DecodeInput(std::string_view bytes, InputEncoding encoding,
                        platform::DecodeProblems& problems);

} // namespace lumeqa::cli
