#include "CliArguments.h"
#include "CliOptionTable.h"
#include "Options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace lumeqa;
using namespace lumeqa::cli;

namespace {

ParseResult ParseArgs(const std::vector<std::string>& args) {
    return CliArguments(CliOptionTable()).Parse(args);
}

struct WordCase {
    const char* name;
    std::vector<std::string> args;
    uint32_t word;
};
void PrintTo(const WordCase& c, std::ostream* os) {
    *os << c.name;
}

class OptionsWordTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(OptionsWordTest, BuildsTheWord) {
    const WordCase& c = GetParam();
    ParseResult r = ParseArgs(c.args);
    ASSERT_TRUE(r.Ok) << r.Error;
    EXPECT_EQ(r.Settings.OptionsWord(), c.word) << std::hex << r.Settings.OptionsWord();
    EXPECT_EQ(r.Settings.Action, CliAction::Convert);
}

INSTANTIATE_TEST_SUITE_P(
    CliArguments, OptionsWordTest,
    ::testing::Values(
        WordCase{"NoArguments", {}, 0}, WordCase{"ToneDigits", {"--tone-digits"}, OptToneDigits},
        WordCase{"Capitalize", {"--capitalize"}, OptCapitalize},
        WordCase{"UpperCase", {"--upper-case"}, OptUpperCase},
        WordCase{"InitialsOnly", {"--initials-only"}, OptInitialsOnly},
        WordCase{"HanziOnly", {"--hanzi-only"}, OptHanziOnly},
        WordCase{"AddSpaces", {"--add-spaces"}, OptAddSpaces},
        WordCase{"Traditional", {"--traditional"}, OptTraditional},
        WordCase{"ToneMarks", {"--tone-marks"}, OptToneMarks},
        WordCase{"PrintForms", {"--print-forms"}, OptPrintForms},
        WordCase{"EditPolyphones", {"--edit-polyphones"}, OptEditPolyphones},
        WordCase{"Zhuyin", {"--zhuyin"}, OptZhuyin},
        WordCase{"BitsCombine",
                 {"--tone-marks", "--tone-digits", "--add-spaces"},
                 OptToneMarks | OptToneDigits | OptAddSpaces},
        WordCase{"RepeatedBitIsHarmless", {"--zhuyin", "--zhuyin"}, OptZhuyin},
        WordCase{"LayoutPinyin", {"--layout", "pinyin"}, 0},
        WordCase{"LayoutPinyinAbove", {"--layout", "pinyin-above"}, LayoutPinyinAbove},
        WordCase{"LayoutHanziAbove", {"--layout=hanzi-above"}, LayoutHanziAbove},
        WordCase{"LayoutHanziLeft", {"--layout", "hanzi-left"}, LayoutHanziLeft},
        WordCase{"LayoutPinyinLeft", {"--layout", "pinyin-left"}, LayoutPinyinLeft},
        WordCase{"LastLayoutWins",
                 {"--layout", "hanzi-left", "--layout", "pinyin-above"},
                 LayoutPinyinAbove},
        WordCase{"LayoutKeepsOtherBits",
                 {"--layout", "hanzi-left", "--tone-marks"},
                 LayoutHanziLeft | OptToneMarks},
        WordCase{"RawDecimal", {"--options", "129"}, 0x81},
        WordCase{"RawHex", {"--options", "0x1E2"}, 0x1E2},
        WordCase{"RawHexUpperPrefix", {"--options=0XFFFF"}, 0xFFFF},
        WordCase{"RawLeadingZeroIsDecimal", {"--options", "010"}, 10},
        WordCase{"RawFull32Bits", {"--options", "0xFFFFFFFF"}, 0xFFFFFFFF},
        WordCase{"RawOrBits", {"--tone-digits", "--options", "0x80"}, 0x81},
        WordCase{"TwoRawWordsOr", {"--options", "1", "--options", "2"}, 3},
        WordCase{
            "LayoutReplacesRawLayout", {"--options", "0x0881", "--layout", "pinyin-left"}, 0x1081},
        WordCase{"LayoutPinyinClearsRawLayout", {"--layout", "pinyin", "--options", "0x0400"}, 0},
        WordCase{"FirstStart",
                 {"--first-start"},
                 OptCapitalize | OptTraditional | OptAddSpaces | OptToneMarks | OptPrintForms},
        WordCase{"FirstStartWithLayout",
                 {"--first-start", "--layout", "hanzi-above"},
                 0x1E2 | LayoutHanziAbove},
        WordCase{"FirstStartWithBit", {"--tone-digits", "--first-start"}, 0x1E3}),
    [](const auto& p) { return std::string(p.param.name); });

struct ErrorCase {
    const char* name;
    std::vector<std::string> args;
    const char* message; // part of the error text
};
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class ArgumentErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ArgumentErrorTest, IsRefused) {
    const ErrorCase& c = GetParam();
    ParseResult r = ParseArgs(c.args);
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Error.find(c.message), std::string::npos) << r.Error;
}

