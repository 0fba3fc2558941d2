#pragma once

#include <string>

namespace lumeqa::exports {

// Puts an HTML fragment with its style block (both GB18030) on the clipboard as the one item
// "HTML Format" describes; does nothing when the clipboard cannot be opened. The program uses
// the platform's clipboard; tests put a recorder in its place.
class HtmlClipboardWriter {
  public:
    virtual ~HtmlClipboardWriter() = default;
    virtual void Write(const std::string& fragment, const std::string& style) = 0;
};

} // namespace lumeqa::exports
