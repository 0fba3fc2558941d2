#include "ReadingApplier.h"
#include "Options.h"
#include "TextCodec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using lumeqa::exports::ReadingApplier;
using Outcome = ReadingApplier::Outcome;

std::string Gb(const char* utf8) {
    return lumeqa::platform::Utf8ToGb18030(utf8);
}

// The byte position of the n-th (from 0) occurrence of a character in the GB18030 text.
int PositionOf(const std::string& gb, const char* utf8Character, int nth = 0) {
    const std::string c = Gb(utf8Character);
    size_t p = gb.find(c);
    while (nth-- > 0 && p != std::string::npos)
        p = gb.find(c, p + 1);
    return static_cast<int>(p);
}

struct ApplyCase {
    const char* name;
    std::uint32_t layout;
    const char* markRight;
    const char* before;
    const char* character;
    int occurrence;
    const char* reading;
    const char* after;
};

class ReadingApplierLayouts : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ReadingApplierLayouts, RewritesTheReadingInPlace) {
    const ApplyCase& c = GetParam();
    const std::string text = Gb(c.before);
    const int position = PositionOf(text, c.character, c.occurrence);
    ASSERT_GE(position, 0);
    const ReadingApplier applier(lumeqa::OptAddSpaces | c.layout, c.markRight);
    const ReadingApplier::Plan plan = applier.Make(text, position, Gb(c.character), Gb(c.reading));
    ASSERT_EQ(plan.outcome, Outcome::Applied);
    std::string edited = text;
    ReadingApplier::Apply(edited, plan.edits);
    EXPECT_EQ(lumeqa::platform::Gb18030ToUtf8(edited), c.after);
    // The caret stands on the character in the edited text.
    EXPECT_EQ(edited.substr(static_cast<size_t>(plan.caret), 2), Gb(c.character));
}

using namespace lumeqa;

const ApplyCase Cases[] = {
    {"AboveEqualWidth", LayoutPinyinAbove, ")", "hǎo le\r\n好  了\r\n", "好", 0, "hào",
     "hào le\r\n好  了\r\n"},
    {"AboveToneMarkCountsOneColumn", LayoutPinyinAbove, ")", "de\r\n的\r\n", "的", 0, "dí",
     "dí\r\n的\r\n"},
    {"AboveWiderInsertsSpaces", LayoutPinyinAbove, ")", "hǎo le\r\n好  了\r\n", "了", 0, "liǎo",
     "hǎo liǎo\r\n好  了  \r\n"},
    {"AboveNarrowerRemovesSpaces", LayoutPinyinAbove, ")", "hǎo liǎo\r\n好  了  \r\n", "了", 0,
     "le", "hǎo le\r\n好  了\r\n"},
    {"AboveLineBreakKept", LayoutPinyinAbove, ")", "liǎo\r\n了\r\n", "了", 0, "le", "le\r\n了\r\n"},
    {"AboveWiderAtLineEnd", LayoutPinyinAbove, ")", "le\r\n了\r\n", "了", 0, "liǎo",
     "liǎo\r\n了  \r\n"},
    {"AboveSecondPair", LayoutPinyinAbove, ")", "le\r\n了\r\nle  le\r\n了  了\r\n", "了", 2, "liǎo",
     "le\r\n了\r\nle  liǎo\r\n了  了  \r\n"},
    {"BelowEqualWidth", LayoutHanziAbove, ")", "好  了\r\nhǎo le\r\n", "好", 0, "hào",
     "好  了\r\nhào le\r\n"},
    {"BelowWiderInsertsSpaces", LayoutHanziAbove, ")", "好  了\r\nhǎo le\r\n", "了", 0, "liǎo",
     "好  了  \r\nhǎo liǎo\r\n"},
    {"BelowNarrowerRemovesSpaces", LayoutHanziAbove, ")", "好  了  \r\nhǎo liǎo\r\n", "了", 0, "le",
     "好  了\r\nhǎo le\r\n"},
    {"CharacterLeft", LayoutHanziLeft, ")", "行(xíng)走(zǒu)", "行", 0, "háng", "行(háng)走(zǒu)"},
    {"CharacterLeftSecond", LayoutHanziLeft, ")", "行(xíng) 了(le)", "了", 0, "liǎo",
     "行(xíng) 了(liǎo)"},
    {"CharacterLeftNoMarks", LayoutHanziLeft, "", "行xíng 走zǒu", "行", 0, "háng", "行háng 走zǒu"},
    {"ReadingLeftFirstCharacter", LayoutPinyinLeft, ")", "le(了) zǒu(走)", "了", 0, "liǎo",
     "liǎo(了) zǒu(走)"},
    {"ReadingLeftAfterSpace", LayoutPinyinLeft, ")", "le(了) xíng(行)", "行", 0, "háng",
     "le(了) háng(行)"},
    {"ReadingLeftAfterLineBreak", LayoutPinyinLeft, ")", "le(了)\r\nxíng(行)", "行", 0, "háng",
     "le(了)\r\nháng(行)"},
};

