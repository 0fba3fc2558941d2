// Syllable rendering: tone marks, zhuyin, the full rendering of one reading, the way back from
// tone marks to digits, and the screen width of rendered readings.
#include "Options.h"
#include "SyllableRenderer.h"
#include "TestSupport.h"
#include "TextMetrics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumeqa;
using lumeqa::test::G;
using lumeqa::test::U;

namespace {

struct TextCase {
    const char* input;
    const char* expected;
};

StringMap Zhuyin() {
    return {{"zhong", G("ㄓㄨㄥ")}, {"ma", G("ㄇㄚ")}, {"guo", G("ㄍㄨㄛ")},
            {"ge", G("ㄍㄜ")},      {"lv", G("ㄌㄩ")}, {"lve", G("ㄌㄩㄝ")}};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// PlaceToneMark

TEST(PlaceToneMark, VowelThatCarriesTheMark) {
    const std::vector<TextCase> cases = {
        {"zhang1", "zhāng1"}, {"xiu4", "xiù4"},     {"gui4", "guì4"},     {"yue4", "yuè4"},
        {"lv3", "lǚ3"},       {"er2", "ér2"},       {"yuan2", "yuán2"},   {"ying1", "yīng1"},
        {"you3", "yǒu3"},     {"liang2", "liáng2"}, {"guang1", "guāng1"}, {"weng1", "wēng1"},
        {"xiong2", "xióng2"}, {"xian1", "xiān1"},   {"jiao3", "jiǎo3"},   {"kuai4", "kuài4"},
        {"shui3", "shuǐ3"},   {"jiu3", "jiǔ3"},     {"lve4", "lüè4"},     {"hua1", "huā1"},
        {"duo1", "duō1"},     {"xie2", "xié2"},     {"jia1", "jiā1"},     {"mei2", "méi2"},
        {"bai3", "bǎi3"},     {"hao3", "hǎo3"},     {"dou4", "dòu4"},     {"ren2", "rén2"},
        {"lin2", "lín2"},     {"lun4", "lùn4"},     {"a1", "ā1"},         {"o2", "ó2"},
        {"e3", "ě3"},         {"bu4", "bù4"},       {"yi1", "yī1"},       {"nv3", "nǚ3"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(U(PlaceToneMark(c.input)), c.expected);
    }
}

// In lüe and nüe the mark goes on the e and the v is written ü, in every tone.
TEST(PlaceToneMark, UmlautBeforeMarkedE) {
    const std::vector<TextCase> cases = {
        {"lve1", "lüē1"},
        {"lve2", "lüé2"},
        {"lve3", "lüě3"},
        {"lve4", "lüè4"},
        {"nve1", "nüē1"},
        {"nve2", "nüé2"},
        {"nve3", "nüě3"},
        {"nve4", "nüè4"},
        // Without a mark nothing changes; a lone v takes the mark itself.
        {"lve0", "lve0"},
        {"lve", "lve"},
        {"lv4", "lǜ4"},
        {"yue4", "yuè4"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(U(PlaceToneMark(c.input)), c.expected);
    }
}

TEST(PlaceToneMark, TonesWithoutMarks) {
    const std::vector<TextCase> cases = {
        {"ma5", "ma"},        // neutral tone: the digit goes
        {"de5", "de"},        //
        {"ma0", "ma0"},       // tone 0: unchanged
        {"ma", "ma"},         // no digit
        {"ng2", "ng2"},       // no vowel
        {"m2", "m2"},         //
        {"ng5", "ng5"},       // no final found: nothing happens, not even to the 5
        {"", ""},             //
        {"5", "5"},           //
        {"ZHONG1", "ZHONG1"}, // finals are lower-case
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(U(PlaceToneMark(c.input)), c.expected);
    }
}

TEST(PlaceToneMark, EveryVowelAndTone) {
    const std::string vowels = "aeiouv";
    const std::string marked = G("āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜ");
    for (size_t n = 0; n < vowels.size(); ++n) {
        for (int t = 1; t <= 4; ++t) {
            std::string reading = std::string("b") + vowels[n] + static_cast<char>('0' + t);
            SCOPED_TRACE(reading);
            std::string expected =
                "b" + marked.substr(2 * (4 * n + static_cast<size_t>(t) - 1), 2) + reading.back();
            EXPECT_EQ(PlaceToneMark(reading), expected);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// ToZhuyin

TEST(ToZhuyin, SyllableAndToneSymbol) {
    struct Case {
        const char* reading;
        uint32_t options;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"zhong1", OptToneMarks, "ㄓㄨㄥ1"},
        {"guo2", OptToneMarks, "ㄍㄨㄛˊ2"},
        {"ma3", OptToneMarks, "ㄇㄚˇ3"},
        {"ge4", OptToneMarks, "ㄍㄜˋ4"},
        {"ma5", OptToneMarks, "·ㄇㄚ5"},
        {"ma0", OptToneMarks, "·ㄇㄚ0"},
        {"lv4", OptToneMarks, "ㄌㄩˋ4"},
        {"ma3", 0, "ㄇㄚ3"},
        {"ma5", 0, "ㄇㄚ5"},
        {"ma", OptToneMarks, "·ㄇㄚ"},
        {"ma", 0, "ㄇㄚ"},
        {"MA3", OptToneMarks, "ㄇㄚˇ3"},
        {"Zhong", 0, "ㄓㄨㄥ"},
        {"xyz3", OptToneMarks, "ˇ3"},
        {"xyz", 0, ""},
    };
    const StringMap map = Zhuyin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reading);
        EXPECT_EQ(U(ToZhuyin(c.reading, c.options, map)), c.expected);
    }
}

// ---------------------------------------------------------------------------------------------
// RenderReading

TEST(RenderReading, OptionsOnOneReading) {
    struct Case {
        const char* reading;
        uint32_t options;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"zhong1", 0, "zhong"},
        {"zhong1", OptToneDigits, "zhong1"},
        {"de", OptToneDigits, "de5"},
        {"ma0", OptToneDigits, "ma0"},
        {"zhong1", OptToneMarks, "zhōng"},
        {"zhong1", OptToneMarks | OptToneDigits, "zhōng1"},
        {"ma5", OptToneMarks | OptToneDigits, "ma5"},
        {"zhong1", OptCapitalize, "Zhong"},
        {"Zhong1", 0, "zhong"},
        {"ZHONG1", OptCapitalize, "ZHONG"},
        {"zhong1", OptUpperCase, "ZHONG"},
        {"zhong1", OptUpperCase | OptToneMarks, "ZHŌNG"},
        {"gang1", OptCapitalize | OptPrintForms, "Gɑnɡ"},
        {"gang1", OptPrintForms, "ɡɑnɡ"},
        {"lv4", OptPrintForms, "lü"},
        {"gang1", OptUpperCase | OptPrintForms, "GANG"},
        {"guang1", OptPrintForms | OptToneMarks, "ɡuānɡ"},
        {"zhong1", OptInitialsOnly, "z"},
        {"ge4", OptInitialsOnly | OptPrintForms, "ɡ"},
        {"a1", OptInitialsOnly | OptToneMarks, "ā"},
        {"zhong1", OptInitialsOnly | OptZhuyin, "ㄓㄨㄥ"},
        {"ge4", OptZhuyin | OptToneMarks, "ㄍㄜˋ"},
        {"ge4", OptZhuyin | OptToneMarks | OptUpperCase, "ㄍㄜˋ"},
        {"ge4", OptZhuyin | OptToneMarks | OptToneDigits, "ㄍㄜˋ4"},
        {"ma5", OptZhuyin | OptToneMarks, "·ㄇㄚ"},
        {"ma", OptZhuyin | OptToneDigits, "ㄇㄚ5"},
        {"zhong1", OptZhuyin | OptPrintForms, "ㄓㄨㄥ"},
        {" zhong1", 0, " zhong"}, // no trimming here
        // Marked vowels take their capitals, which are four-byte characters.
        {"ai4", OptCapitalize | OptToneMarks, "Ài"},
        {"er4", OptCapitalize | OptToneMarks, "Èr"},
        {"ou1", OptCapitalize | OptToneMarks, "Ōu"},
        {"ang2", OptCapitalize | OptToneMarks | OptPrintForms, "Ánɡ"},
        {"guo2", OptUpperCase | OptToneMarks, "GUÓ"},
        {"lv3", OptUpperCase | OptToneMarks, "LǙ"},
        {"lve4", OptUpperCase | OptToneMarks, "LÜÈ"},
        {"lve4", OptToneMarks, "lüè"},
        {"lve4", OptToneDigits, "lve4"},
        {"lve4", OptZhuyin | OptToneMarks, "ㄌㄩㄝˋ"},
        {"ai4", OptUpperCase | OptToneMarks | OptInitialsOnly, "À"},
        {"ai4", OptCapitalize | OptToneMarks | OptInitialsOnly, "À"},
    };
    const StringMap map = Zhuyin();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reading) + " / " + std::to_string(c.options));
        std::string reading = c.reading;
        std::string& returned = RenderReading(reading, c.options, map, false);
        EXPECT_EQ(&returned, &reading);
        EXPECT_EQ(U(reading), c.expected);
    }
}

