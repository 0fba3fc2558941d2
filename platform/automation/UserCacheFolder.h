#pragma once

#include <string>

namespace lumeqa::platform {

// The program's folder in the user's cache: $XDG_CACHE_HOME/lumeqa, or ~/.cache/lumeqa.
std::string UserCacheFolder();

} // namespace lumeqa::platform
