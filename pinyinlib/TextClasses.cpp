#include "TextClasses.h"

#include <array>

namespace lumeqa::pinyinlib {

namespace {

constexpr std::array<std::string_view, 21> KnownClasses = {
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
    "EXCEL8",
    "ConsoleWindowClass",
    "_WwG",
    "tty",
    "ttyGrab",
    "AVL_AVView",
    "AfxFrameOrView42s",
    "MozillaWindowClass",
};

constexpr std::string_view ShellControl = "TShellControl";
constexpr std::size_t ShellPrefix = 12;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

} // namespace

bool IsKnownTextClass(std::string_view className) {
    for (std::string_view known : KnownClasses)
        if (EqualIgnoringCase(className, known))
            return true;
    return className.size() >= ShellPrefix &&
           EqualIgnoringCase(className.substr(0, ShellPrefix), ShellControl.substr(0, ShellPrefix));
}

} // namespace lumeqa::pinyinlib
