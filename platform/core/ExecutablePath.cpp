#include "ExecutablePath.h"

namespace lumeqa::platform {

std::filesystem::path ExecutablePath() {
    std::error_code ec;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    return path;
}

} // namespace lumeqa::platform
