#include "Engine.h"
#include "Gb18030.h"
#include "PassRequest.h"
#include "Services.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace lumeqa;
using lumeqa::test::G;
using lumeqa::test::U;

namespace {

ConversionRequest Orvena(uint32_t options) {
    return test::PassRequest(options, ConversionRequest::Pass::Orvena);
}

class OrvenaPass : public ::testing::Test {
  protected:
    void SetUp() override {
        DictionaryStores& s = engine.MutableStores();
        s.OrvenaReadingTable = G("中zung1\n国 gwok3 \n行hang4\n行hong4\n银ngan4\n好hou2\n"
                                 "人jan4\n长coeng4\n长zoeng2\n丫āa1\n");
        s.OrvenaPhraseTable = G(".行\nhong4 银行 行业\n.好\nhou2 好好hou3\n.人\njan4 人人\n");
        // The standard tables say something else: the pass must not read them.
        s.ReadingTable = G("中zhong1\n国guo2\n");
    }

    std::string Convert(const std::string& utf8, uint32_t options) {
        last = engine.Convert(Orvena(options), G(utf8));
        return U(last.Text);
    }

    Engine engine;
    ConversionResult last; // of the last Convert
};

struct PassCase {
    const char* input;
    uint32_t options;
    const char* expected;
};

TEST_F(OrvenaPass, ReadsTheOrvenaTablesAsPlainText) {
    const PassCase cases[] = {
        {"中国", 0, "zung1gwok3"},
        {"中国", OptAddSpaces, "zung1 gwok3 "},
        // Tone digits, tone marks, zhuyin and print forms do not apply.
        {"中国", OptToneDigits | OptToneMarks | OptZhuyin | OptPrintForms, "zung1gwok3"},
        {"银行", 0, "ngan4hong4"},
        {"行", 0, "hang4"},
        {"行业", 0, "hong4业"},
        // Reduplication: the second character takes the reading written after the phrase.
        {"好好", 0, "hou2hou3"},
        // Without a reading after the phrase it is looked up on its own.
        {"人人", 0, "jan4jan4"},
        {"中，", 0, "zung1，"},
        {"😀中", 0, "😀zung1"},
        {"", 0, ""},
        {"", LayoutPinyinAbove, ""},
    };
    for (const PassCase& c : cases)
        EXPECT_EQ(Convert(c.input, c.options), c.expected) << c.input << " " << c.options;
}

TEST_F(OrvenaPass, AppliesTheCaseOptionsToAsciiTextToo) {
    const PassCase cases[] = {
        {"Hello World", 0, "hello world"},
        {"hello world", OptCapitalize, "Hello World"},
        {"中abc", OptCapitalize, "Zung1Abc"},
        {"a1b c-d", OptCapitalize, "A1b C-D"},
        {"中国", OptCapitalize, "Zung1Gwok3"},
        {"中abc", OptUpperCase, "ZUNG1ABC"},
        {"中ABC", 0, "zung1abc"},
    };
    for (const PassCase& c : cases)
        EXPECT_EQ(Convert(c.input, c.options), c.expected) << c.input << " " << c.options;
}

TEST_F(OrvenaPass, SpacingHanziOnlyAndInitials) {
    const PassCase cases[] = {
        {"中,国.", OptAddSpaces, "zung1, gwok3."},
        {"ab中", OptAddSpaces, "ab zung1 "},
        {"ab 中\ncd", OptHanziOnly, "zung1\n"},
        {"中国", OptInitialsOnly, "zg"},
        // A reading that starts with a double-byte letter stays whole.
        {"丫", OptInitialsOnly, "āa1"},
    };
    for (const PassCase& c : cases)
        EXPECT_EQ(Convert(c.input, c.options), c.expected) << c.input << " " << c.options;
}

// As in the standard pass, the spaces go between grapheme clusters, never inside one.
TEST_F(OrvenaPass, AddSpacesKeepsGraphemeClustersWhole) {
    const PassCase cases[] = {
        {"中\U0001F468\u200D\U0001F469国", OptAddSpaces, "zung1 \U0001F468\u200D\U0001F469 gwok3 "},
        {"e\u0301中", OptAddSpaces, "e\u0301 zung1 "},
        {"\U0001F1E8\U0001F1F3中", OptAddSpaces, "\U0001F1E8\U0001F1F3 zung1 "},
        {"中\U0001F44D\U0001F3FD\n", LayoutPinyinAbove | OptAddSpaces,
         "zung1 \U0001F44D\U0001F3FD \n中    \U0001F44D\U0001F3FD \n"},
    };
    for (const PassCase& c : cases)
        EXPECT_EQ(Convert(c.input, c.options), c.expected) << c.input << " " << c.options;
}

TEST_F(OrvenaPass, LaysOutLikeTheStandardPass) {
    const PassCase cases[] = {
        {"中国，", LayoutHanziLeft, "中(zung1)国(gwok3)，"},
        {"中国", LayoutPinyinLeft, "zung1(中)gwok3(国)"},
        // Each syllable above its character, padded to the wider of the two.
        {"中国\n", LayoutPinyinAbove | OptAddSpaces, "zung1 gwok3 \n中    国    \n"},
        {"中国\r\n", LayoutHanziAbove, "中   国   \r\nzung1gwok3\r\n"},
        {"中", LayoutPinyinAbove, "zung1\r\n中   "},
    };
    for (const PassCase& c : cases)
        EXPECT_EQ(Convert(c.input, c.options), c.expected) << c.input << " " << c.options;
}

TEST_F(OrvenaPass, KeepsTheSyllablesOfSegmentedWordsTogether) {
    // Words end at ASCII bytes; full-width punctuation starts a word of its own.
    EXPECT_EQ(Convert("中国 人，好", OptSegment | LayoutHanziLeft),
              "中国(zung1gwok3) 人(jan4)，好(hou2)");
    EXPECT_EQ(Convert("中国 人", OptSegment), "zung1gwok3 jan4");
    // No space after each syllable; the space between the words is not doubled.
    EXPECT_EQ(Convert("中国 人", OptSegment | OptAddSpaces), "zung1gwok3 jan4");
    EXPECT_EQ(Convert("中国 a人", OptSegment | OptAddSpaces), "zung1gwok3 a jan4");
}

TEST_F(OrvenaPass, ReportsPolyphonicCharacters) {
    // 行: two lines and phrase records (twice); 长: two lines (once); 人: records (once).
    Convert("中行长人", 0);
    EXPECT_EQ(U(last.PolyphonesFound), "行行长人");
    Convert("中", 0);
    EXPECT_EQ(last.PolyphonesFound, "");
}

TEST_F(OrvenaPass, AppliesTheReplacementList) {
    engine.NeedReplace = true;
    engine.ReplaceList = {"zung", "dzung"};
    EXPECT_EQ(Convert("中a", 0), "dzung1a");
}

class FakeFolding : public TraditionalFolding {
  public:
    bool ToSimplified(const std::string& in, std::string& out) override {
        out = in;
        gb::ReplaceAllWholeChar(out, G("國"), G("国"));
        return true;
    }
};

TEST_F(OrvenaPass, FoldsTraditionalCharacters) {
    FakeFolding folding;
    engine.SetTraditionalFolding(&folding);
    EXPECT_EQ(Convert("中國", OptTraditional), "zung1gwok3");
    EXPECT_EQ(Convert("中國", 0), "zung1國");
}

TEST(OrvenaPassTables, CharacterWithoutLineFeedIsCopied) {
    Engine engine;
    engine.MutableStores().OrvenaReadingTable = G("中zung1");
    EXPECT_EQ(U(engine.Convert(Orvena(LayoutHanziLeft), G("中")).Text), "中");
}

TEST(OrvenaPassTables, IndexedAndLiteralLookupsAgree) {
    std::mt19937 rng(99);
    const std::vector<std::string> chars = {G("中"), G("国"), G("行"), G("长"),
                                            G("好"), G("人"), G("银"), G("业")};
    for (int round = 0; round < 30; ++round) {
        std::string table, phrases;
        for (int k = 0; k < 12; ++k)
            table += chars[rng() % chars.size()] + "r" + std::to_string(rng() % 9) + "\n";
        for (int k = 0; k < 4; ++k) {
            const std::string& c = chars[rng() % chars.size()];
            phrases += "." + c + "\np" + std::to_string(k) + " " + c + chars[rng() % chars.size()] +
                       " " + c + c + "q" + "\n";
        }
        Engine indexed, literal;
        for (Engine* e : {&indexed, &literal}) {
            e->MutableStores().OrvenaReadingTable = table;
            e->MutableStores().OrvenaPhraseTable = phrases;
        }
        literal.SetLiteralSearches(true);
        for (int t = 0; t < 20; ++t) {
            std::string text;
            for (size_t k = rng() % 12; k > 0; --k)
                text += rng() % 5 ? chars[rng() % chars.size()] : std::string(" ");
            const ConversionResult a = indexed.Convert(Orvena(OptAddSpaces), text);
            const ConversionResult b = literal.Convert(Orvena(OptAddSpaces), text);
            ASSERT_EQ(a.Text, b.Text) << U(text);
            ASSERT_EQ(a.PolyphonesFound, b.PolyphonesFound) << U(text);
        }
    }
}

} // namespace
