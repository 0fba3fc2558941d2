// The standard conversion pass: options word, the five layouts, Wubi output, reduplication,
// segmentation words, traditional folding, progress and the replacement list. Every test runs
// on the lookup indexes and on the literal searches.
#include "Engine.h"
#include "PassRequest.h"
#include "ReplaceList.h"
#include "SearchModes.h"
#include "Services.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumeqa;
using lumeqa::test::G;
using lumeqa::test::U;

namespace {

// A handful of readings; 的 is stored without a tone digit and 吗 with tone 0.
const char* const kReadings = "中zhong1\n"
                              "国guo2\n"
                              "人ren2\n"
                              "光guang1\n"
                              "个ge4\n"
                              "的de\n"
                              "啊a1\n"
                              "绿lv4\n"
                              "女nv3\n"
                              "路lu4\n"
                              "看kan4\n"
                              "奖jiang3\n"
                              "儿er2\n"
                              "吗ma0\n"
                              "略lve4\n"
                              "虐nve4\n";

struct Case {
    const char* name;
    const char* text;
    uint32_t options;
    const char* expected;
};

class Convert : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        engine.SetLiteralSearches(GetParam());
        DictionaryStores& s = engine.MutableStores();
        s.ReadingTable = G(kReadings);
        s.ZhuyinMap = {
            {"zhong", G("ㄓㄨㄥ")}, {"guo", G("ㄍㄨㄛ")}, {"ge", G("ㄍㄜ")}, {"de", G("ㄉㄜ")}};
        request.YiQiBaBu = false;
        request.ThirdTone = false;
    }

    std::string Run(const char* text, uint32_t options) {
        const std::string input = G(text);
        request.Options = options;
        last = engine.Convert(request, input);
        EXPECT_EQ(input, G(text)); // the input is left as it was
        return U(last.Text);
    }

    void RunCases(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(Run(c.text, c.options), c.expected);
        }
    }

    Engine engine;
    ConversionRequest request = test::PassRequest(0);
    ConversionResult last; // of the last Run
};

INSTANTIATE_TEST_SUITE_P(Searches, Convert, ::testing::Values(false, true),
                         lumeqa::test::SearchModeName);

} // namespace

// ---------------------------------------------------------------------------------------------
// Tones, case, forms, initials

TEST_P(Convert, TonesAndDigits) {
    RunCases({
        {"no options: lower case, no digits, no spaces", "中国", 0, "zhongguo"},
        {"digits", "中国", OptToneDigits, "zhong1guo2"},
        {"a reading without digit gets 5", "中的", OptToneDigits, "zhong1de5"},
        {"tone 0 is a digit", "吗", OptToneDigits, "ma0"},
        {"tone 0 is removed without digits", "吗", 0, "ma"},
        {"tone marks", "中国", OptToneMarks, "zhōngguó"},
        {"tone marks keep the digit when asked", "中", OptToneMarks | OptToneDigits, "zhōng1"},
        {"no mark without a digit", "的", OptToneMarks, "de"},
        {"no mark for tone 0", "吗", OptToneMarks | OptToneDigits, "ma0"},
        {"marked ü", "女绿", OptToneMarks, "nǚlǜ"},
        {"mark on a lone vowel", "啊儿", OptToneMarks, "āér"},
    });
}

TEST_P(Convert, LetterCaseAndPrintForms) {
    RunCases({
        {"capitalize", "中国", OptCapitalize, "ZhongGuo"},
        {"capital G is no print form", "光", OptCapitalize | OptPrintForms, "Guɑnɡ"},
        {"capitalize a marked first letter", "儿", OptCapitalize | OptToneMarks, "Ér"},
        {"upper case", "中国", OptUpperCase, "ZHONGGUO"},
        {"upper case of marked letters", "中", OptUpperCase | OptToneMarks, "ZHŌNG"},
        {"upper case of a marked ü", "绿女", OptUpperCase | OptToneMarks, "LǛNǙ"},
        {"lüe with tone marks", "略虐", OptToneMarks, "lüènüè"},
        {"lüe upper case", "略", OptUpperCase | OptToneMarks, "LÜÈ"},
        {"lüe with digits", "略", OptToneDigits, "lve4"},
        {"initial of a capital marked vowel", "啊", OptInitialsOnly | OptToneMarks | OptUpperCase,
         "Ā"},
        {"upper case skips print forms", "光绿", OptUpperCase | OptPrintForms, "GUANGLV"},
        {"print forms", "光绿", OptPrintForms, "ɡuɑnɡlü"},
        {"print forms leave marked vowels", "光女", OptPrintForms | OptToneMarks, "ɡuānɡnǚ"},
        {"initials", "中国", OptInitialsOnly, "zg"},
        {"initials capitalized", "中国", OptInitialsOnly | OptCapitalize, "ZG"},
        {"initial marked vowel", "啊", OptInitialsOnly | OptToneMarks, "ā"},
        {"initial print form", "个光", OptInitialsOnly | OptPrintForms, "ɡɡ"},
    });
}

