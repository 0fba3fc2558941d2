#include "HtmlFile.h"

#include "TextCodec.h"

#include <cstdio>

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

HtmlFile::WriteResult HtmlFile::Write(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return WriteResult::NotCreated;
    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    return written && closed ? WriteResult::Written : WriteResult::WriteFailed;
}

} // namespace lumeqa::exports
