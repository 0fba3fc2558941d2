#pragma once

#include "HtmlClipboardWriter.h"

namespace lumeqa::exports {

// The program's HTML clipboard writer: builds the "HTML Format" buffer from the UTF-8 forms of
// the fragment and the style block and puts it on the system clipboard.
class ClipboardHtmlWriter final : public HtmlClipboardWriter {
  public:
    void Write(const std::string& fragment, const std::string& style) override;
};

} // namespace lumeqa::exports