TEST_P(Convert, Zhuyin) {
    RunCases({
        {"plain", "中国", OptZhuyin, "ㄓㄨㄥㄍㄨㄛ"},
        {"tone symbols", "中国个", OptZhuyin | OptToneMarks, "ㄓㄨㄥㄍㄨㄛˊㄍㄜˋ"},
        {"neutral tone in front", "的", OptZhuyin | OptToneMarks, "·ㄉㄜ"},
        {"digits", "中国", OptZhuyin | OptToneDigits, "ㄓㄨㄥ1ㄍㄨㄛ2"},
        {"symbols and digits", "个", OptZhuyin | OptToneMarks | OptToneDigits, "ㄍㄜˋ4"},
        // ˋ is A8 41: the 41 is no letter A for the case rules.
        {"tone symbol survives lower case", "个", OptZhuyin | OptToneMarks, "ㄍㄜˋ"},
        {"tone symbol survives upper case", "个", OptZhuyin | OptToneMarks | OptUpperCase, "ㄍㄜˋ"},
        {"zhuyin stays whole with initials", "中", OptZhuyin | OptInitialsOnly, "ㄓㄨㄥ"},
        {"syllable missing from the map", "人", OptZhuyin | OptToneMarks, "ˊ"},
        {"zhuyin wins over tone marks", "中", OptZhuyin | OptToneMarks | OptPrintForms, "ㄓㄨㄥ"},
    });
}

TEST_P(Convert, AsciiAndCharactersWithoutReadings) {
    RunCases({
        {"ASCII passes unchanged", "ABC中,x", 0, "ABCzhong,x"},
        {"ASCII is not upper-cased", "abc中", OptUpperCase, "abcZHONG"},
        {"full-width comma is itself", "中，国", OptToneDigits, "zhong1，guo2"},
        // Characters whose second byte is an ASCII letter: 丄 81 41, 乤 81 61, 乬 81 67,
        // 乿 81 76. They are never changed by the case and print-form rules.
        {"second byte A kept under lower case", "丄", 0, "丄"},
        {"second byte a kept under upper case", "乤", OptUpperCase, "乤"},
        {"second bytes kept by print forms", "乤乬乿", OptPrintForms, "乤乬乿"},
        {"four-byte character copied through", "中😀国", 0, "zhong😀guo"},
        {"empty text", "", OptToneMarks | OptAddSpaces, ""},
        {"hanzi only drops ASCII, keeps line feeds", "ab中\n国!", OptHanziOnly, "zhong\nguo"},
        {"hanzi only drops CR", "中\r\n国", OptHanziOnly, "zhong\nguo"},
        {"edit-polyphones bit has no effect", "中国", OptEditPolyphones | OptToneDigits,
         "zhong1guo2"},
    });
}

TEST_P(Convert, AddSpaces) {
    RunCases({
        {"after every syllable", "中国\n", OptAddSpaces, "zhong guo \n"},
        {"none before a comma", "中,", OptAddSpaces, "zhong,"},
        {"none before a full stop", "中.", OptAddSpaces, "zhong."},
        {"none before an exclamation mark", "中!", OptAddSpaces, "zhong!"},
        {"none before an ampersand", "中&", OptAddSpaces, "zhong&"},
        {"kept before other punctuation", "中?", OptAddSpaces, "zhong ?"},
        {"only the first of two commas", "中,,", OptAddSpaces, "zhong,,"},
        {"before a syllable after ASCII", "ab中", OptAddSpaces, "ab zhong "},
        {"ASCII between syllables", "中a国", OptAddSpaces, "zhong a guo "},
        {"none at the start of a line", "a\n中", OptAddSpaces, "a\nzhong "},
        {"none at the start of the text", "中", OptAddSpaces, "zhong "},
        {"comma after ASCII keeps its space", "a ,中", OptAddSpaces, "a , zhong "},
        {"not doubled after a space", "a 中", OptAddSpaces, "a zhong "},
        {"one space between segmented words", "中国 国", OptAddSpaces | OptSegment, "zhongguo guo"},
    });
}

