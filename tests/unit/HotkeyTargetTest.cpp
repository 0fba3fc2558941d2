// What the replacement hotkey does with the window under the pointer: only a text window of
// another program is brought forward and told to copy (Alt released first), and the echo of
// the program's own Control chords is told apart from the user's hotkey.
#include "HotkeyTarget.h"
#include "FakeDesktop.h"
#include "KeystrokeEcho.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumeqa;
using capture::HotkeyTarget;
using capture::KeystrokeEcho;

namespace {

platform::PointedWindow Window(platform::DesktopWindow id, const char* instance,
                               const char* className, bool known = true, bool own = false) {
    platform::PointedWindow w;
    w.window = id;
    w.instanceName = instance;
    w.className = className;
    w.classKnown = known;
    w.ownProgram = own;
    return w;
}

TEST(HotkeyTarget, AcceptsOnlyTextWindowsOfOtherPrograms) {
    struct Case {
        const char* name;
        std::optional<platform::PointedWindow> under;
        bool altDown;
        platform::DesktopWindow target;
        std::vector<std::string> log;
    };
    const std::vector<Case> cases = {
        {"nothing under the pointer", std::nullopt, false, 0, {}},
        {"window id 0", Window(0, "gedit", "Gedit"), false, 0, {}},
        {"own window", Window(7, "gedit", "Gedit", true, true), false, 0, {}},
        {"class unreadable", Window(7, "gedit", "Gedit", false), false, 0, {}},
        {"not a text window", Window(7, "xclock", "XClock"), false, 0, {}},
        {"editor", Window(7, "gedit", "Gedit"), false, 7, {"activate 7", "ctrl+c"}},
        {"classic class", Window(9, "", "RichEdit20A"), false, 9, {"activate 9", "ctrl+c"}},
        {"Alt held", Window(7, "kate", "kate"), true, 7, {"activate 7", "alt up", "ctrl+c"}},
        {"terminal", Window(5, "konsole", "konsole"), false, 5, {"activate 5", "ctrl+shift+c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeDesktopWindows desktop;
        desktop.under = c.under;
        desktop.altDown = c.altDown;
        const HotkeyTarget::Target target = HotkeyTarget(desktop, desktop).CopySelection();
        EXPECT_EQ(target.window, c.target);
        EXPECT_EQ(desktop.log, c.log);
    }
}

TEST(KeystrokeEcho, AbsorbsOneReportPerChordSentWithinASecond) {
    using namespace std::chrono_literals;
    const KeystrokeEcho::Clock::time_point t0{};
    struct Report {
        KeystrokeEcho::Clock::duration at;
        int key;
        int modifier;
        bool absorbed;
    };
    struct Case {
        const char* name;
        std::vector<Report> reports; // after Control with C was sent at t0
    };
    const std::vector<Case> cases = {
        {"the echo of Ctrl+C", {{10ms, 67, 0, true}}},
        {"only once", {{10ms, 67, 0, true}, {20ms, 67, 0, false}}},
        {"Ctrl+Shift with Shift held", {{10ms, 67, 1, true}}},
        {"Ctrl+Alt", {{10ms, 67, 2, true}}},
        {"Alt+Shift asks for no Control", {{10ms, 67, 3, false}, {20ms, 67, 0, true}}},
        {"another key", {{10ms, 48, 0, false}, {20ms, 67, 0, true}}},
        {"after the second", {{1001ms, 67, 0, false}}},
        {"at the second", {{1000ms, 67, 0, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeystrokeEcho echo;
        echo.Sent(67, t0);
        for (const Report& r : c.reports)
            EXPECT_EQ(echo.Absorb(r.key, r.modifier, t0 + r.at), r.absorbed) << r.at.count();
    }
}

TEST(KeystrokeEcho, NothingSentNothingAbsorbed) {
    KeystrokeEcho echo;
    EXPECT_FALSE(echo.Absorb(67, 0, KeystrokeEcho::Clock::now()));
    // Two chords sent: two echoes.
    const KeystrokeEcho::Clock::time_point t0{};
    echo.Sent(86, t0);
    echo.Sent(86, t0);
    EXPECT_TRUE(echo.Absorb(86, 0, t0));
    EXPECT_TRUE(echo.Absorb(86, 0, t0));
    EXPECT_FALSE(echo.Absorb(86, 0, t0));
}

} // namespace
