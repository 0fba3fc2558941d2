#include "BstrText.h"
#include "HtmlClipboardBuffer.h"
#include "HtmlPaste.h"

#include <gtest/gtest.h>

namespace lumeqa::platform {
namespace {

using Kind = StoryElement::Kind;

std::string Picture(const std::vector<StoryElement>& elements) {
    std::string out;
    for (const StoryElement& e : elements) {
        if (e.kind == Kind::Char)
            out += CodePointsToUtf8(std::u32string(1, e.ch));
        else if (e.kind == Kind::LineBreak)
            out += '/';
        else if (e.kind == Kind::ParagraphMark)
            out += '|';
        else if (e.kind == Kind::Ruby)
            out += "{" + e.ruby->base + ":" + e.ruby->annotation + "}";
    }
    return out;
}

const char* Style =
    "<style>\n.wenlix {font-size:36pt;font-family:\"\\5B8B\\4F53\";color:#FF0000;}\n"
    "ruby {font-size:36pt;font-family:HZ;color:#FF0000;ruby-align:right;}\n"
    "rt {font-size:10.5pt;font-family:PY;color:#0000FF;}\n</style>\n";

TEST(OfficeHtmlPaste, RubyElementsBecomeBasesWithReadingsInTheirStyles) {
    const std::string html = std::string("<html><head>") + Style +
                             "</head><body><p class=\"wenlix\">\n"
                             "<ruby><rb>中</rb><rp>(</rp><rt>zhong1</rt><rp>)</rp></ruby>\n"
                             "，<br>\n<ruby><rb>国</rb><rt>guo2</rt></ruby>\n";
    const std::vector<StoryElement> out = HtmlPaste::Parse(html, CharFormat{});
    EXPECT_EQ(Picture(out), "{中:zhong1}，/{国:guo2}");
    ASSERT_EQ(out.size(), 4u);
    const StoryElement& ruby = out[0];
    EXPECT_EQ(ruby.format, (CharFormat{"HZ", 36, 0xFF0000}));
    EXPECT_EQ(ruby.ruby->annotationFormat, (CharFormat{"PY", 10.5f, 0x0000FF}));
    EXPECT_EQ(ruby.ruby->align, RubyAlign::Right);
    // Text outside the rubies takes the paragraph's class, with its escaped font name.
    EXPECT_EQ(out[1].format, (CharFormat{"宋体", 36, 0xFF0000}));
}

TEST(OfficeHtmlPaste, WhiteSpaceCollapsesAndSourceLineBreaksVanish) {
    struct Case {
        const char* html;
        const char* expected;
    } cases[] = {
        {"<p>a\nb</p>", "ab"},
        {"<p>a  \t b</p>", "a b"},
        {"<p>  a<br>  b  </p>", "a/b"},
        {"<p>a &amp; &lt;b&gt;</p>", "a & <b>"},
        {"<p>a</p><p>b</p>", "a|b"},
        {"<ruby>中<rt>zhong1</rt>国<rt>guo2</rt></ruby>", "{中:zhong1}{国:guo2}"},
        {"<ruby><rb>中</rb></ruby>", "{中:}"},
        {"<p><script>x</script>a</p>", "a"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Picture(HtmlPaste::Parse(c.html, CharFormat{})), c.expected) << c.html;
}

TEST(OfficeHtmlPaste, ClipboardBufferIsReadFromItsStartHtmlOffset) {
    const auto buffer = exports::HtmlClipboardBuffer::Build(
        Style, "<p class=\"wenlix\">\n<ruby><rb>中</rb><rt>zhong1</rt></ruby>\n");
    ASSERT_TRUE(buffer);
    EXPECT_EQ(HtmlPaste::HtmlOfBuffer(buffer->Bytes()), buffer->Html());
    const std::vector<StoryElement> out = HtmlPaste::Parse(buffer->Bytes(), CharFormat{});
    EXPECT_EQ(Picture(out), "{中:zhong1}");
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out[0].format.font, "HZ");
}

TEST(OfficeHtmlPaste, UnstyledTextKeepsTheLookItIsPastedWith) {
    const CharFormat base{"Base", 9, std::nullopt};
    const std::vector<StoryElement> out = HtmlPaste::Parse("<b>x</b>", base);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].format, base);
}

} // namespace
} // namespace lumeqa::platform
