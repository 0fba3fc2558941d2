#pragma once

#include <filesystem>

namespace lumeqa::platform {

// The absolute path of the running program, symbolic links resolved. Empty when the system
// does not tell.
std::filesystem::path ExecutablePath();

} // namespace lumeqa::platform
