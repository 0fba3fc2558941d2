#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace lumeqa::exports {

// The clipboard item "HTML Format": a header of six byte offsets, then an HTML document whose
// head holds the style block and whose body holds the fragment between the comments
// "<!--StartFragment -->" and "<!--EndFragment-->". All texts UTF-8.
class HtmlClipboardBuffer {
  public:
    static constexpr std::string_view FormatName = "HTML Format";

    // Builds the buffer byte for byte. Nothing when an offset would not fit in the header's
    // eight digits (a buffer of 100 million bytes or more).
    static std::optional<HtmlClipboardBuffer> Build(std::string_view styleUtf8,
                                                    std::string_view fragmentUtf8);

    // The whole buffer, header included.
    const std::string& Bytes() const { return bytes_; }
    // The HTML document of the buffer: from StartHTML to EndHTML.
    std::string_view Html() const { return std::string_view(bytes_).substr(startHtml_); }

  private:
    HtmlClipboardBuffer(std::string bytes, size_t startHtml)
        : bytes_(std::move(bytes)), startHtml_(startHtml) {}

    std::string bytes_;
    size_t startHtml_;
};

} // namespace lumeqa::exports
