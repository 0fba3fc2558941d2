// The "HTML Format" clipboard buffer: its layout byte for byte and the six offsets of its
// header, read back the way a program that pastes it reads them.
#include "HtmlClipboardBuffer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

using lumeqa::exports::HtmlClipboardBuffer;

namespace {

// The header's fields by name, each with the eight digits after the colon; the header is the
// lines before the first "<".
std::map<std::string, std::string> HeaderFields(const std::string& buffer) {
    std::map<std::string, std::string> fields;
    const size_t end = buffer.find('<');
    for (size_t at = 0; at < end;) {
        const size_t eol = buffer.find("\r\n", at);
        if (eol == std::string::npos || eol > end)
            break;
        const std::string line = buffer.substr(at, eol - at);
        const size_t colon = line.find(':');
        if (colon != std::string::npos)
            fields[line.substr(0, colon)] = line.substr(colon + 1);
        at = eol + 2;
    }
    return fields;
}

size_t Offset(const std::map<std::string, std::string>& fields, const std::string& name) {
    const auto it = fields.find(name);
    EXPECT_NE(it, fields.end()) << name;
    if (it == fields.end())
        return std::string::npos;
    EXPECT_EQ(it->second.size(), 8u) << name;
    return static_cast<size_t>(std::strtoul(it->second.c_str(), nullptr, 10));
}

} // namespace

TEST(HtmlClipboardBuffer, LayoutByteForByte) {
    const auto buffer = HtmlClipboardBuffer::Build("<style>S</style>", "<p>F");
    ASSERT_TRUE(buffer);
    const std::string& bytes = buffer->Bytes();
    const std::string document =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n\r\n"
        "<HTML><HEAD><style>S</style>\r\n</HEAD>\r\n\r\n<BODY>\r\n<!--StartFragment -->\r\n"
        "<p>F\r\n<!--EndFragment--></BODY>\r\n</HTML>";
    const std::string header = "Version:1.0\r\n"
                               "StartHTML:00000000\r\n"
                               "EndHTML:00000000\r\n"
                               "StartFragment:00000000\r\n"
                               "EndFragment:00000000\r\n"
                               "StartSelection:00000000\r\n"
                               "EndSelection:00000000\r\n";
    ASSERT_EQ(bytes.size(), header.size() + document.size());
    EXPECT_EQ(bytes.substr(header.size()), document);
    // The header keeps its form: each field eight digits, each line ended by CR LF.
    EXPECT_EQ(bytes.substr(0, 13), "Version:1.0\r\n");
    const size_t start = header.size();
    const std::string expectedHeader =
        "Version:1.0\r\nStartHTML:" +
        std::to_string(100000000 + start + document.find("<HTML>")).substr(1) +
        "\r\nEndHTML:" + std::to_string(100000000 + bytes.size()).substr(1) +
        "\r\nStartFragment:" + std::to_string(100000000 + bytes.find("<!--Start")).substr(1) +
        "\r\nEndFragment:" + std::to_string(100000000 + bytes.find("<!--End")).substr(1) +
        "\r\nStartSelection:" + std::to_string(100000000 + bytes.find("<!--Start")).substr(1) +
        "\r\nEndSelection:" + std::to_string(100000000 + bytes.find("<!--End")).substr(1) + "\r\n";
    EXPECT_EQ(bytes.substr(0, header.size()), expectedHeader);
    EXPECT_EQ(buffer->Html(), document.substr(document.find("<HTML>")));
}

TEST(HtmlClipboardBuffer, OffsetsPointWhereTheySay) {
    struct Case {
        const char* name;
        std::string style;
        std::string fragment;
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"multi-byte UTF-8 counts in bytes", "<style>\n.wenlix {font-family:宋体;}\n</style>\n",
         "<p class=\"wenlix\">\n<ruby><rb>中</rb><rp>(</rp><rt>zhōng</rt><rp>)</rp></ruby>\n"},
        // Texts that look like the markers do not move the offsets.
        {"marker look-alikes", "<!--StartFragment --><HTML>",
         "<!--EndFragment--><!--StartFragment -->"},
        {"a long fragment", "s", std::string(200000, 'x')},
    };
    for (const Case& c : cases) {
        const auto buffer = HtmlClipboardBuffer::Build(c.style, c.fragment);
        ASSERT_TRUE(buffer) << c.name;
        const std::string& bytes = buffer->Bytes();
        const auto fields = HeaderFields(bytes);
        EXPECT_EQ(fields.size(), 7u) << c.name;
        EXPECT_EQ(fields.at("Version"), "1.0") << c.name;

        const size_t startHtml = Offset(fields, "StartHTML");
        const size_t endHtml = Offset(fields, "EndHTML");
        const size_t startFragment = Offset(fields, "StartFragment");
        const size_t endFragment = Offset(fields, "EndFragment");
        EXPECT_EQ(bytes.compare(startHtml, 12, "<HTML><HEAD>"), 0) << c.name;
        EXPECT_EQ(bytes.substr(startHtml + 12, c.style.size()), c.style) << c.name;
        EXPECT_EQ(endHtml, bytes.size()) << c.name;
        EXPECT_EQ(bytes.substr(bytes.size() - 7), "</HTML>") << c.name;
        // StartFragment: the "<" of the comment itself.
        EXPECT_EQ(bytes.compare(startFragment, 23, "<!--StartFragment -->\r\n"), 0) << c.name;
        EXPECT_EQ(bytes.compare(endFragment, 18, "<!--EndFragment-->"), 0) << c.name;
        EXPECT_EQ(bytes.substr(startFragment + 23, endFragment - startFragment - 23),
                  c.fragment + "\r\n")
            << c.name;
        EXPECT_EQ(Offset(fields, "StartSelection"), startFragment) << c.name;
        EXPECT_EQ(Offset(fields, "EndSelection"), endFragment) << c.name;
        EXPECT_EQ(buffer->Html(), std::string_view(bytes).substr(startHtml)) << c.name;
    }
}
