// The window classes the replacement hotkey copies from: the classic list and the WM_CLASS
// names of the common desktop programs, compared whole and ignoring case, on either name.
#include "TextWindowClasses.h"

#include <gtest/gtest.h>

using lumeqa::capture::TextWindowClasses;
using Kind = lumeqa::capture::TextWindowClasses::Kind;

namespace {

struct Case {
    const char* instance;
    const char* className;
    Kind kind;
};

TEST(TextWindowClasses, EitherNameIsComparedWholeIgnoringCase) {
    const Case cases[] = {
        // The classic names, in any case.
        {"", "Edit", Kind::Document},
        {"", "EDIT", Kind::Document},
        {"", "richedit20w", Kind::Document},
        {"", "Internet Explorer_Server", Kind::Document},
        {"", "EXCEL<", Kind::Document},
        {"", "_wwg", Kind::Document},
        {"", "TTYGRAB", Kind::Document},
        {"", "TShellControl", Kind::Document},
        // Whole names only: the capture's prefix rule does not hold here.
        {"", "TShellControlX", Kind::None},
        {"", "TShellContro", Kind::None},
        {"", "Edit2", Kind::None},
        {"", "Edi", Kind::None},
        // On the capture list, but not on the hotkey's.
        {"", "EXCEL8", Kind::None},
        {"", "AVL_AVView", Kind::None},
        {"", "MozillaWindowClass", Kind::None},
        // Desktop programs by either of their two names.
        {"gedit", "Gedit", Kind::Document},
        {"Navigator", "firefox-esr", Kind::Document},
        {"Mail", "thunderbird", Kind::Document},
        {"libreoffice", "libreoffice-writer", Kind::Document},
        {"soffice", "Soffice", Kind::Document},
        {"code", "Code", Kind::Document},
        {"unknown", "Emacs", Kind::Document},
        {"MOUSEPAD", "", Kind::Document},
        // Terminals copy and paste with Shift as well.
        {"gnome-terminal-server", "Gnome-terminal", Kind::Terminal},
        {"konsole", "konsole", Kind::Terminal},
        {"Alacritty", "Alacritty", Kind::Terminal},
        // Terminals without a copy key would get an interrupt instead.
        {"xterm", "XTerm", Kind::None},
        {"urxvt", "URxvt", Kind::None},
        {"st-256color", "st-256color", Kind::None},
        // Other programs, and windows without names.
        {"lumeqa", "Lumeqa", Kind::None},
        {"xclock", "XClock", Kind::None},
        {"gedit-extra", "Gedit2", Kind::None},
        {"", "", Kind::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.instance) + " / " + c.className);
        EXPECT_EQ(TextWindowClasses::KindOf(c.instance, c.className), c.kind);
        EXPECT_EQ(TextWindowClasses::IsTextWindow(c.instance, c.className), c.kind != Kind::None);
    }
}

TEST(TextWindowClasses, EveryListedNameIsAccepted) {
    for (auto list : {TextWindowClasses::ClassicNames(), TextWindowClasses::DesktopNames(),
                      TextWindowClasses::TerminalNames()}) {
        for (std::string_view name : list) {
            SCOPED_TRACE(std::string(name));
            EXPECT_TRUE(TextWindowClasses::IsTextClass(name));
            EXPECT_TRUE(TextWindowClasses::IsTextWindow("", name));
            EXPECT_TRUE(TextWindowClasses::IsTextWindow(name, ""));
        }
    }
    EXPECT_EQ(TextWindowClasses::ClassicNames().size(), 19u);
}

} // namespace