TEST(RenderReading, OrvenaReadingsKeepTheirTones) {
    struct Case {
        const char* reading;
        uint32_t options;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"zung1", 0, "zung1"},
        {"zung1", OptToneMarks, "zung1"},
        {"zung1", OptZhuyin, "zung1"},
        {"zung", OptToneDigits, "zung"},
        {"zung1", OptUpperCase, "ZUNG1"},
        {"zung1", OptCapitalize, "Zung1"},
        {"gwok3", OptInitialsOnly, "g"},
    };
    const StringMap map = Zhuyin();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reading) + " / " + std::to_string(c.options));
        std::string reading = c.reading;
        RenderReading(reading, c.options, map, true);
        EXPECT_EQ(U(reading), c.expected);
    }
}

// ---------------------------------------------------------------------------------------------
// ToneMarksToDigits

TEST(ToneMarksToDigits, BackToTheStoredForm) {
    const std::vector<TextCase> cases = {
        {"zhōng", "zhong1"},
        {"nǚ", "nv3"},
        {"lǜ", "lv4"},
        {"guó", "guo2"},
        {"ér", "er2"},
        {"zhong", "zhong"},
        {"zhong1", "zhong1"},
        {"hǎohǎo", "haohǎo3"}, // only the first mark
        {"ɡuɑnɡ", "guang"},
        {"lü", "lv"},
        {"ɡuāng", "guang1"},
        {"", ""},
        // 皑 ends with A8 and “ starts with A1: together they hold the bytes of ā across the
        // character boundary.
        {"皑“", "皑“"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input);
        std::string reading = G(c.input);
        ToneMarksToDigits(reading);
        EXPECT_EQ(U(reading), c.expected);
    }
}