// The spaces go between grapheme clusters, never inside one: a combining mark, a variation
// selector, an emoji modifier, an emoji joined by U+200D and the second regional indicator of a
// flag stay with the character before them.
TEST_P(Convert, AddSpacesKeepsGraphemeClustersWhole) {
    const uint32_t spaces = OptAddSpaces;
    RunCases({
        {"a combining mark on an ASCII letter", "cafe\u0301 \u4E2D", spaces, "cafe\u0301 zhong "},
        {"the letter with its mark is ASCII text before a syllable", "e\u0301\u4E2D", spaces,
         "e\u0301 zhong "},
        {"an emoji sequence joined by U+200D",
         "\u4E2D\U0001F468\u200D\U0001F469\u200D\U0001F467\u56FD", spaces,
         "zhong \U0001F468\u200D\U0001F469\u200D\U0001F467 guo "},
        {"a joined pictograph with a two-byte form", "\U0001F3C3\u200D\u2640\uFE0F\u4E2D", spaces,
         "\U0001F3C3\u200D\u2640\uFE0F zhong "},
        {"a syllable after a joiner is not joined", "\U0001F468\u200D\u4E2D", spaces,
         "\U0001F468\u200D zhong "},
        {"flags are pairs of regional indicators",
         "\U0001F1E8\U0001F1F3\U0001F1EF\U0001F1F5\U0001F1EF", spaces,
         "\U0001F1E8\U0001F1F3 \U0001F1EF\U0001F1F5 \U0001F1EF "},
        {"an emoji modifier", "\U0001F44D\U0001F3FD\u4E2D", spaces, "\U0001F44D\U0001F3FD zhong "},
        {"a variation selector", "\u2764\uFE0F\u4E2D", spaces, "\u2764\uFE0F zhong "},
        {"a supplementary variation selector", "\u845B\U000E0100", spaces, "\u845B\U000E0100 "},
        {"a keycap", "1\uFE0F\u20E3\u4E2D", spaces, "1\uFE0F\u20E3 zhong "},
        {"a mark after a line feed stands alone", "a\n\u0301", spaces, "a\n\u0301 "},
        {"beside the characters", "\u4E2D\U0001F44D\U0001F3FD\u56FD", spaces | LayoutHanziLeft,
         "\u4E2D(zhong) \U0001F44D\U0001F3FD \u56FD(guo) "},
        {"both lines of a two-line layout", "\u4E2D\U0001F44D\U0001F3FD\n",
         spaces | LayoutPinyinAbove,
         "zhong \U0001F44D\U0001F3FD \n\u4E2D    \U0001F44D\U0001F3FD \n"},
        {"segmented words", "e\u0301\u4E2D", spaces | OptSegment, "e\u0301 zhong"},
    });
}

TEST_P(Convert, ReadingTableShapes) {
    struct TableCase {
        const char* name;
        const char* table;
        const char* text;
        uint32_t options;
        const char* expected;
    };
    const std::vector<TableCase> cases = {
        {"CR LF lines", "中zhong1\r\n国guo2\r\n", "中国", OptToneDigits, "zhong1guo2"},
        {"CR LF lines with marks", "中zhong1\r\n国guo2\r\n", "中国", OptToneMarks, "zhōngguó"},
        {"spaces around the reading", "中 zhong1 \n", "中", OptToneDigits, "zhong1"},
        {"last reading without a line feed", "中zhong1\n国guo2", "中国", 0, "zhong国"},
        {"first line is the default", "中zhong4\n中zhong1\n", "中", OptToneDigits, "zhong4"},
        {"no match on a second byte", "美mei3\n", "續", 0, "續"},
        {"stored capitals are lowered", "中Zhong1\n", "中", 0, "zhong"},
        {"stored capitals are lowered after the mark", "中Zhong1\n", "中", OptToneMarks, "zhōng"},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine.MutableStores().ReadingTable = G(c.table);
        EXPECT_EQ(Run(c.text, c.options), c.expected);
    }
}

