#pragma once

#include <optional>
#include <string>

namespace lumeqa::platform {

// The clipboard as pasting and emptying see it. The program uses the system clipboard
// (QtPasteClipboard); the command-line converter and tests keep one in memory.
class PasteClipboard {
  public:
    struct Content {
        std::optional<std::string> html; // text/html, UTF-8 (may be an "HTML Format" buffer)
        std::optional<std::string> text; // text/plain, UTF-8
    };
    virtual ~PasteClipboard() = default;
    virtual Content Read() = 0;
    virtual void Clear() = 0;
};

} // namespace lumeqa::platform