INSTANTIATE_TEST_SUITE_P(
    CliArguments, ArgumentErrorTest,
    ::testing::Values(
        ErrorCase{"UnknownLong", {"--tone"}, "unknown option '--tone'"},
        ErrorCase{"PrefixIsNotEnough", {"--tone-mark"}, "unknown option '--tone-mark'"},
        ErrorCase{"UnknownShort", {"-t"}, "unknown option '-t'"},
        ErrorCase{"UnknownWithValue", {"--colour=red"}, "unknown option '--colour'"},
        ErrorCase{"CaseMatters", {"--Tone-Marks"}, "unknown option"},
        ErrorCase{"FlagWithValue", {"--tone-marks=yes"}, "'--tone-marks' takes no value"},
        ErrorCase{"ValueMissingAtEnd", {"--wubi"}, "'--wubi' needs a value (86|98)"},
        ErrorCase{"DatMissingAtEnd", {"a.txt", "--dat"}, "'--dat' needs a value"},
        ErrorCase{"EmptyDat", {"--dat="}, "--dat: needs a folder"},
        ErrorCase{"UnknownLayout", {"--layout", "left"}, "unknown layout 'left'"},
        ErrorCase{"LayoutCase", {"--layout", "Pinyin"}, "unknown layout"},
        ErrorCase{"Wubi87", {"--wubi", "87"}, "unknown Wubi version '87'"},
        ErrorCase{"WubiEmpty", {"--wubi="}, "unknown Wubi version ''"},
        ErrorCase{"RawEmpty", {"--options="}, "--options: not a 32-bit number"},
        ErrorCase{"RawHexPrefixOnly", {"--options", "0x"}, "--options"},
        ErrorCase{"RawNegative", {"--options", "-1"}, "--options"},
        ErrorCase{"RawPlus", {"--options", "+1"}, "--options"},
        ErrorCase{"RawTrailingText", {"--options", "12ab"}, "--options"},
        ErrorCase{"RawHexDigitInDecimal", {"--options", "1F"}, "--options"},
        ErrorCase{"RawSpace", {"--options", " 1"}, "--options"},
        ErrorCase{"RawTooLarge", {"--options", "4294967296"}, "--options"},
        ErrorCase{"RawHexTooLarge", {"--options", "0x100000000"}, "--options"},
        ErrorCase{"UnknownEncoding", {"--input-encoding", "big5"}, "unknown encoding 'big5'"},
        ErrorCase{"MarkNotUtf8", {"--mark-left", "\xA1"}, "--mark-left: not valid UTF-8"},
        ErrorCase{"MarkRightNotUtf8", {"--mark-right", "\xD6\xD0"}, "--mark-right"},
        ErrorCase{"FirstErrorReported", {"--bad", "--worse"}, "'--bad'"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(CliArguments, DefaultsAreTheSettingsDefaults) {
    ParseResult r = ParseArgs({});
    ASSERT_TRUE(r.Ok);
    const CliSettings& s = r.Settings;
    EXPECT_EQ(s.WubiOutput, 0);
    EXPECT_EQ(s.MarkLeft, "(");
    EXPECT_EQ(s.MarkRight, ")");
    EXPECT_FALSE(s.ThirdTone);
    EXPECT_TRUE(s.YiQiBaBu);
    EXPECT_TRUE(s.DataFolder.empty());
    EXPECT_EQ(s.Encoding, InputEncoding::Auto);
    EXPECT_TRUE(s.Files.empty());
}

TEST(CliArguments, SwitchesAndValues) {
    struct Case {
        std::vector<std::string> args;
        int wubi;
        bool thirdTone;
        bool yiQiBaBu;
        InputEncoding encoding;
    };
    const Case cases[] = {
        {{"--wubi", "86"}, 1, false, true, InputEncoding::Auto},
        {{"--wubi=98"}, 2, false, true, InputEncoding::Auto},
        {{"--wubi", "98", "--wubi", "86"}, 1, false, true, InputEncoding::Auto},
        {{"--third-tone"}, 0, true, true, InputEncoding::Auto},
        {{"--third-tone", "--no-third-tone"}, 0, false, true, InputEncoding::Auto},
        {{"--no-yiqibabu"}, 0, false, false, InputEncoding::Auto},
        {{"--no-yiqibabu", "--yiqibabu"}, 0, false, true, InputEncoding::Auto},
        {{"--input-encoding", "utf-8"}, 0, false, true, InputEncoding::Utf8},
        {{"--input-encoding=gb18030"}, 0, false, true, InputEncoding::Gb18030},
        {{"--input-encoding", "gb18030", "--input-encoding", "auto"},
         0,
         false,
         true,
         InputEncoding::Auto},
    };
    for (const Case& c : cases) {
        ParseResult r = ParseArgs(c.args);
        ASSERT_TRUE(r.Ok) << r.Error;
        EXPECT_EQ(r.Settings.WubiOutput, c.wubi) << c.args[0];
        EXPECT_EQ(r.Settings.ThirdTone, c.thirdTone) << c.args[0];
        EXPECT_EQ(r.Settings.YiQiBaBu, c.yiQiBaBu) << c.args[0];
        EXPECT_EQ(r.Settings.Encoding, c.encoding) << c.args[0];
        EXPECT_EQ(r.Settings.OptionsWord(), 0u) << c.args[0];
    }
}

TEST(CliArguments, SeparatorsAreKeptAsGiven) {
    struct Case {
        std::vector<std::string> args;
        const char* left;
        const char* right;
    };
    const Case cases[] = {
        {{"--mark-left", "【", "--mark-right", "】"}, "【", "】"},
        {{"--mark-left=", "--mark-right="}, "", ""},
        {{"--mark-left", "-", "--mark-right", "--"}, "-", "--"}, // a value may look like an option
        {{"--mark-left=a=b"}, "a=b", ")"},
        {{"--mark-left", "😀"}, "😀", ")"},
    };
    for (const Case& c : cases) {
        ParseResult r = ParseArgs(c.args);
        ASSERT_TRUE(r.Ok) << r.Error;
        EXPECT_EQ(r.Settings.MarkLeft, c.left);
        EXPECT_EQ(r.Settings.MarkRight, c.right);
        EXPECT_TRUE(r.Settings.Files.empty());
    }
}

TEST(CliArguments, FilesInOrderAmongOptions) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> files;
        std::string dat;
    };
    const Case cases[] = {
        {{"a.txt"}, {"a.txt"}, ""},
        {{"a.txt", "--tone-marks", "b.txt"}, {"a.txt", "b.txt"}, ""},
        {{"-"}, {"-"}, ""},
        {{"a", "-", "b"}, {"a", "-", "b"}, ""},
        {{"--", "--tone-marks", "-x"}, {"--tone-marks", "-x"}, ""},
        {{"--dat", "d", "x"}, {"x"}, "d"},
        {{"--dat=--x", "--", "--"}, {"--"}, "--x"},
        {{"--dat", "--tone-marks"}, {}, "--tone-marks"},
        {{"中国.txt"}, {"中国.txt"}, ""},
    };
    for (const Case& c : cases) {
        ParseResult r = ParseArgs(c.args);
        ASSERT_TRUE(r.Ok) << r.Error;
        EXPECT_EQ(r.Settings.Files, c.files) << c.args[0];
        EXPECT_EQ(r.Settings.DataFolder, c.dat) << c.args[0];
    }
}

TEST(CliArguments, HelpAndVersion) {
    EXPECT_EQ(ParseArgs({"--help"}).Settings.Action, CliAction::Help);
    EXPECT_EQ(ParseArgs({"--tone-marks", "--help", "a.txt"}).Settings.Action, CliAction::Help);
    EXPECT_EQ(ParseArgs({"--version"}).Settings.Action, CliAction::Version);
    // A wrong argument is reported even beside --help.
    EXPECT_FALSE(ParseArgs({"--help", "--bogus"}).Ok);
}

TEST(CliArguments, HelpListsEveryOptionWithItsValue) {
    std::string help = CliArguments(CliOptionTable()).HelpText("lumeqa-convert");
    EXPECT_EQ(help.rfind("Usage: lumeqa-convert ", 0), 0u);
    for (const OptionSpec& option : CliOptionTable()) {
        std::string head(option.Name);
        if (option.TakesValue())
            head += " " + std::string(option.ValueName);
        EXPECT_NE(help.find("  " + head + " "), std::string::npos) << head;
    }
}

TEST(CliArguments, OptionNamesAreUniqueLongOptions) {
    const auto& table = CliOptionTable();
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_TRUE(table[i].Name.starts_with("--")) << table[i].Name;
        EXPECT_EQ(table[i].Name.find('='), std::string_view::npos) << table[i].Name;
        for (size_t j = i + 1; j < table.size(); ++j)
            EXPECT_NE(table[i].Name, table[j].Name);
    }
}