// ---------------------------------------------------------------------------------------------
// Layouts

TEST_P(Convert, Layouts) {
    const uint32_t marksSpaces = OptToneMarks | OptAddSpaces;
    RunCases({
        {"pinyin only", "中国\n", marksSpaces, "zhōng guó \n"},
        {"pinyin above", "中国\n", marksSpaces | LayoutPinyinAbove, "zhōng guó \n中    国  \n"},
        {"hanzi above, LF input", "中国\n", marksSpaces | LayoutHanziAbove,
         "中    国  \nzhōng guó \r\n"},
        {"hanzi above, CR LF input", "中国\r\n", marksSpaces | LayoutHanziAbove,
         "中    国  \r\nzhōng guó \r\n"},
        {"hanzi left", "中国\n", marksSpaces | LayoutHanziLeft, "中(zhōng) 国(guó) \n"},
        {"pinyin left", "中国\n", marksSpaces | LayoutPinyinLeft, "zhōng(中) guó(国) \n"},
        {"pinyin above, two lines", "中\n国\n", LayoutPinyinAbove, "zhong\n中   \nguo\n国 \n"},
        {"hanzi above, two CR LF lines", "中\r\n国\r\n", LayoutHanziAbove,
         "中   \r\nzhong\r\n国 \r\nguo\r\n"},
        {"pinyin above, last line without break", "中国", marksSpaces | LayoutPinyinAbove,
         "zhōng guó \r\n中    国  "},
        {"hanzi above, last line without break", "中国", marksSpaces | LayoutHanziAbove,
         "中    国  \r\nzhōng guó "},
        {"pinyin above, second line without break", "中\n国", LayoutPinyinAbove,
         "zhong\n中   \nguo\r\n国 "},
        {"hanzi above, second line without break", "中\n国", LayoutHanziAbove,
         "中   \nzhong\r\n国 \r\nguo"},
        {"a one-column reading is padded", "啊", LayoutPinyinAbove, "a \r\n啊"},
        // Capital marked vowels are one column, like the lower-case ones.
        {"capital marks line up", "中国\n", marksSpaces | OptUpperCase | LayoutPinyinAbove,
         "ZHŌNG GUÓ \n中    国  \n"},
        {"capital marks line up, hanzi above", "啊儿",
         OptToneMarks | OptCapitalize | LayoutHanziAbove, "啊儿\r\nĀ Ér"},
        {"lüe lines up", "略", OptToneMarks | LayoutPinyinAbove, "lüè\r\n略 "},
        {"zhuyin symbols are two columns each", "中", OptZhuyin | LayoutPinyinAbove,
         "ㄓㄨㄥ\r\n中    "},
        {"ASCII goes to both lines", "ab中\n", LayoutPinyinAbove, "abzhong\nab中   \n"},
        {"space after ASCII on both lines", "ab中", OptAddSpaces | LayoutPinyinAbove,
         "ab zhong \r\nab 中    "},
        {"comma takes the space back from both lines", "中,", OptAddSpaces | LayoutPinyinAbove,
         "zhong,\r\n中   ,"},
        {"comma, hanzi above", "中,\n", OptAddSpaces | LayoutHanziAbove, "中   ,\nzhong,\r\n"},
        {"hanzi only keeps line feeds on both lines", "ab中\ncd国",
         OptHanziOnly | LayoutPinyinAbove, "zhong\n中   \nguo\r\n国 "},
        {"hanzi only, hanzi above", "中\r\n国", OptHanziOnly | LayoutHanziAbove,
         "中   \nzhong\r\n国 \r\nguo"},
        {"character without reading, hanzi left", "中，\n", LayoutHanziLeft, "中(zhong)，\n"},
        {"character without reading, pinyin left", "，国", LayoutPinyinLeft, "，guo(国)"},
        {"four-byte character, hanzi left", "😀", LayoutHanziLeft, "😀"},
        {"four-byte character, pinyin above", "😀中", LayoutPinyinAbove, "😀zhong\r\n😀中   "},
        {"upper case, hanzi left", "中", OptUpperCase | LayoutHanziLeft, "中(ZHONG)"},
        {"CR LF input, pinyin above", "中\r\n", LayoutPinyinAbove, "zhong\r\n中   \r\n"},
        {"ASCII line on both lines, hanzi above", "ab\n", LayoutHanziAbove, "ab\nab\r\n"},
        // A pinyin letter typed in the text is one column wide on both lines.
        {"pinyin letter as a character", "ā中", LayoutPinyinAbove, "āzhong\r\nā中   "},
        {"empty text, pinyin above", "", LayoutPinyinAbove, ""},
        {"empty text, hanzi above", "", LayoutHanziAbove, ""},
        {"empty text, hanzi left", "", LayoutHanziLeft, ""},
    });
}

