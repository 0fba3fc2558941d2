#pragma once

#include <span>
#include <string_view>

namespace lumeqa::capture {

// The windows the replacement hotkey copies a selection from: the text windows it knows by
// their class. Names are compared whole, ignoring the case of ASCII letters.
class TextWindowClasses {
  public:
    // The class names of the classic text controls and document windows.
    static std::span<const std::string_view> ClassicNames();
    // The WM_CLASS names of the common editors, office programs, browsers and mail programs.
    static std::span<const std::string_view> DesktopNames();
    // The WM_CLASS names of the common terminals.
    static std::span<const std::string_view> TerminalNames();
    // Whether a name is on either list.
    static bool IsTextClass(std::string_view name);
    // Whether a window with this WM_CLASS (instance name, class name) is a text window: either
    // of its two names is on a list.
    static bool IsTextWindow(std::string_view instanceName, std::string_view className);

    // What kind of text window it is: a terminal copies and pastes with other keys.
    enum class Kind { None, Document, Terminal };
    static Kind KindOf(std::string_view instanceName, std::string_view className);
};

} // namespace lumeqa::capture
