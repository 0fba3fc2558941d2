#include "HtmlFile.h"

#include "AtomicFile.h"
#include "TextCodec.h"

namespace lumeqa::exports {

std::string HtmlFile::Content(const HtmlDocument& document) {
    const std::string utf8 =
        platform::Gb18030ToUtf8(std::string(CharsetDeclaration) + document.style + document.body);
    // Every line feed written becomes CR LF.
    std::string bytes;
    bytes.reserve(utf8.size() + utf8.size() / 16);
    for (char c : utf8) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}

HtmlFile::WriteResult HtmlFile::Write(const std::string& path, std::string_view bytes,
                                      FileReplaceResult* outcome) {
    const FileReplaceResult result = platform::ReplaceFile(path, bytes);
    if (outcome)
        *outcome = result;
    switch (result.status) {
    case FileReplaceResult::Status::Replaced:
        return WriteResult::Written;
    case FileReplaceResult::Status::NotCreated:
    case FileReplaceResult::Status::ReadOnly:
    case FileReplaceResult::Status::NotAFile:
        return WriteResult::NotCreated;
    case FileReplaceResult::Status::Failed:
        break;
    }
    return WriteResult::WriteFailed;
}

} // namespace lumeqa::exports