TEST(CliArguments, WorksOnAnyTable) {
    // An option is one entry of the table; the parser knows nothing else about it.
    bool kana = false;
    const std::vector<OptionSpec> table = {
        BitOption("--segment", OptSegment, "segment words first"),
        FlagOption("--kana", "kana", [&kana](CliSettings&) { kana = true; }),
    };
    CliArguments parser(table);
    ParseResult r = parser.Parse({"--segment", "--kana", "f"});
    ASSERT_TRUE(r.Ok) << r.Error;
    EXPECT_EQ(r.Settings.OptionsWord(), OptSegment);
    EXPECT_TRUE(kana);
    EXPECT_EQ(r.Settings.Files, std::vector<std::string>{"f"});
    EXPECT_FALSE(parser.Parse({"--tone-marks"}).Ok);
}

TEST(ParseOptionsWord, Numbers) {
    const std::pair<const char*, std::optional<uint32_t>> cases[] = {
        {"0", 0u},
        {"65535", 0xFFFFu},
        {"0x0", 0u},
        {"0xabcDEF", 0xABCDEFu},
        {"4294967295", 0xFFFFFFFFu},
        {"", std::nullopt},
        {"x10", std::nullopt},
        {"0x-1", std::nullopt},
        {"0b101", std::nullopt},
        {"1.5", std::nullopt},
        {"1 ", std::nullopt},
    };
    for (const auto& [text, want] : cases)
        EXPECT_EQ(ParseOptionsWord(text), want) << '"' << text << '"';
}

} // namespace
