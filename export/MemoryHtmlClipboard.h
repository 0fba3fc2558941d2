#pragma once

#include "HtmlClipboardWriter.h"
#include "PasteClipboard.h"

namespace lumeqa::exports {

// A clipboard of its own, for a fast Word export without the system clipboard (the command-line
// converter): the HTML clipboard writer puts the "HTML Format" buffer on it, and Paste reads
// it back.
class MemoryHtmlClipboard final : public HtmlClipboardWriter, public platform::PasteClipboard {
  public:
    void Write(const std::string& fragment, const std::string& style) override;
    Content Read() override { return content_; }
    void Clear() override { content_ = {}; }

  private:
    Content content_;
};

} // namespace lumeqa::exports
