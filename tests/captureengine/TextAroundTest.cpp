#include "TextAround.h"

#include <QString>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace lumeqa::captureengine {
namespace {

std::u32string U32(const char* utf8) {
    return QString::fromUtf8(utf8).toStdU32String();
}

std::string Utf8(const std::u32string& text) {
    return QString::fromStdU32String(text).toStdString();
}

struct AroundCase {
    const char* name;
    const char* text;
    std::size_t offset;
    const char* expected;
};

class TextAroundCases : public ::testing::TestWithParam<AroundCase> {};

TEST_P(TextAroundCases, PicksTheRunUnderThePointer) {
    const AroundCase& c = GetParam();
    EXPECT_EQ(Utf8(TextAround::Pick(U32(c.text), c.offset)), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, TextAroundCases,
    ::testing::Values(AroundCase{"whole run", "中国人民", 2, "中国人民"},
                      AroundCase{"between spaces", "abc 中国人 def", 5, "中国人"},
                      AroundCase{"first character", "中国人 def", 0, "中国人"},
                      AroundCase{"last character", "abc 中国人", 6, "中国人"},
                      AroundCase{"Chinese punctuation ends it", "你好，中国人民。再见", 4,
                                 "中国人民"},
                      AroundCase{"ASCII punctuation ends it", "one,two.three", 5, "two"},
                      AroundCase{"a line break ends it", "第一行\n第二行", 5, "第二行"},
                      AroundCase{"carriage return too", "甲乙\r\n丙丁", 4, "丙丁"},
                      AroundCase{"tab too", "甲乙\t丙丁", 0, "甲乙"},
                      AroundCase{"a hyphen stays in its word", "it's well-known.", 8, "well-known"},
                      AroundCase{"an apostrophe stays in its word", "it's well-known.", 1, "it's"},
                      AroundCase{"pointer on a space", "中国 人民", 2, ""},
                      AroundCase{"pointer on punctuation", "中国，人民", 2, ""},
                      AroundCase{"offset past the end: the last character", "中国人", 9, "中国人"},
                      AroundCase{"empty text", "", 0, ""},
                      AroundCase{"ideographic space", "中国\u3000人民", 4, "人民"},
                      AroundCase{"characters outside the BMP", "𠀀中𠀁", 1, "𠀀中𠀁"}),
    [](const ::testing::TestParamInfo<AroundCase>& param) {
        std::string name;
        for (const char* p = param.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// Bytes of a text in GB18030, as the tip counts them.
std::size_t Gb(const std::u32string& text) {
    std::size_t n = 0;
    for (char32_t c : text)
        n += TextAround::Gb18030Length(c);
    return n;
}

TEST(TextAround, EncodedLengths) {
    EXPECT_EQ(TextAround::Gb18030Length(U'a'), 1u);
    EXPECT_EQ(TextAround::Gb18030Length(U'中'), 2u);
    EXPECT_EQ(TextAround::Gb18030Length(U'，'), 2u);
    // Outside GBK: four bytes.
    EXPECT_EQ(TextAround::Gb18030Length(U'𠀀'), 4u);
    EXPECT_EQ(TextAround::Gb18030Length(U'\u0E01'), 4u);
    // A pinyin letter is in the two-byte set.
    EXPECT_EQ(TextAround::Gb18030Length(U'\u00E9'), 2u);
}

TEST(TextAround, ALongRunIsCutToAWindowAroundThePointer) {
    // 400 characters without a separator: 800 bytes.
    std::u32string text;
    for (int i = 0; i < 400; ++i)
        text += static_cast<char32_t>(U'一' + i);
    for (std::size_t offset :
         {std::size_t{0}, std::size_t{57}, std::size_t{200}, std::size_t{399}}) {
        std::u32string run = TextAround::Pick(text, offset);
        // 127 characters of two bytes fit in 255 bytes.
        ASSERT_EQ(run.size(), 127u) << offset;
        EXPECT_LE(Gb(run), TextAround::MaxBytes);
        const std::size_t start = text.find(run);
        ASSERT_NE(start, std::u32string::npos);
        // The character under the pointer is in the window, as near its middle as the run's
        // ends allow.
        EXPECT_LE(start, offset);
        EXPECT_GT(start + run.size(), offset);
        if (offset >= 63 && offset + 64 <= text.size()) {
            EXPECT_EQ(start, offset - 63) << offset;
        }
    }
}

TEST(TextAround, TheWindowKeepsWholeCharactersOfMixedLengths) {
    // Alternating four-byte and one-byte characters: 5 bytes per pair.
    std::u32string text;
    for (int i = 0; i < 100; ++i)
        text += U"𠀀a";
    std::u32string run = TextAround::Pick(text, 100, 12);
    EXPECT_LE(Gb(run), 12u);
    // Two pairs and one more character fit in 12 bytes at most (4+1+4+1 = 10, then +1 or +4).
    EXPECT_GE(Gb(run), 10u);
    EXPECT_NE(text.find(run), std::u32string::npos);
}

TEST(TextAround, ACharacterTooLongForTheLimitGivesNothing) {
    EXPECT_EQ(TextAround::Pick(U"𠀀", 0, 3), U"");
    EXPECT_EQ(TextAround::Pick(U"ab", 0, 1), U"a");
}

TEST(TextAround, TheByteLengthFunctionDecides) {
    // Every character counted as 10 bytes: at most two fit in 25.
    auto ten = [](char32_t) -> std::size_t { return 10; };
    EXPECT_EQ(TextAround::Pick(U"abcdef", 3, 25, ten), U"de");
    EXPECT_EQ(TextAround::Pick(U"abcdef", 0, 25, ten), U"ab");
    EXPECT_EQ(TextAround::Pick(U"abcdef", 5, 25, ten), U"ef");
}

} // namespace
} // namespace lumeqa::captureengine