INSTANTIATE_TEST_SUITE_P(Layouts, ReadingApplierLayouts, ::testing::ValuesIn(Cases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ReadingApplier, PinyinOnlyLayoutIsAppliedWithoutEdits) {
    const std::string text = Gb("hǎo le");
    const auto plan = ReadingApplier(OptAddSpaces, ")").Make(text, 0, Gb("好"), Gb("hào"));
    EXPECT_EQ(plan.outcome, Outcome::Applied);
    EXPECT_TRUE(plan.edits.empty());
}

struct RefusalCase {
    const char* name;
    std::uint32_t options;
    const char* reading;
    Outcome outcome;
};

class ReadingApplierRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ReadingApplierRefusals, ChangesNothing) {
    const RefusalCase& c = GetParam();
    const std::string text = Gb("行(xíng)");
    const auto plan = ReadingApplier(c.options, ")").Make(text, 0, Gb("行"), Gb(c.reading));
    EXPECT_EQ(plan.outcome, c.outcome);
    EXPECT_TRUE(plan.edits.empty());
}

const RefusalCase Refusals[] = {
    {"NoSpaces", LayoutHanziLeft, "háng", Outcome::NeedsSpaces},
    {"Segmented", LayoutHanziLeft | OptAddSpaces | OptSegment, "háng", Outcome::Segmented},
    {"EmptyReading", LayoutHanziLeft | OptAddSpaces, "", Outcome::EmptyReading},
    {"BlankReading", LayoutHanziLeft | OptAddSpaces, " \t", Outcome::EmptyReading},
    {"EmptyBeforeSpaces", LayoutHanziLeft, "", Outcome::EmptyReading},
};

INSTANTIATE_TEST_SUITE_P(Refusals, ReadingApplierRefusals, ::testing::ValuesIn(Refusals),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ReadingApplier, TrimsTheReading) {
    std::string text = Gb("行(xíng)");
    const auto plan = ReadingApplier(OptAddSpaces | LayoutHanziLeft, ")")
                          .Make(text, 0, Gb("行"), Gb(" háng\r\n"));
    ReadingApplier::Apply(text, plan.edits);
    EXPECT_EQ(platform::Gb18030ToUtf8(text), "行(háng)");
}

TEST(ReadingApplier, CharacterOnTheFirstLineHasNoReadingLineAbove) {
    const std::string text = Gb("了\r\nle\r\n");
    const auto plan =
        ReadingApplier(OptAddSpaces | LayoutPinyinAbove, ")").Make(text, 0, Gb("了"), Gb("liǎo"));
    EXPECT_EQ(plan.outcome, Outcome::Applied);
    EXPECT_TRUE(plan.edits.empty());
}

TEST(ReadingApplier, AShortReadingLineKeepsItsLineBreak) {
    std::string text = Gb("le\r\n了  了\r\n");
    const auto plan = ReadingApplier(OptAddSpaces | LayoutPinyinAbove, ")")
                          .Make(text, PositionOf(text, "了", 1), Gb("了"), Gb("liǎo"));
    ReadingApplier::Apply(text, plan.edits);
    EXPECT_EQ(platform::Gb18030ToUtf8(text), "leliǎo\r\n了  了    \r\n");
}

TEST(ReadingApplier, CharacterOnTheLastLineHasNoReadingLineBelow) {
    const std::string text = Gb("le\r\n了");
    const auto plan = ReadingApplier(OptAddSpaces | LayoutHanziAbove, ")")
                          .Make(text, PositionOf(text, "了"), Gb("了"), Gb("liǎo"));
    EXPECT_EQ(plan.outcome, Outcome::Applied);
    EXPECT_TRUE(plan.edits.empty());
}

} // namespace
