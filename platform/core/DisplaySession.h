#pragma once

#include <string>

namespace lumeqa::platform {

// The kind of graphical session the program runs in. On a Wayland session the program runs
// on XWayland, where the windows of other programs are out of its reach: screen capture and
// replacing a selection in another program need an X11 session.
class DisplaySession {
  public:
    // XDG_SESSION_TYPE is "wayland" (ignoring case) or WAYLAND_DISPLAY is set and not empty.
    static bool IsWayland();
    static bool IsWaylandSession(const std::string& sessionType, const std::string& waylandDisplay);
    // On a Wayland session, makes Qt use its X11 platform (XWayland) unless the user chose a
    // platform through QT_QPA_PLATFORM. To be called before the Qt application object exists.
    static void PreferX11();
};

} // namespace lumeqa::platform
