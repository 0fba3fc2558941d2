#include "UserCacheFolder.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace lumeqa::platform {

std::string UserCacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // Only an absolute path counts, as the base directory rules say.
    if (cache && cache[0] == '/')
        return (std::filesystem::path(cache) / "lumeqa").string();
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : "/tmp";
    }
    return (std::filesystem::path(home) / ".cache" / "lumeqa").string();
}

} // namespace lumeqa::platform
