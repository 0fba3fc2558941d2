// Which sessions count as Wayland sessions.
#include "DisplaySession.h"

#include <gtest/gtest.h>

using lumeqa::platform::DisplaySession;

TEST(DisplaySession, WaylandByTheSessionTypeOrTheWaylandDisplay) {
    struct Case {
        const char* type;
        const char* display;
        bool wayland;
    };
    const Case cases[] = {
        {"wayland", "", true},   {"Wayland", "", true},     {"x11", "wayland-0", true},
        {"", "wayland-1", true}, {"x11", "", false},        {"tty", "", false},
        {"", "", false},         {"waylandish", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.display);
        EXPECT_EQ(DisplaySession::IsWaylandSession(c.type, c.display), c.wayland);
    }
}
