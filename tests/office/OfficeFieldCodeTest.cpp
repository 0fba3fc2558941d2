#include "EqFieldCode.h"
#include "FastExportChunks.h"
#include "OfficeTestSupport.h"

#include <gtest/gtest.h>

namespace lumeqa::exports {
namespace {

using test::Gb;

RubyUnit Ruby(const char* hanziUtf8, const char* pinyin) {
    RubyUnit unit;
    unit.kind = RubyUnit::Kind::Ruby;
    unit.hanzi = Gb(hanziUtf8);
    unit.pinyin = pinyin;
    return unit;
}

TEST(OfficeFieldCode, ExampleOfTheWordExportByteForByte) {
    HtmlStyle style;
    style.alignMode = 4;
    style.fontPinyin = Gb("宋体");
    style.sizePinyin = 24;
    style.sizeHanzi = 36;
    EXPECT_EQ(EqFieldCode(Ruby("中", "zhong1"), true, style),
              Gb("EQ \\* jc4 \\* \"Font:宋体\" \\* hps24\\o(\\s\\up 36(zhong1),中)"));
}

TEST(OfficeFieldCode, PlaceholdersFollowTheLayout) {
    HtmlStyle style;
    style.alignMode = 2;
    style.fontHanzi = "HZ Face";
    style.fontPinyin = "PY Face";
    style.sizeHanzi = 10.5f;
    style.sizePinyin = 12;
    struct Case {
        bool pinyinAbove;
        const char* expected;
    } cases[] = {
        {true, "EQ \\* jc2 \\* \"Font:PY Face\" \\* hps12\\o(\\s\\up 10.5(guo2),国)"},
        {false, "EQ \\* jc2 \\* \"Font:HZ Face\" \\* hps10.5\\o(\\s\\up 12(国),guo2)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EqFieldCode(Ruby("国", "guo2"), c.pinyinAbove, style), Gb(c.expected))
            << c.pinyinAbove;
}

TEST(OfficeFieldCode, EmptyReadingStillMakesAWholeField) {
    EXPECT_EQ(EqFieldCode(Ruby("国", ""), true, HtmlStyle{}),
              Gb("EQ \\* jc0 \\* \"Font:宋体\" \\* hps24\\o(\\s\\up 36(),国)"));
}

// A body of ruby elements, each 60 bytes, after the paragraph tag.
std::string RubyBody(std::size_t bytesAtLeast) {
    std::string body(FastExportChunks::ParagraphTag);
    const std::string element =
        "<ruby><rb>\xD6\xD0</rb><rp>(</rp><rt>zhong1</rt><rp>)</rp></ruby>\n";
    while (body.size() < bytesAtLeast)
        body += element;
    return body;
}

TEST(OfficeFastChunks, ShortBodyIsOneChunkWithItsOwnParagraphTag) {
    const std::string body = RubyBody(20000) + "<br>\n";
    const std::vector<std::string> chunks = FastExportChunks::Split(body);
    ASSERT_EQ(chunks.size(), 1u);
    EXPECT_EQ(chunks[0], body);
}

TEST(OfficeFastChunks, BodyOfTwoAndAHalfLimitsIsThreeChunksCutBeforeRuby) {
    const std::string body = RubyBody(2 * FastExportChunks::ChunkSize + 20000);
    const std::vector<std::string> chunks = FastExportChunks::Split(body);
    ASSERT_EQ(chunks.size(), 3u);
    const std::string tag(FastExportChunks::ParagraphTag);
    EXPECT_EQ(chunks[0].substr(0, tag.size()), tag);
    std::string joined = chunks[0];
    std::size_t start = 0;
    for (std::size_t i = 1; i < chunks.size(); ++i) {
        ASSERT_EQ(chunks[i].substr(0, tag.size()), tag) << i;
        EXPECT_EQ(chunks[i].substr(tag.size(), 3), "<ru") << i;
        // Cut at the first ruby element at least ChunkSize bytes after the previous cut.
        const std::size_t cut = body.find("<ru", start + FastExportChunks::ChunkSize);
        EXPECT_EQ(cut, joined.size()) << i;
        start = cut;
        joined += chunks[i].substr(tag.size());
    }
    EXPECT_EQ(joined, body);
}

TEST(OfficeFastChunks, NoRubyAfterTheLimitKeepsOneChunk) {
    const std::string body = RubyBody(1000) + std::string(FastExportChunks::ChunkSize, 'x');
    EXPECT_EQ(FastExportChunks::Split(body).size(), 1u);
}

} // namespace
} // namespace lumeqa::exports
