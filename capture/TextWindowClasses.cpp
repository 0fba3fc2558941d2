#include "TextWindowClasses.h"

#include "Gb18030.h"

#include <array>

namespace lumeqa::capture {

namespace {

constexpr std::array<std::string_view, 19> Classic = {
    "Edit",
    "Internet Explorer_Server",
    "RichEdit",
    "RichEdit20A",
    "RichEdit20W",
    "RichEdit50W",
    "HTML_Internet Explorer",
    "ThunderTextBox",
    "ThunderRT5TextBox",
    "ThunderRT6TextBox",
    "EXCEL<",
    "EXCEL7",
    "EXCEL6",
    "ConsoleWindowClass",
    "_WwG",
    "tty",
    "ttyGrab",
    "AfxFrameOrView42s",
    "TShellControl",
};

// Either string of the program's WM_CLASS; most programs set the instance name to the name of
// their executable and the class name to it with a capital letter.
constexpr std::string_view Desktop[] = {
    // Text editors.
    "gedit",
    "org.gnome.gedit",
    "gnome-text-editor",
    "org.gnome.TextEditor",
    "kate",
    "kwrite",
    "mousepad",
    "xed",
    "pluma",
    "leafpad",
    "featherpad",
    "geany",
    "emacs",
    "gvim",
    "nvim-qt",
    "notepadqq",
    "code",
    "code-oss",
    "codium",
    "vscodium",
    "sublime_text",
    "qtcreator",
    "xedit",
    "focuswriter",
    "ghostwriter",
    "texstudio",
    "texmaker",
    // Office programs.
    "libreoffice",
    "libreoffice-writer",
    "libreoffice-calc",
    "libreoffice-impress",
    "libreoffice-draw",
    "libreoffice-math",
    "libreoffice-base",
    "soffice",
    "abiword",
    "gnumeric",
    "wps",
    "wpp",
    "et",
    "calligrawords",
    // Browsers and mail.
    "firefox",
    "firefox-esr",
    "chromium",
    "chromium-browser",
    "google-chrome",
    "brave-browser",
    "epiphany",
    "org.gnome.Epiphany",
    "falkon",
    "konqueror",
    "thunderbird",
    "thunderbird-esr",
    "evolution",
};

// The terminals: they copy and paste with Control and Shift. Terminals without a copy key
// (xterm, rxvt, st) are left out: Control with C would interrupt the program running there.
constexpr std::string_view Terminals[] = {
    "gnome-terminal", "gnome-terminal-server",
    "konsole",        "xfce4-terminal",
    "lxterminal",     "mate-terminal",
    "terminator",     "tilix",
    "alacritty",      "kitty",
    "qterminal",      "sakura",
    "terminology",    "guake",
    "tilda",          "foot",
    "wezterm",        "org.wezfurlong.wezterm",
};

bool OnList(std::span<const std::string_view> list, std::string_view name) {
    for (std::string_view entry : list) {
        if (gb::EqualsIgnoreAsciiCase(entry, name))
            return true;
    }
    return false;
}

} // namespace

std::span<const std::string_view> TextWindowClasses::ClassicNames() {
    return Classic;
}

std::span<const std::string_view> TextWindowClasses::DesktopNames() {
    return Desktop;
}

std::span<const std::string_view> TextWindowClasses::TerminalNames() {
    return Terminals;
}

bool TextWindowClasses::IsTextClass(std::string_view name) {
    return !name.empty() &&
           (OnList(Classic, name) || OnList(Desktop, name) || OnList(Terminals, name));
}

bool TextWindowClasses::IsTextWindow(std::string_view instanceName, std::string_view className) {
    return KindOf(instanceName, className) != Kind::None;
}

TextWindowClasses::Kind TextWindowClasses::KindOf(std::string_view instanceName,
                                                  std::string_view className) {
    for (std::string_view name : {instanceName, className}) {
        if (!name.empty() && OnList(Terminals, name))
            return Kind::Terminal;
    }
    if (IsTextClass(instanceName) || IsTextClass(className))
        return Kind::Document;
    return Kind::None;
}

} // namespace lumeqa::capture
