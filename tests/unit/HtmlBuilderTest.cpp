// The HTML of a result: the derived texts of the settings, the style block and the body of
// both stacked layouts, the escaping, and the file with its character set and line ends.
#include "HtmlBuilder.h"
#include "HtmlFile.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace lumeqa;
using namespace lumeqa::test;
using lumeqa::exports::HtmlBuilder;
using lumeqa::exports::HtmlDocument;
using lumeqa::exports::HtmlFile;
using lumeqa::exports::HtmlStyle;
using lumeqa::exports::RubyUnit;
using lumeqa::exports::RubyUnits;

namespace {

RubyUnit Ruby(const char* hanzi, const char* pinyin) {
    RubyUnit unit;
    unit.kind = RubyUnit::Kind::Ruby;
    unit.hanzi = G(hanzi);
    unit.pinyin = G(pinyin);
    return unit;
}

RubyUnit Plain(const char* text) {
    RubyUnit unit;
    unit.kind = RubyUnit::Kind::Plain;
    unit.text = G(text);
    return unit;
}

RubyUnit LineEnd() {
    RubyUnit unit;
    unit.kind = RubyUnit::Kind::LineEnd;
    return unit;
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(HtmlBuilder, SizeTexts) {
    struct Case {
        float size;
        const char* text;
    };
    const Case cases[] = {
        {36, "36"},   {24, "24"},    {10.5f, "10.5"}, {12, "12"}, {0, "0"},
        {100, "100"}, {9.96f, "10"}, {7.25f, "7.2"},  {-3, "-3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HtmlBuilder::SizeText(c.size), c.text) << c.size;
}

TEST(HtmlBuilder, ColorTextsTurnBgrIntoRgb) {
    struct Case {
        std::int32_t color;
        const char* text;
    };
    const Case cases[] = {
        {255, "FF0000"},      {0x00FF00, "00FF00"}, {0xFF0000, "0000FF"},
        {0x123456, "563412"}, {0, "000000"},        {0xABCDEF, "EFCDAB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HtmlBuilder::ColorText(c.color), c.text) << c.color;
}

TEST(HtmlBuilder, AlignTexts) {
    const char* const texts[] = {"center", " auto", " auto", "left", "right", " auto"};
    for (int mode = 0; mode <= 5; ++mode)
        EXPECT_EQ(HtmlBuilder::AlignText(mode), texts[mode]) << mode;
    EXPECT_EQ(HtmlBuilder::AlignText(-1), " auto");
}

TEST(HtmlBuilder, StyleBlockOfTheDefaults) {
    EXPECT_EQ(U(HtmlBuilder::StyleBlock(true, HtmlStyle{})),
              "<style>\n"
              ".wenlix {font-size:36pt;font-family:宋体;color:#FF0000;}\n"
              "ruby {font-size:36pt;font-family:宋体;color:#FF0000;ruby-align:center;}\n"
              "rt {font-size:24pt;font-family:宋体;color:#FF0000;}\n"
              "</style>\n");
}

TEST(HtmlBuilder, StyleBlockOfBothLayouts) {
    HtmlStyle style;
    style.fontHanzi = G("楷体");
    style.fontPinyin = "Noto Sans";
    style.sizeHanzi = 10.5f;
    style.sizePinyin = 12;
    style.alignMode = 2;
    style.colorHanzi = 0x00FF00;
    style.colorPinyin = 0xFF0000;
    EXPECT_EQ(U(HtmlBuilder::StyleBlock(true, style)),
              "<style>\n"
              ".wenlix {font-size:10.5pt;font-family:楷体;color:#00FF00;}\n"
              "ruby {font-size:10.5pt;font-family:楷体;color:#00FF00;ruby-align: auto;}\n"
              "rt {font-size:12pt;font-family:Noto Sans;color:#0000FF;}\n"
              "</style>\n");
    // Hanzi above: the base of each ruby is the reading.
    EXPECT_EQ(U(HtmlBuilder::StyleBlock(false, style)),
              "<style>\n"
              ".wenlix {font-size:10.5pt;font-family:楷体;color:#00FF00;}\n"
              "ruby {font-size:12pt;font-family:Noto Sans;color:#0000FF;ruby-align: auto;}\n"
              "rt {font-size:10.5pt;font-family:楷体;color:#00FF00;}\n"
              "</style>\n");
}

TEST(HtmlBuilder, FontNamesCannotBreakTheStyleSheet) {
    struct Case {
        std::string name; // GB18030
        std::string family;
    };
    const Case cases[] = {
        {"Noto Sans CJK SC", "Noto Sans CJK SC"},
        {G("宋体"), G("宋体")},
        {"Arial, sans-serif", "Arial, sans-serif"},
        {"", ""},
        {"A;}</style><script>", "\"A\\3B \\7D \\3C \\2F style\\3E \\3C script\\3E \""},
        {"It's \"x\"", "\"It\\27 s \\22 x\\22 \""},
        {"a\\b\nc", "\"a\\5C b\\A c\""},
        // The second bytes of 昞 (95 5C) and 亄 (81 7B) are a backslash and a brace: the
        // characters stay whole.
        {G("昞亄"), G("昞亄")},
        {G("昞{"), "\"" + G("昞") + "\\7B \""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HtmlBuilder::CssFontFamily(c.name), c.family) << c.name;

    HtmlStyle style;
    style.fontPinyin = "x</style><b>";
    const std::string block = HtmlBuilder::StyleBlock(true, style);
    EXPECT_EQ(block.find('<', 1), block.rfind("</style>")) << block;
}

TEST(HtmlBuilder, BodyOfBothLayouts) {
    const RubyUnits units = {Ruby("中", "zhong1"), Plain("，"), Ruby("国", "guo2"), LineEnd()};
    EXPECT_EQ(U(HtmlBuilder::Body(units, true)),
              "<p class=\"wenlix\">\n"
              "<ruby><rb>中</rb><rp>(</rp><rt>zhong1</rt><rp>)</rp></ruby>\n"
              "，"
              "<ruby><rb>国</rb><rp>(</rp><rt>guo2</rt><rp>)</rp></ruby>\n"
              "<br>\n");
    EXPECT_EQ(U(HtmlBuilder::Body(units, false)),
              "<p class=\"wenlix\">\n"
              "<ruby><rb>zhong1</rb><rp>(</rp><rt>中</rt><rp>)</rp></ruby>\n"
              "，"
              "<ruby><rb>guo2</rb><rp>(</rp><rt>国</rt><rp>)</rp></ruby>\n"
              "<br>\n");
    EXPECT_EQ(U(HtmlBuilder::Body({}, true)), "<p class=\"wenlix\">\n");
}

TEST(HtmlBuilder, TextIsEscaped) {
    const RubyUnits units = {Ruby("<中>", "a&b"), Ruby("\"", "'"), Plain("<"), Plain("&"),
                             Plain("a<b>&amp;")};
    EXPECT_EQ(U(HtmlBuilder::Body(units, true)),
              "<p class=\"wenlix\">\n"
              "<ruby><rb>&lt;中&gt;</rb><rp>(</rp><rt>a&amp;b</rt><rp>)</rp></ruby>\n"
              "<ruby><rb>&quot;</rb><rp>(</rp><rt>&#39;</rt><rp>)</rp></ruby>\n"
              "&lt;&amp;a&lt;b&gt;&amp;amp;");
    // Through the walk: text copied in both lines.
    const HtmlDocument document = HtmlBuilder::Build("a<b & c\na<b & c", true, HtmlStyle{});
    EXPECT_EQ(document.body, "<p class=\"wenlix\">\na&lt;b&amp;c<br>\n");
}

TEST(HtmlBuilder, BuildWalksTheResult) {
    const HtmlDocument above =
        HtmlBuilder::Build(G("zhong1 guo2 \n中     国   \r\n"), true, HtmlStyle{});
    EXPECT_EQ(above.style, HtmlBuilder::StyleBlock(true, HtmlStyle{}));
    EXPECT_EQ(U(above.body), "<p class=\"wenlix\">\n"
                             "<ruby><rb>中</rb><rp>(</rp><rt>zhong1</rt><rp>)</rp></ruby>\n"
                             "<ruby><rb>国</rb><rp>(</rp><rt>guo2</rt><rp>)</rp></ruby>\n"
                             "<br>\n");
    const HtmlDocument below =
        HtmlBuilder::Build(G("中     国   \nzhong1 guo2 \r\n"), false, HtmlStyle{});
    EXPECT_EQ(U(below.body), "<p class=\"wenlix\">\n"
                             "<ruby><rb>zhong1</rb><rp>(</rp><rt>中</rt><rp>)</rp></ruby>\n"
                             "<ruby><rb>guo2</rb><rp>(</rp><rt>国</rt><rp>)</rp></ruby>\n"
                             "<br>\n");
    // An empty result: the style block and the paragraph tag.
    const HtmlDocument empty = HtmlBuilder::Build("", true, HtmlStyle{});
    EXPECT_EQ(empty.body, "<p class=\"wenlix\">\n");
}

TEST(HtmlFile, DeclaresUtf8AndEndsLinesWithCrLf) {
    HtmlDocument document{G("<style>\n宋\n</style>\n"), G("<p>\n中<br>\n")};
    EXPECT_EQ(HtmlFile::Content(document),
              "<meta charset=\"utf-8\">\r\n<style>\r\n宋\r\n</style>\r\n<p>\r\n中<br>\r\n");
}

TEST(HtmlFile, WriteCreatesOrTruncates) {
    TempDir dir;
    const std::string path = dir.path() + "/out.html";
    dir.Write("out.html", "an older and longer file");
    EXPECT_EQ(HtmlFile::Write(path, "new"), HtmlFile::WriteResult::Written);
    EXPECT_EQ(FileBytes(path), "new");
    EXPECT_EQ(HtmlFile::Write(dir.path() + "/missing/out.html", "x"),
              HtmlFile::WriteResult::NotCreated);
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/missing"));
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_EQ(HtmlFile::Write("/dev/full", "x"), HtmlFile::WriteResult::WriteFailed);
    }
}