TEST_P(Convert, LoneLeadByteAtTheEndIsCopied) {
    const std::string text = G("中") + "\xD6";
    EXPECT_EQ(engine.Convert(test::PassRequest(0), text).Text, "zhong\xD6");
    EXPECT_EQ(engine.Convert(test::PassRequest(LayoutHanziLeft), text).Text,
              G("中(zhong)") + "\xD6");
}

TEST_P(Convert, Separators) {
    struct SepCase {
        const char* left;
        const char* right;
        uint32_t options;
        const char* expected;
    };
    const std::vector<SepCase> cases = {
        {"[", "]", LayoutHanziLeft, "中[zhong]国[guo]"},
        {"", "", LayoutHanziLeft, "中zhong国guo"},
        {"<<", "", LayoutPinyinLeft, "zhong<<中guo<<国"},
        {"", "）", LayoutPinyinLeft, "zhong中）guo国）"},
    };
    for (const SepCase& c : cases) {
        SCOPED_TRACE(std::string(c.left) + "|" + c.right);
        request.MarkLeft = G(c.left);
        request.MarkRight = G(c.right);
        EXPECT_EQ(Run("中国", c.options), c.expected);
    }
}

// ---------------------------------------------------------------------------------------------
// Wubi output

TEST_P(Convert, Wubi) {
    // 人 has a reading but no Wubi line; 乙 has a Wubi line but no reading.
    engine.MutableStores().WubiTable = G("中 khk,kh\r\n国\tLGYI,lgy\n光 iqb\r\n乙 nnll,nn\r\n");
    struct WubiCase {
        const char* name;
        int version;
        const char* text;
        uint32_t options;
        const char* expected;
    };
    const std::vector<WubiCase> cases = {
        {"Wubi 86", 1, "中国", 0, "khklgyi"},
        {"Wubi 98", 2, "中国", 0, "khlgy"},
        {"code without comma, 86", 1, "光", 0, "iqb"},
        {"code without comma, 98", 2, "光", 0, "iqb"},
        {"character without a code", 1, "人", 0, "人"},
        {"character with a code but no reading", 2, "乙", 0, "nn"},
        {"upper case", 1, "中国", OptUpperCase, "KHKLGYI"},
        {"capitalize keeps the stored case", 1, "中国", OptCapitalize, "khkLGYI"},
        {"no digit is appended", 1, "中", OptToneDigits | OptToneMarks, "khk"},
        {"print forms", 1, "国", OptPrintForms, "lɡyi"},
        {"initials", 2, "中国", OptInitialsOnly, "kl"},
        {"hanzi left", 1, "中人", LayoutHanziLeft, "中(khk)人"},
        {"spaces", 1, "中国,", OptAddSpaces, "khk lgyi,"},
        {"pinyin above", 2, "中国", LayoutPinyinAbove, "khlgy\r\n中国 "},
    };
    for (const WubiCase& c : cases) {
        SCOPED_TRACE(c.name);
        request.WubiOutput = c.version;
        EXPECT_EQ(Run(c.text, c.options), c.expected);
    }
}

// ---------------------------------------------------------------------------------------------
// Phrases and reduplication in the pass

TEST_P(Convert, PhraseReadingsAndPolyphones) {
    engine.MutableStores().PhraseMap = {{G("中"), G("\nzhong4 中奖\nzhong1 中国")}};
    EXPECT_EQ(Run("中奖中国人", OptToneDigits), "zhong4jiang3zhong1guo2ren2");
    EXPECT_EQ(U(last.PolyphonesFound), "中中");
    // Each conversion has its own.
    EXPECT_EQ(Run("国中", OptToneDigits), "guo2zhong1");
    EXPECT_EQ(U(last.PolyphonesFound), "中");
    EXPECT_EQ(Run("国", 0), "guo");
    EXPECT_EQ(last.PolyphonesFound, "");
}