TEST(ToneMarksToDigits, UndoesPlaceToneMark) {
    for (const char* stored : {"zhang1", "xiu4", "gui4", "yue4", "lv3", "er2", "yuan2", "nv4",
                               "kuai4", "xiong2", "lve4", "nve2"}) {
        SCOPED_TRACE(stored);
        std::string marked = PlaceToneMark(stored);
        // The mark replaces the digit as the carrier of the tone.
        marked.pop_back();
        ToneMarksToDigits(marked);
        EXPECT_EQ(marked, stored);
    }
}

// ---------------------------------------------------------------------------------------------
// DisplayWidth and ColumnToOffset

TEST(DisplayWidth, ColumnsOfRenderedReadings) {
    struct Case {
        const char* text;
        int width;
    };
    const std::vector<Case> cases = {
        {"", 0},
        {"zhong", 5},
        {"zhōng", 5},
        {"āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜɡɑü", 27},
        {"ɡuɑnɡ", 5},
        {"ㄓㄨㄥ", 6},
        {"ㄍㄜˋ", 6},
        {"·ㄇㄚ", 6},
        {"中", 2},
        {"中a", 3},
        {"😀", 2},
        {"a😀b", 4},
        // Pinyin letters of the A8 row that are not among the 27, and a zhuyin symbol.
        {"ń", 2},
        {"ê", 2},
        {"ㄅ", 2},
        // The capitals of the marked vowels and of ü: one column each, like the lower case.
        {"ĀÁǍÀĒÉĚÈĪÍǏÌŌÓǑÒŪÚǓÙǕǗǙǛÜ", 25},
        {"ZHŌNG", 5},
        {"LÜÈ", 3},
        // Other four-byte letters stay two columns.
        {"Ă", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DisplayWidth(G(c.text)), c.width);
    }
}

TEST(ColumnToOffset, ByteOffsetAfterColumns) {
    struct Case {
        const char* text;
        int columns;
        int offset;
    };
    const std::vector<Case> cases = {
        {"zhong", 0, 0},  {"zhong", 2, 2}, {"zhong", 9, 5}, {"zhōng", 2, 2}, {"zhōng", 3, 4},
        {"zhōng", 5, 6},  {"ɡa", 1, 2},    {"中a", 1, 2},   {"中a", 2, 2},   {"中a", 3, 3},
        {"ㄓㄨㄥ", 3, 4}, {"", 3, 0},      {"😀a", 1, 4},    {"😀a", 2, 4},    {"😀a", 3, 5},
        {"ZHŌNG", 3, 6},  {"ZHŌNG", 4, 7}, {"ÀI", 1, 4},    {"ÀI", 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.columns));
        EXPECT_EQ(ColumnToOffset(G(c.text), c.columns), c.offset);
    }
}
