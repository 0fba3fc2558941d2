// The ruby pairing walk: how the character runs of each hanzi line find their words on the
// pinyin line, on small hand-made line pairs.
#include "RubyPairingWalk.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumeqa;
using namespace lumeqa::test;
using lumeqa::exports::RubyPairingWalk;
using lumeqa::exports::RubyUnit;
using lumeqa::exports::RubyUnits;

namespace {

// The units in a form that shows them at a glance (UTF-8): a ruby unit as [run|word], a plain
// unit as {text}, a line end as /.
std::string Show(const RubyUnits& units) {
    std::string out;
    for (const RubyUnit& unit : units) {
        switch (unit.kind) {
        case RubyUnit::Kind::Ruby:
            out += "[" + U(unit.hanzi) + "|" + U(unit.pinyin) + "]";
            break;
        case RubyUnit::Kind::Plain:
            out += "{" + U(unit.text) + "}";
            break;
        case RubyUnit::Kind::LineEnd:
            out += "/";
            break;
        }
    }
    return out;
}

struct WalkCase {
    const char* name;
    bool pinyinAbove;
    const char* text; // UTF-8
    const char* units;
};

} // namespace

TEST(RubyPairingWalk, PairsRunsWithTheirWords) {
    const WalkCase cases[] = {
        {"two characters, pinyin above", true, "zhong1 guo2\n中 国", "[中|zhong1][国|guo2]/"},
        {"the same lines, hanzi above", false, "中 国\nzhong1 guo2", "[中|zhong1][国|guo2]/"},
        {"a run of characters takes one word", true, "zhong1guo2 ren2\n中国       人",
         "[中国|zhong1guo2][人|ren2]/"},
        {"line pairs of a conversion: LF inside, CR LF after", true,
         "zhong1 guo2 \n中     国   \r\nren2 \n人   \r\n", "[中|zhong1][国|guo2]/[人|ren2]/"},
        {"a full-width comma in both lines is plain text", true,
         "ni3 hao3 ， shi4 jie4\n你  好   ， 世   界", "[你|ni3][好|hao3]{，}[世|shi4][界|jie4]/"},
        {"a full-width question mark in both lines, hanzi above", false, "你  吗  ？\nni3 ma5 ？",
         "[你|ni3][吗|ma5]{？}/"},
        {"ASCII text in both lines is copied, spaces dropped", true, "ab c zhong1\nab c 中",
         "{a}{b}{c}[中|zhong1]/"},
        {"a character without a reading stands for itself", true, "ni3 龘 hao3\n你  龘 好",
         "[你|ni3]{龘}[好|hao3]/"},
        {"a mark glued to a word is cut off and consumed next", true, "ni3? hao3\n你 ?  好",
         "[你|ni3]{?}[好|hao3]/"},
        // A full-width mark right after a word or a run is not split by the byte skipped
        // after a ruby.
        {"a full-width mark glued after a word ends it", true, "ni3，\n你 ，", "[你|ni3]{，}/"},
        {"a full-width mark glued after a run ends it", true, "ni3 ，\n你，", "[你|ni3]{，}/"},
        {"a mark that begins the word leaves it empty", true, "(ni3 hao3\n你 好", "[你|][好|]/"},
        {"a short pinyin line: runs get empty words, single bytes end the line", true,
         "zhong1\n中 国 国 ab", "[中|zhong1][国|][国|]/"},
        {"an empty pinyin line gives nothing, not even a line end", true, "\n中国\nzhong1\n中",
         "[中|zhong1]/"},
        {"a pinyin line of white space is empty", true, " \t\r\n中", ""},
        {"an empty hanzi line gives a line end", true, "zhong1\n", "/"},
        {"three lines: the third is left out", true, "zhong1\n中\nguo2", "[中|zhong1]/"},
        {"one line: nothing", true, "zhong1 guo2", ""},
        {"an empty text: nothing", true, "", ""},
        {"the layout bit picks the pinyin line", false, "zhong1\n中", "{z}{h}{o}{n}{g}{1}/"},
        // Spaces on the pinyin line that the hanzi line did not take are skipped before the
        // mark is looked for.
        {"spaces left before a mark on the pinyin line", true, "zhong1   ，\n中 ，",
         "[中|zhong1]{，}/"},
    };
    for (const WalkCase& c : cases)
        EXPECT_EQ(Show(RubyPairingWalk(G(c.text), c.pinyinAbove)), c.units) << c.name;
}

TEST(RubyPairingWalk, ComparesWordAndRunByWholeCharacters) {
    // 丄 (81 41) and 乤 (81 61): their second bytes are the letters A and a. A word equal to its
    // run is plain text; one that differs only in such a byte is a reading.
    const RubyUnits same = RubyPairingWalk("\x81\x41\n\x81\x41", true);
    ASSERT_EQ(same.size(), 2u);
    EXPECT_EQ(same[0].kind, RubyUnit::Kind::Plain);
    const RubyUnits other = RubyPairingWalk("\x81\x61\n\x81\x41", true);
    ASSERT_EQ(other.size(), 2u);
    EXPECT_EQ(other[0].kind, RubyUnit::Kind::Ruby);
    EXPECT_EQ(other[0].hanzi, "\x81\x41");
    EXPECT_EQ(other[0].pinyin, "\x81\x61");
}

TEST(RubyPairingWalk, BrokenBytesStayInsideTheLines) {
    // Lead bytes at the ends of the lines and in the middle of words: every unit's text is a
    // piece of its line, and the walk ends.
    const std::string cases[] = {
        std::string("zhong1 \xD6\nzhong1 \xD6"),    std::string("\xD6\n\xD6\xD0\xD6"),
        std::string("\xD6\xD0\xA3\n\xD6\xD0 \xA3"), std::string("a\xA3\n\xD6\xD0\xD6\xD0\xD6"),
        std::string("\xA3\xAC\xA3\n\xD6\xD0\xA3"),  std::string("?\n\xD6\xD0\xD6\xD0"),
    };
    for (const std::string& text : cases) {
        for (bool above : {true, false}) {
            const RubyUnits units = RubyPairingWalk(text, above);
            for (const RubyUnit& unit : units) {
                EXPECT_NE(text.find(unit.hanzi), std::string::npos);
                EXPECT_NE(text.find(unit.pinyin), std::string::npos);
                EXPECT_NE(text.find(unit.text), std::string::npos);
            }
        }
    }
}