TEST_P(Convert, PhraseLinesAloneDoNotMakeAReading) {
    // 奥 has phrase lines but no line in the reading table: it is copied through and is not
    // looked up, so it is no polyphone either.
    engine.MutableStores().PhraseMap = {{G("奥"), G("\nao4 奥中")}, {G("中"), G("\nzhong4 奥中")}};
    EXPECT_EQ(Run("奥中", OptToneDigits), "奥zhong4");
    EXPECT_EQ(U(last.PolyphonesFound), "中");
}

TEST_P(Convert, WubiOutputLooksUpNoPhrases) {
    engine.MutableStores().PhraseMap = {{G("中"), G("\nzhong4 中国")}};
    engine.MutableStores().WubiTable = G("中 khk,kh\r\n");
    request.WubiOutput = 1;
    EXPECT_EQ(Run("中国", 0), "khk国");
    EXPECT_EQ(last.PolyphonesFound, "");
}

TEST_P(Convert, Reduplication) {
    struct RedupCase {
        const char* name;
        const char* value;
        const char* text;
        uint32_t options;
        const char* expected;
        const char* polyphones;
    };
    const std::vector<RedupCase> cases = {
        {"second character takes the written reading", "\nkan4 看看kan5", "看看", OptToneDigits,
         "kan4kan5", "看"},
        {"it is rendered like any reading", "\nkan4 看看kan5", "看看", OptToneMarks, "kànkan",
         "看"},
        {"and spaced", "\nkan4 看看kan5", "看看,", OptAddSpaces, "kan kan,", "看"},
        {"and laid out", "\nkan4 看看kan5", "看看", LayoutHanziLeft, "看(kan)看(kan)", "看"},
        {"without a written reading each looks itself up", "\nkan4 看看", "看看", OptToneDigits,
         "kan4kan4", "看看"},
        {"pair followed by more text", "\nkan4 看看kan5", "看看中", OptToneDigits, "kan4kan5zhong1",
         "看"},
    };
    for (const RedupCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine.MutableStores().PhraseMap = {{G("看"), G(c.value)}};
        EXPECT_EQ(Run(c.text, c.options), c.expected);
        EXPECT_EQ(U(last.PolyphonesFound), c.polyphones);
    }
}

// ---------------------------------------------------------------------------------------------
// Segmentation words

TEST_P(Convert, SegmentedWordsStayTogether) {
    RunCases({
        {"words in pinyin only", "中国 人", OptSegment, "zhongguo ren"},
        {"words with digits", "中国 人", OptSegment | OptToneDigits, "zhong1guo2 ren2"},
        {"words, hanzi left", "中国 人", OptSegment | LayoutHanziLeft, "中国(zhongguo) 人(ren)"},
        {"words, pinyin left", "中国 人", OptSegment | LayoutPinyinLeft, "zhongguo(中国) ren(人)"},
        {"words, pinyin above", "中国 人", OptSegment | LayoutPinyinAbove,
         "zhongguo ren\r\n中国     人 "},
        {"words, hanzi above", "中国 人\n", OptSegment | LayoutHanziAbove,
         "中国     人 \nzhongguo ren\r\n"},
        {"full-width punctuation starts a new word", "中国，人", OptSegment | LayoutHanziLeft,
         "中国(zhongguo)，人(ren)"},
        {"word of characters without readings", "，，", OptSegment | LayoutHanziLeft, "，，"},
        {"line feed ends a word", "中国\n人", OptSegment, "zhongguo\nren"},
    });
}

TEST_P(Convert, EveryFullWidthPunctuationStartsAWord) {
    const std::string punctuation =
        G("、。！；，：？＂“”＃＄％＆＇（）＊＋－．／：；＜＝＞？＠［＼］＾＿｀｛｜｝～");
    ASSERT_EQ(punctuation.size() % 2, 0u);
    for (size_t p = 0; p < punctuation.size(); p += 2) {
        const std::string mark = U(punctuation.substr(p, 2));
        SCOPED_TRACE(mark);
        const std::string text = "中" + mark + "国";
        EXPECT_EQ(Run(text.c_str(), OptSegment | LayoutHanziLeft), "中(zhong)" + mark + "国(guo)");
    }
}

