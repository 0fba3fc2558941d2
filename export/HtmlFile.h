#pragma once

#include "HtmlBuilder.h"

#include <string>
#include <string_view>

namespace lumeqa::exports {

// An HTML export as a file: the character set declaration, then the style block and the body,
// in UTF-8 with CR LF line ends.
class HtmlFile {
  public:
    // What the file starts with, before the style block.
    static constexpr std::string_view CharsetDeclaration = "<meta charset=\"utf-8\">\n";

    enum class WriteResult {
        Written,
        NotCreated,  // the file could not be created or truncated; nothing was written
        WriteFailed, // it was created, but writing or closing it failed
    };

    // The file's bytes for a document (GB18030).
    static std::string Content(const HtmlDocument& document);

    // Creates or truncates the file and writes the bytes.
    static WriteResult Write(const std::string& path, std::string_view bytes);
};

} // namespace lumeqa::exports
