#pragma once

#include <string>
#include <string_view>

namespace lumeqa::platform {

// HTML on the system clipboard. The item "HTML Format" (a header of byte offsets, then an HTML
// document; see exports::HtmlClipboardBuffer) goes on it as one entry in two forms: its HTML
// document as "text/html", which every program that pastes HTML reads, and the whole buffer,
// header included, under HtmlFormatMimeType, for a reader that wants the fragment and the
// offsets exactly as written.
class HtmlClipboard {
  public:
    static constexpr const char* HtmlFormatMimeType = "application/x-lumeqa-html-format";

    // Replaces the clipboard's contents. Both texts are UTF-8. False when there is no
    // clipboard to put them on.
    static bool Put(std::string_view formatBuffer, std::string_view html);

    // The whole "HTML Format" buffer on the clipboard; empty when it holds none.
    static std::string FormatBuffer();
};

} // namespace lumeqa::platform
