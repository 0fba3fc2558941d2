#include "HtmlClipboardBuffer.h"

#include <cstdio>

namespace lumeqa::exports {

namespace {

constexpr std::string_view Header = "Version:1.0\r\n"
                                    "StartHTML:00000000\r\n"
                                    "EndHTML:00000000\r\n"
                                    "StartFragment:00000000\r\n"
                                    "EndFragment:00000000\r\n"
                                    "StartSelection:00000000\r\n"
                                    "EndSelection:00000000\r\n";
constexpr std::string_view DocumentStart =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n\r\n<HTML><HEAD>";
constexpr std::string_view HeadEnd = "\r\n</HEAD>\r\n\r\n<BODY>\r\n";
constexpr std::string_view StartFragment = "<!--StartFragment -->";
constexpr std::string_view EndFragment = "<!--EndFragment-->";
constexpr std::string_view DocumentEnd = "</BODY>\r\n</HTML>";

constexpr size_t FieldDigits = 8;
constexpr size_t LargestField = 99999999;

// Writes the eight digits after "name:" in the header.
void Fill(std::string& buffer, std::string_view name, size_t value) {
    const size_t at = buffer.find(name) + name.size();
    char digits[FieldDigits + 1];
    std::snprintf(digits, sizeof digits, "%08u", static_cast<unsigned>(value));
    buffer.replace(at, FieldDigits, digits, FieldDigits);
}

} // namespace

std::optional<HtmlClipboardBuffer> HtmlClipboardBuffer::Build(std::string_view styleUtf8,
                                                              std::string_view fragmentUtf8) {
    std::string buffer;
    buffer.reserve(Header.size() + DocumentStart.size() + styleUtf8.size() + HeadEnd.size() +
                   StartFragment.size() + fragmentUtf8.size() + EndFragment.size() +
                   DocumentEnd.size() + 8);
    buffer += Header;
    buffer += DocumentStart;
    const size_t startHtml = buffer.find("<HTML>");
    buffer += styleUtf8;
    buffer += HeadEnd;
    const size_t startFragment = buffer.size();
    buffer += StartFragment;
    buffer += "\r\n";
    buffer += fragmentUtf8;
    buffer += "\r\n";
    const size_t endFragment = buffer.size();
    buffer += EndFragment;
    buffer += DocumentEnd;
    if (buffer.size() > LargestField)
        return std::nullopt;
    // Offsets are counted in the buffer as it stands; filling the fields does not move them.
    Fill(buffer, "StartHTML:", startHtml);
    Fill(buffer, "EndHTML:", buffer.size());
    Fill(buffer, "StartFragment:", startFragment);
    Fill(buffer, "EndFragment:", endFragment);
    Fill(buffer, "StartSelection:", startFragment);
    Fill(buffer, "EndSelection:", endFragment);
    return HtmlClipboardBuffer(std::move(buffer), startHtml);
}

} // namespace lumeqa::exports
