#include "ClipboardHtmlWriter.h"

#include "HtmlClipboard.h"
#include "HtmlClipboardBuffer.h"
#include "TextCodec.h"

namespace lumeqa::exports {

void ClipboardHtmlWriter::Write(const std::string& fragment, const std::string& style) {
    const std::optional<HtmlClipboardBuffer> buffer = HtmlClipboardBuffer::Build(
        platform::Gb18030ToUtf8(style), platform::Gb18030ToUtf8(fragment));
    // A buffer too large for its header leaves the clipboard as it was.
    if (!buffer)
        return;
    platform::HtmlClipboard::Put(buffer->Bytes(), buffer->Html());
}

} // namespace lumeqa::exports
