#include "KanaTransliterator.h"
#include "Options.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumeqa;
using lumeqa::test::G;
using lumeqa::test::U;

namespace {

TEST(KanaRomaji, ReadsTheFirstOccurrenceOfAUnit) {
    // きゃ comes before き: き is found inside the line of きゃ.
    const std::string table = G("きゃ kya\nき ki\nか  ka  \r\nさsa\nし shi si\nん");
    const std::string markLeft = "(", markRight = ")";
    struct Case {
        const char* unit;
        uint32_t options;
        const char* romaji;
    };
    const Case cases[] = {
        {"きゃ", 0, "kya"},
        {"き", 0, "ゃ"},
        {"か", 0, "ka"},
        {"さ", 0, "sa"},
        {"し", 0, "shi"},
        {"か", OptCapitalize, "Ka"},
        {"し", OptUpperCase, "SHI"},
        // No line feed after it, or not in the table at all.
        {"ん", 0, ""},
        {"ぬ", 0, ""},
    };
    for (const Case& c : cases) {
        KanaTransliterator t(table, c.options, markLeft, markRight);
        EXPECT_EQ(U(t.Romaji(G(c.unit))), c.romaji) << c.unit;
    }
}

TEST(KanaRomaji, TransliteratesKanaByKanaBetweenTheMarks) {
    const std::string table = G("か ka\nた ta\nっ xtu\n");
    const std::string markLeft = "<", markRight = ">";
    KanaTransliterator t(table, 0, markLeft, markRight);
    // っ goes with the kana after it; kana without romaji get no marks.
    EXPECT_EQ(U(t.TransliterateByKana(G("かったa　ぬ"))), "か<ka>った<xtuta>a　ぬ");
}

} // namespace
