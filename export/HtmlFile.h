#pragma once

#include "HtmlBuilder.h"
#include "Services.h"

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
        NotCreated,  // the file could not be created, or it may not be written; it is unchanged
        WriteFailed, // writing failed (a full disk); an old file is unchanged
    };

    // The file's bytes for a document (GB18030).
    static std::string Content(const HtmlDocument& document);

    // Replaces the file with the bytes, or creates it (platform::ReplaceFile): an old file is
    // only replaced by a complete new one.
    // `outcome`, when given, receives what the replacement reported (why it failed).
    static WriteResult Write(const std::string& path, std::string_view bytes,
                             FileReplaceResult* outcome = nullptr);
};

} // namespace lumeqa::exports
