#include "DisplaySession.h"

#include <cstdlib>
#include <strings.h>

namespace lumeqa::platform {

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

} // namespace

bool DisplaySession::IsWaylandSession(const std::string& sessionType,
                                      const std::string& waylandDisplay) {
    return strcasecmp(sessionType.c_str(), "wayland") == 0 || !waylandDisplay.empty();
}

bool DisplaySession::IsWayland() {
    return IsWaylandSession(Variable("XDG_SESSION_TYPE"), Variable("WAYLAND_DISPLAY"));
}

void DisplaySession::PreferX11() {
    if (!IsWayland() || !Variable("QT_QPA_PLATFORM").empty())
        return;
    setenv("QT_QPA_PLATFORM", "xcb", 1);
}

} // namespace lumeqa::platform