// A listed phrase that segmentation split into words keeps its reading; a phrase that would
// take a piece of a word does not.
TEST_P(Convert, SegmentedWordsKeepPhrasesOfWholeWords) {
    DictionaryStores& s = engine.MutableStores();
    s.ReadingTable += G("手shou3\n下xia4\n败bai4\n将jiang1\n军jun1\n对dui4\n面mian4\n");
    s.PhraseMap = {{G("将"), G("\njiang4 手下败将")}, {G("的"), G("\ndi1 面的")}};
    const uint32_t words = OptSegment | OptToneDigits | LayoutHanziLeft;
    RunCases({
        {"a phrase of two words", "手下 败将", words, "手下(shou3xia4) 败将(bai4jiang4)"},
        {"a phrase of three words", "手 下 败将", words, "手(shou3) 下(xia4) 败将(bai4jiang4)"},
        {"in pinyin only", "手下 败将", OptSegment | OptToneDigits, "shou3xia4 bai4jiang4"},
        {"the phrase ends inside a word", "手下 败将军", words,
         "手下(shou3xia4) 败将军(bai4jiang1jun1)"},
        {"the phrase starts inside a word", "对面 的", words, "对面(dui4mian4) 的(de5)"},
        {"inside one word", "面的", words, "面的(mian4di1)"},
        {"not across punctuation", "手下，败将", words, "手下(shou3xia4)，败将(bai4jiang1)"},
        {"not across ASCII", "手下a败将", words, "手下(shou3xia4)a败将(bai4jiang1)"},
        {"without segmentation", "手下败将", OptToneDigits, "shou3xia4bai4jiang4"},
    });
    Run("手下 败将", words);
    EXPECT_EQ(U(last.PolyphonesFound), "将");
}

TEST_P(Convert, SegmentedWordsLeaveOutCharactersWithoutReadings) {
    RunCases({
        {"punctuation, hanzi left", "中国，国人", OptSegment | LayoutHanziLeft,
         "中国(zhongguo)，国人(guoren)"},
        {"punctuation, pinyin left", "中国，国人", OptSegment | LayoutPinyinLeft,
         "zhongguo(中国)，guoren(国人)"},
        {"a symbol without a reading, hanzi left", "中《国", OptSegment | LayoutHanziLeft,
         "中(zhong)《国(guo)"},
        {"a symbol at the end of a word", "中国》 人", OptSegment | LayoutHanziLeft,
         "中国(zhongguo)》 人(ren)"},
        {"punctuation, pinyin above", "中国，人", OptSegment | LayoutPinyinAbove,
         "zhongguo，ren\r\n中国    ，人 "},
        {"punctuation, pinyin only", "中国，人", OptSegment, "zhongguo，ren"},
        {"four-byte character, hanzi left", "中😀国", OptSegment | LayoutHanziLeft,
         "中(zhong)😀国(guo)"},
    });
}

TEST_P(Convert, SegmentedWordWithAFourByteCharacter) {
    // Reading and characters are padded to the same number of screen columns.
    EXPECT_EQ(Run("😀中", OptSegment | LayoutPinyinAbove), "😀zhong\r\n😀中   ");
    EXPECT_EQ(Run("中😀", OptSegment | LayoutHanziAbove), "中   😀\r\nzhong😀");
}

TEST_P(Convert, SegmentWordBuffersStartEmpty) {
    // A conversion that ends inside a word (no punctuation after it) leaves nothing for the
    // next one, nor in its own result.
    EXPECT_EQ(Run("国人", OptSegment), "guoren");
    EXPECT_EQ(Run("中国", OptSegment), "zhongguo");
    EXPECT_EQ(last.WordPinyin, "");
    EXPECT_EQ(last.WordHanzi, "");
}

// ---------------------------------------------------------------------------------------------
// Traditional folding

