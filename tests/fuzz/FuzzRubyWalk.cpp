// The ruby pairing walk and the HTML built from it, on arbitrary result texts and font names.
//
// Input: one header byte, then pieces separated by NUL bytes:
//   byte 0   bit 0 pinyin above (else hanzi above), bits 1-3 AlignMode
//   pieces   FontName_HZ, FontName_PY, and the result text (the rest, NUL bytes included)

#include "FuzzSupport.h"
#include "HtmlBuilder.h"
#include "HtmlClipboardBuffer.h"
#include "RubyPairingWalk.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace lumeqa;
using lumeqa::fuzz::Expect;

namespace {

// Every "<" of a body starts one of the tags the builder writes: the text itself is escaped.
bool OnlyOwnTags(std::string_view body) {
    static constexpr std::array<std::string_view, 10> tags = {"<p class=\"wenlix\">",
                                                              "<ruby>",
                                                              "</ruby>",
                                                              "<rb>",
                                                              "</rb>",
                                                              "<rp>",
                                                              "</rp>",
                                                              "<rt>",
                                                              "</rt>",
                                                              "<br>"};
    for (size_t at = body.find('<'); at != std::string_view::npos; at = body.find('<', at + 1)) {
        bool known = false;
        for (std::string_view tag : tags)
            known = known || body.substr(at, tag.size()) == tag;
        if (!known)
            return false;
    }
    return true;
}

size_t Field(const std::string& buffer, std::string_view name) {
    const size_t at = buffer.find(name);
    Expect(at != std::string::npos, "the header has every field");
    return std::stoul(buffer.substr(at + name.size(), 8));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const uint8_t flags = size > 0 ? data[0] : 0;
    const std::vector<std::string> pieces =
        fuzz::SplitParts(std::string_view(input).substr(size > 0 ? 1 : 0), 3);
    const bool pinyinAbove = flags & 1;
    const std::string& text = pieces[2];

    const exports::RubyUnits units = exports::RubyPairingWalk(text, pinyinAbove);
    size_t lineEnds = 0;
    size_t lines = 1;
    for (char c : text)
        lines += c == '\n';
    for (const exports::RubyUnit& unit : units) {
        Expect(text.find(unit.hanzi) != std::string::npos, "a run is a piece of the text");
        Expect(text.find(unit.pinyin) != std::string::npos, "a word is a piece of the text");
        Expect(text.find(unit.text) != std::string::npos, "plain text is a piece of the text");
        if (unit.kind == exports::RubyUnit::Kind::Ruby)
            Expect(!unit.hanzi.empty(), "a ruby has a base run");
        if (unit.kind == exports::RubyUnit::Kind::LineEnd)
            ++lineEnds;
    }
    Expect(lineEnds <= lines / 2, "at most one line end per line pair");
    Expect(units.empty() || units.back().kind == exports::RubyUnit::Kind::LineEnd,
           "the units end with a line end");

    exports::HtmlStyle style;
    style.fontHanzi = pieces[0];
    style.fontPinyin = pieces[1];
    style.alignMode = (flags >> 1) & 7;
    const exports::HtmlDocument document = exports::HtmlBuilder::Build(text, pinyinAbove, style);
    Expect(document.body.starts_with("<p class=\"wenlix\">\n"), "the body starts a paragraph");
    if (!OnlyOwnTags(document.body)) {
        fuzz::PrintBytes("body", document.body);
        Expect(false, "the text of the body is escaped");
    }
    Expect(document.style.find('<', 1) == document.style.size() - 9,
           "a font name cannot end the style element");

    const auto buffer = exports::HtmlClipboardBuffer::Build(document.style, document.body);
    Expect(buffer.has_value(), "a small buffer is built");
    const std::string& bytes = buffer->Bytes();
    Expect(bytes.compare(Field(bytes, "StartHTML:"), 6, "<HTML>") == 0, "StartHTML");
    Expect(Field(bytes, "EndHTML:") == bytes.size(), "EndHTML");
    Expect(bytes.compare(Field(bytes, "StartFragment:"), 21, "<!--StartFragment -->") == 0,
           "StartFragment");
    Expect(bytes.compare(Field(bytes, "EndFragment:"), 18, "<!--EndFragment-->") == 0,
           "EndFragment");
    return 0;
}
