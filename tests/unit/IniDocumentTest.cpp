#include "IniDocument.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

using lumeqa::platform::IniDocument;
using lumeqa::test::G;

namespace {

struct LookupCase {
    const char* name;
    const char* text;
    const char* section;
    const char* key;
    const char* expected; // nullptr: missing
};

void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.name;
}

class IniLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(IniLookup, FindsTheValue) {
    const LookupCase& c = GetParam();
    auto value = IniDocument(c.text).Value(c.section, c.key);
    if (!c.expected) {
        EXPECT_FALSE(value.has_value()) << *value;
    } else {
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.expected);
    }
}

const LookupCase LookupCases[] = {
    {"plain", "[Dialog]\nFontSize=20\n", "Dialog", "FontSize", "20"},
    {"crlf", "[Dialog]\r\nFontSize=20\r\n", "Dialog", "FontSize", "20"},
    {"no final line end", "[Dialog]\nFontSize=20", "Dialog", "FontSize", "20"},
    {"names ignore case", "[dialog]\nfontsize=20\n", "DIALOG", "FontSize", "20"},
    {"spaces trimmed", "  [ Dialog ]  \n  FontSize  =  20 \t\n", "Dialog", "FontSize", "20"},
    {"inner spaces kept", "[D]\nK= a  b \n", "D", "K", "a  b"},
    {"empty value is present", "[D]\nK=\n", "D", "K", ""},
    {"only the first = splits", "[D]\nK=a=b\n", "D", "K", "a=b"},
    {"double quotes removed", "[D]\nK=\" a \"\n", "D", "K", " a "},
    {"single quotes removed", "[D]\nK='x'\n", "D", "K", "x"},
    {"unbalanced quote kept", "[D]\nK=\"x\n", "D", "K", "\"x"},
    {"mixed quotes kept", "[D]\nK=\"x'\n", "D", "K", "\"x'"},
    {"lone quote kept", "[D]\nK=\"\n", "D", "K", "\""},
    {"first key wins", "[D]\nK=1\nK=2\n", "D", "K", "1"},
    {"first section wins", "[D]\nK=1\n[D]\nK=2\n", "D", "K", "1"},
    {"key of a later same-named section", "[D]\nA=1\n[E]\nK=3\n[D]\nK=2\n", "D", "K", nullptr},
    {"key in another section", "[A]\nK=1\n[B]\nJ=2\n", "B", "K", nullptr},
    {"missing section", "[A]\nK=1\n", "B", "K", nullptr},
    {"key before any section", "K=1\n[A]\n", "A", "K", nullptr},
    {"comment line", "[A]\n;K=1\n", "A", ";K", nullptr},
    {"line without equals", "[A]\nK\n", "A", "K", nullptr},
    {"header without bracket", "[A\nK=1\n", "A", "K", nullptr},
    {"empty text", "", "A", "K", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Cases, IniLookup, ::testing::ValuesIn(LookupCases),
                         [](const auto& testCase) {
                             std::string n = testCase.param.name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

TEST(IniDocument, NamesWithChineseCharactersCompareByteForByte) {
    // "中" is D6 D0; a name differing only in a trail byte that looks like an ASCII letter must
    // not match through case folding.
    const std::string upper = "\x81\x41"; // a double-byte character whose trail byte is 'A'
    const std::string lower = "\x81\x61"; // another one, trail byte 'a'
    IniDocument doc("[" + upper + "]\nK=1\n");
    EXPECT_TRUE(doc.Value(upper, "K").has_value());
    EXPECT_FALSE(doc.Value(lower, "K").has_value());
    IniDocument values("[" + G("对话") + "]\n" + G("键") + "=" + G("值") + "\n");
    EXPECT_EQ(values.Value(G("对话"), G("键")).value_or("?"), G("值"));
}

TEST(IniDocument, ReplacingAValueKeepsEveryOtherByte) {
    const std::string text = "; settings\r\n[Dialog]\r\nFontSize = 20 ; big\r\nType=8225\r\n\r\n"
                             "[MSWORD]\r\nAlignMode=0\r\n";
    IniDocument doc(text);
    doc.SetValue("dialog", "fontsize", "24");
    EXPECT_EQ(doc.Text(), "; settings\r\n[Dialog]\r\nfontsize=24\r\nType=8225\r\n\r\n"
                          "[MSWORD]\r\nAlignMode=0\r\n");
}

TEST(IniDocument, NewKeyGoesAtTheEndOfItsSectionBeforeBlankLines) {
    IniDocument doc("[A]\nK=1\n\n[B]\nJ=2\n");
    doc.SetValue("A", "L", "3");
    EXPECT_EQ(doc.Text(), "[A]\nK=1\nL=3\n\n[B]\nJ=2\n");
    EXPECT_EQ(doc.Value("A", "L").value_or("?"), "3");
}

TEST(IniDocument, NewSectionGoesAtTheEndWithTheFileLineEnds) {
    IniDocument doc("[A]\r\nK=1");
    doc.SetValue("B", "J", "2");
    EXPECT_EQ(doc.Text(), "[A]\r\nK=1\r\n\r\n[B]\r\nJ=2\r\n");
    EXPECT_EQ(doc.Value("B", "J").value_or("?"), "2");
    EXPECT_EQ(doc.Value("A", "K").value_or("?"), "1");
}

TEST(IniDocument, EmptyDocumentGetsSectionAndKey) {
    IniDocument doc;
    doc.SetValue("Dialog", "Type", "-1");
    EXPECT_EQ(doc.Text(), "[Dialog]\nType=-1\n");
}

TEST(IniDocument, SettingAgainChangesTheFirstOccurrenceOnly) {
    IniDocument doc("[D]\nK=1\nK=2\n");
    doc.SetValue("D", "K", "9");
    EXPECT_EQ(doc.Text(), "[D]\nK=9\nK=2\n");
}

TEST(IniDocument, KeyAddedToAnEmptyTrailingSection) {
    IniDocument doc("[A]\nK=1\n[B]");
    doc.SetValue("B", "J", "2");
    EXPECT_EQ(doc.Text(), "[A]\nK=1\n[B]\nJ=2\n");
}

} // namespace