namespace {

class FakeFolding : public TraditionalFolding {
  public:
    explicit FakeFolding(bool works) : works_(works) {}
    bool ToSimplified(const std::string& in, std::string& out) override {
        ++calls;
        if (!works_) {
            out = "\xFF\xFF garbage";
            return false;
        }
        out = in;
        const std::string from = G("國"), to = G("国");
        for (size_t p = out.find(from); p != std::string::npos; p = out.find(from, p + 2))
            out.replace(p, 2, to);
        return true;
    }
    int calls = 0;

  private:
    bool works_;
};

} // namespace

TEST_P(Convert, TraditionalFolding) {
    FakeFolding works(true);
    engine.SetTraditionalFolding(&works);
    EXPECT_EQ(Run("中國", OptTraditional), "zhongguo");
    EXPECT_EQ(works.calls, 1);
    EXPECT_EQ(Run("中國", 0), "zhong國");
    EXPECT_EQ(works.calls, 1);

    // A failing mapping leaves the text as it was.
    FakeFolding fails(false);
    engine.SetTraditionalFolding(&fails);
    EXPECT_EQ(Run("中國", OptTraditional), "zhong國");

    // No mapping at all: the same.
    engine.SetTraditionalFolding(nullptr);
    EXPECT_EQ(Run("中國", OptTraditional), "zhong國");
}

// ---------------------------------------------------------------------------------------------
// Progress

namespace {

class RecordingProgress : public ProgressService {
  public:
    void Show() override { events.push_back(-1); }
    void SetPosition(int position) override { events.push_back(position); }
    void Hide() override { events.push_back(-2); }
    std::vector<int> events;
};

} // namespace

TEST_P(Convert, ProgressMovesInNineSteps) {
    RecordingProgress progress;
    engine.SetProgressService(&progress);
    engine.Convert(test::PassRequest(0), std::string(100, 'a'));
    const std::vector<int> expected = {-1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -2};
    EXPECT_EQ(progress.events, expected);
}

// ---------------------------------------------------------------------------------------------
// Replacement list

TEST(ApplyReplaceList, Pairs) {
    struct ReplaceCase {
        const char* name;
        ReplaceList list;
        const char* reading;
        const char* expected;
    };
    const std::vector<ReplaceCase> cases = {
        {"pairs apply in order", {"u", "v", "v", "w"}, "lu", "lw"},
        {"left to right, not overlapping", {"aa", "b"}, "aaa", "ba"},
        {"replacement holding the find text", {"a", "aa"}, "aba", "aabaa"},
        {"case-sensitive", {"U", "v"}, "lu", "lu"},
        {"empty replacement deletes", {"u", ""}, "lulu", "ll"},
        {"fewer than two strings do nothing", {"u"}, "lu", "lu"},
        {"empty list", {}, "lu", "lu"},
        {"two-byte letters", {G("ü"), "v"}, "lü", "lv"},
        {"whole characters only", {"a", "b"}, "乤a", "乤b"},
        {"a pair may target a character", {G("，"), ","}, "x，", "x,"},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string reading = G(c.reading);
        ApplyReplaceList(c.list, reading);
        EXPECT_EQ(U(reading), c.expected);
    }
}

TEST_P(Convert, ReplaceListInThePass) {
    struct PassCase {
        const char* name;
        ReplaceList list;
        bool on;
        const char* text;
        uint32_t options;
        const char* expected;
    };
    const std::vector<PassCase> cases = {
        {"in list order", {"u", "v", "v", "w"}, true, "路", 0, "lw"},
        {"switched off", {"u", "v", "v", "w"}, false, "路", 0, "lu"},
        {"after the print forms", {G("ü"), "yu"}, true, "绿", OptPrintForms, "lyu"},
        {"after the initials", {"z", "zh"}, true, "中国", OptInitialsOnly, "zhg"},
        {"after the tone digit", {"1", "-1"}, true, "中", OptToneDigits, "zhong-1"},
        {"on characters without readings", {G("，"), ","}, true, "中，", 0, "zhong,"},
        {"never inside a character", {"a", "b"}, true, "乤", 0, "乤"},
        {"ASCII text is left alone", {"u", "v"}, true, "u路", 0, "ulv"},
        {"before the separators", {"u", "v"}, true, "路", LayoutHanziLeft, "路(lv)"},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine.ReplaceList = c.list;
        engine.NeedReplace = c.on;
        EXPECT_EQ(Run(c.text, c.options), c.expected);
    }
}
