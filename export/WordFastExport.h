#pragma once

#include "DispatchDriver.h"
#include "HtmlBuilder.h"

#include <string>

namespace lumeqa::platform {
class PasteClipboard;
}

namespace lumeqa::exports {

class HtmlClipboardWriter;

// The fast Word export on a running "Word.Application": the HTML body is pasted into a new
// document through the clipboard in pieces (FastExportChunks), the whole text gets the base
// font, the clipboard is emptied, the document is saved as `path` (UTF-8) and Word quits. The
// run says whether a call failed, and why.
class WordFastExport {
  public:
    static platform::AutomationRun Run(const platform::DispatchPtr& application,
                                       const HtmlDocument& html, bool pinyinAbove,
                                       const HtmlStyle& style, HtmlClipboardWriter& writer,
                                       platform::PasteClipboard& clipboard,
                                       const std::string& path);
};

} // namespace lumeqa::exports
