#pragma once

#include <string>

namespace lumeqa::platform {

// The plain text of the system clipboard, in the program's encoding: the clipboard holds UTF-8
// text, the program works on GB18030.
class ClipboardText {
  public:
    // The clipboard's text as GB18030; empty when it holds no text.
    static std::string Get();
    // Replaces the clipboard's contents with the text (GB18030).
    static void Set(const std::string& gb);
};

} // namespace lumeqa::platform
