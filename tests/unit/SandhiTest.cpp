// Tone sandhi: the third-tone rule with its word list and the rule for 一, 七, 八 and 不, alone
// and inside the conversion pass (on the lookup indexes and on the literal searches).
#include "Engine.h"
#include "SearchModes.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using namespace lumeqa;
using lumeqa::test::G;
using lumeqa::test::TempDir;
using lumeqa::test::U;
using lumeqa::test::WordFile;

namespace {

// 一七八不 are stored with tone 0, so that a reading the rule gives can be told from the
// default reading. 的 has no tone digit; 篮 is given a third tone for the word-list test.
const char* const kReadings = "一yi0\n"
                              "七qi0\n"
                              "八ba0\n"
                              "不bu0\n"
                              "是shi4\n"
                              "天tian1\n"
                              "年nian2\n"
                              "好hao3\n"
                              "美mei3\n"
                              "看kan4\n"
                              "个ge4\n"
                              "们men5\n"
                              "吗ma0\n"
                              "的de\n"
                              "篮lan3\n"
                              "眯mi3\n"
                              "〇ling2\n"
                              "零ling2\n"
                              "二er4\n"
                              "三san1\n"
                              "四si4\n"
                              "五wu3\n"
                              "九jiu3\n"
                              "十shi2\n"
                              "百bai3\n"
                              "千qian1\n"
                              "万wan4\n"
                              "两liang3\n"
                              "号hao4\n"
                              "月yue4\n"
                              "日ri4\n"
                              "第di4\n"
                              "次ci4\n";

class Sandhi : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        engine.SetDataFiles(lumeqa::test::SystemFiles());
        engine.SetLiteralSearches(GetParam());
        engine.MutableStores().ReadingTable = G(kReadings);
        request.ThirdTone = false;
        request.YiQiBaBu = false;
    }

    std::string Run(const char* text, uint32_t options = OptToneDigits) {
        request.Options = options;
        last = engine.Convert(request, G(text));
        return U(last.Text);
    }

    // A text with its readings with the rule of 一七八不 on and off.
    struct SwitchCase {
        const char* text;
        const char* on;  // switch on
        const char* off; // switch off
    };
    void ExpectWithAndWithoutTheRule(const std::vector<SwitchCase>& cases) {
        for (const SwitchCase& c : cases) {
            SCOPED_TRACE(c.text);
            request.YiQiBaBu = true;
            EXPECT_EQ(Run(c.text), c.on);
            request.YiQiBaBu = false;
            EXPECT_EQ(Run(c.text), c.off);
        }
    }

    Engine engine;
    ConversionRequest request = test::PassRequest(0);
    ConversionResult last; // of the last Run
};

INSTANTIATE_TEST_SUITE_P(Searches, Sandhi, ::testing::Values(false, true),
                         lumeqa::test::SearchModeName);

} // namespace

// ---------------------------------------------------------------------------------------------
// 一七八不

TEST_P(Sandhi, YiQiBaBuReadings) {
    ExpectWithAndWithoutTheRule({
        {"一是", "yi2shi4", "yi1shi4"},
        {"一天", "yi4tian1", "yi1tian1"},
        {"一年", "yi4nian2", "yi1nian2"},
        {"一好", "yi4hao3", "yi1hao3"},
        {"一们", "yi1men5", "yi1men5"},
        {"一吗", "yi1ma0", "yi1ma0"},
        {"七是", "qi2shi4", "qi1shi4"},
        {"七天", "qi1tian1", "qi1tian1"},
        {"七们", "qi1men5", "qi1men5"},
        {"八是", "ba2shi4", "ba1shi4"},
        {"八年", "ba1nian2", "ba1nian2"},
        {"不是", "bu2shi4", "bu4shi4"},
        {"不天", "bu4tian1", "bu4tian1"},
        {"不好", "bu4hao3", "bu4hao3"},
        {"不们", "bu4men5", "bu4men5"},
        // A一A and A不A: neutral tone whatever the switch.
        {"看一看", "kan4yi5kan4", "kan4yi5kan4"},
        {"好不好", "hao3bu5hao3", "hao3bu5hao3"},
        {"是一是", "shi4yi5shi4", "shi4yi5shi4"},
        {"看七看", "kan4qi2kan4", "kan4qi1kan4"},
        {"看一个", "kan4yi2ge4", "kan4yi1ge4"},
        {"个一看", "ge4yi2kan4", "ge4yi1kan4"},
        // In the middle of a text.
        {"是不是", "shi4bu5shi4", "shi4bu5shi4"},
        {"好一是", "hao3yi2shi4", "hao3yi1shi4"},
    });
}

// 一 read as a digit or inside a number, a date, a year or an ordinal keeps its first tone,
// whatever the switch; elsewhere the rule stays.
TEST_P(Sandhi, YiInNumbers) {
    ExpectWithAndWithoutTheRule({
        {"一九一零年", "yi1jiu3yi1ling2nian2", "yi1jiu3yi1ling2nian2"},
        {"五月一号", "wu3yue4yi1hao4", "wu3yue4yi1hao4"},
        {"五月一日", "wu3yue4yi1ri4", "wu3yue4yi1ri4"},
        {"一二三四五", "yi1er4san1si4wu3", "yi1er4san1si4wu3"},
        {"一千一百一十一", "yi1qian1yi1bai3yi1shi2yi1", "yi1qian1yi1bai3yi1shi2yi1"},
        // Between two equal digits it is no A一A.
        {"二〇一〇年", "er4ling2yi1ling2nian2", "er4ling2yi1ling2nian2"},
        {"第一次", "di4yi1ci4", "di4yi1ci4"},
        {"一号", "yi1hao4", "yi1hao4"},
        {"九一年", "jiu3yi1nian2", "jiu3yi1nian2"},
        {"十一个", "shi2yi1ge4", "shi2yi1ge4"},
        {"万一是", "wan4yi1shi4", "wan4yi1shi4"},
        // Elsewhere the rule.
        {"一个", "yi2ge4", "yi1ge4"},
        {"一天", "yi4tian1", "yi1tian1"},
        {"一年", "yi4nian2", "yi1nian2"},
        {"一日", "yi2ri4", "yi1ri4"},
        {"一月", "yi2yue4", "yi1yue4"},
        {"看一看", "kan4yi5kan4", "kan4yi5kan4"},
        {"一两天", "yi4liang3tian1", "yi1liang3tian1"},
        {"是一是", "shi4yi5shi4", "shi4yi5shi4"},
    });
}

TEST_P(Sandhi, YiInNumbersBeforePhrases) {
    request.YiQiBaBu = true;
    // Phrases that carry the changed tone of 一.
    engine.MutableStores().PhraseMap = {{G("一"), G("\nyi2 一个 一次\nyi4 一千")}};
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"十一个", "shi2yi1ge4"}, {"第一次", "di4yi1ci4"}, {"一千一百", "yi1qian1yi1bai3"},
        {"第一", "di4yi1"},       {"一个", "yi2ge4"},      {"一次", "yi2ci4"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Run(text), expected);
        // Still a polyphone to colour.
        EXPECT_EQ(U(last.PolyphonesFound).substr(0, 3), "一");
    }
}

// In segmented text the rule looks across the space between two words.
TEST_P(Sandhi, YiQiBaBuAcrossSegmentedWords) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"不 是", "bu2 shi4"},
        {"一 个", "yi2 ge4"},
        {"一 天", "yi4 tian1"},
        {"看 一 看", "kan4 yi5 kan4"},
        {"好 不 好", "hao3 bu5 hao3"},
        {"不 的", "bu0 de5"},
        {"一", "yi0"},
    };
    request.YiQiBaBu = true;
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Run(text, OptToneDigits | OptSegment), expected);
    }
    // Without segmentation a space is a pause.
    EXPECT_EQ(Run("不 是"), "bu0 shi4");
}

// The rule looks at the next character's reading as a phrase decides it there, not only at
// its default reading.
TEST_P(Sandhi, YiQiBaBuLooksAtThePhraseReadingOfTheNextCharacter) {
    engine.MutableStores().ReadingTable += G("重zhong4\n山shan1\n");
    engine.MutableStores().PhraseMap = {{G("重"), G("\nchong2 重山")}};
    request.YiQiBaBu = true;
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"一重山", "yi4chong2shan1"}, {"不重山", "bu4chong2shan1"}, {"一重", "yi2zhong4"},
        {"不重", "bu2zhong4"},        {"七重山", "qi1chong2shan1"},
    };
    // (A neutral tone in the phrase leaves the default reading's tone: see the test above.)
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Run(text), expected);
        // Looking at the next character adds nothing to the polyphones.
        EXPECT_EQ(U(last.PolyphonesFound), "重");
    }
}

TEST_P(Sandhi, YiQiBaBuDoesNotApply) {
    struct Case {
        const char* name;
        const char* text;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"at the end of the text", "不", "bu0"},
        {"before ASCII", "不a", "bu0a"},
        {"before a space", "一 是", "yi0 shi4"},
        {"before a character without a reading", "一續", "yi0續"},
        {"before a reading without a tone digit", "一的", "yi0de5"},
        {"other characters", "是一", "shi4yi0"},
    };
    for (bool on : {true, false}) {
        request.YiQiBaBu = on;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (on ? " (on)" : " (off)"));
            EXPECT_EQ(Run(c.text), c.expected);
        }
    }
}

TEST_P(Sandhi, YiQiBaBuReadingIsRenderedLikeAnyOther) {
    request.YiQiBaBu = true;
    EXPECT_EQ(Run("一是", OptToneMarks), "yíshì");
    EXPECT_EQ(Run("一是", OptCapitalize), "YiShi");
    EXPECT_EQ(Run("不是", OptToneMarks | LayoutHanziLeft), "不(bú)是(shì)");
}

TEST_P(Sandhi, NextReadingIsTrimmed) {
    request.YiQiBaBu = true;
    engine.MutableStores().ReadingTable = G("一yi0\r\n是shi4\r\n天 tian1 \n");
    EXPECT_EQ(Run("一是"), "yi2shi4");
    EXPECT_EQ(Run("一天"), "yi4tian1");
}

TEST_P(Sandhi, PhraseMatchComesFirst) {
    request.YiQiBaBu = true;
    engine.MutableStores().PhraseMap = {{G("一"), G("\nyi1 一是 统一")}};
    EXPECT_EQ(Run("一是"), "yi1shi4");
    // Lines, but no phrase around this 一: the rule applies.
    EXPECT_EQ(Run("一个"), "yi2ge4");
}

TEST_P(Sandhi, YiQiBaBuLooksAtTheDefaultReadingOfTheNextCharacter) {
    request.YiQiBaBu = true;
    // 个 reads ge5 in the phrase 一个, but the rule looks at its first line, ge4.
    engine.MutableStores().PhraseMap = {{G("个"), G("\nge5 一个")}};
    EXPECT_EQ(Run("一个"), "yi2ge5");
}

TEST_P(Sandhi, YiQiBaBuReadingDirectly) {
    request.YiQiBaBu = true;
    struct Case {
        const char* text;
        size_t pos;
        bool applies;
        const char* reading;
    };
    const std::vector<Case> cases = {
        {"不是", 0, true, "bu2"},
        {"是不是", 2, true, "bu5"},
        {"中是", 0, false, ""},
        {"一的", 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = G(c.text);
        std::string reading;
        bool applies = engine.YiQiBaBuReading(request.YiQiBaBu, text.substr(c.pos, 4), reading,
                                              text, static_cast<long>(c.pos) - 2);
        EXPECT_EQ(applies, c.applies);
        if (c.applies) {
            EXPECT_EQ(reading, c.reading);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Third tone

TEST_P(Sandhi, ThirdToneBeforeThirdTone) {
    engine.MutableStores().SandhiWords = G("水果\n美好\n");
    request.ThirdTone = true;
    EXPECT_EQ(Run("美好"), "mei2hao3");
    EXPECT_EQ(Run("美好", OptToneMarks | OptCapitalize), "MéiHǎo");
    // 好 before another third tone changes too, by the grouping of the whole stretch.
    EXPECT_EQ(Run("美好美"), "mei2hao2mei3");
    // Not a listed word: the same rule.
    EXPECT_EQ(Run("好美"), "hao2mei3");
    // The window must be two characters; a space is a pause.
    EXPECT_EQ(Run("美"), "mei3");
    EXPECT_EQ(Run("美 好"), "mei3 hao3");

    request.ThirdTone = false;
    EXPECT_EQ(Run("美好"), "mei3hao3");
    EXPECT_EQ(Run("美好", OptToneMarks | OptCapitalize), "MěiHǎo");
}

TEST_P(Sandhi, ThirdToneDependsOnTheWindowOnly) {
    engine.MutableStores().SandhiWords = G("美好\n");
    request.ThirdTone = true;
    // The same character with and without its listed neighbour, in one pass and in turn.
    EXPECT_EQ(Run("美a美好美"), "mei3amei2hao2mei3");
    EXPECT_EQ(Run("美"), "mei3");
    EXPECT_EQ(Run("美好"), "mei2hao3");
}

TEST_P(Sandhi, WordListReadWhenTheSwitchIsTurnedOn) {
    TempDir dir;
    // A listed word whose second syllable is no third tone: only the list changes it.
    dir.WriteScrambled("dat/e3.dat", G("美mei3\n天tian1\n"));
    dir.Write("dat/shangshengbiandiao.txt", G("美天\n"));
    engine.LoadDictionaries(dir.path(), {.ThirdToneSandhi = false});
    EXPECT_EQ(Run("美天"), "mei3tian1");
    request.ThirdTone = true;
    EXPECT_EQ(Run("美天"), "mei3tian1"); // the list is still empty
    engine.LoadSandhiWordsIfEmpty(dir.path());
    EXPECT_EQ(Run("美天"), "mei2tian1");
}

TEST_P(Sandhi, WordListIsSearchedByWholeCharacters) {
    // 美好小 holds the bytes C3 C0 BA C3 D0 A1; 篮眯 is C0 BA C3 D0, found there only across
    // character boundaries.
    engine.MutableStores().SandhiWords = G("美好小\n");
    request.ThirdTone = true;
    EXPECT_FALSE(engine.SandhiListed(G("篮眯")));
    EXPECT_TRUE(engine.SandhiListed(G("美好")));
    std::string reading = "lan3";
    EXPECT_FALSE(engine.ThirdToneSandhi(request.ThirdTone, G("篮眯"), reading));
    EXPECT_EQ(reading, "lan3");
    EXPECT_EQ(Run("美好"), "mei2hao3");
}

TEST_P(Sandhi, ThirdToneOnPhraseReadings) {
    engine.MutableStores().SandhiWords = G("美好\n");
    engine.MutableStores().PhraseMap = {{G("美"), G("\nmei3 美好")}};
    request.ThirdTone = true;
    EXPECT_EQ(Run("美好"), "mei2hao3");
}

TEST_P(Sandhi, ReduplicatedSecondCharacterSharesTheWindow) {
    engine.MutableStores().SandhiWords = G("好好\n");
    request.ThirdTone = true;
    // With the reading written after the doubled phrase, the second 好 takes the window of the
    // first (好好, listed).
    engine.MutableStores().PhraseMap = {{G("好"), G("\nhao3 好好hao3")}};
    EXPECT_EQ(Run("好好"), "hao2hao2");
    // Without it, the second 好 is looked up on its own: its window is empty at the end.
    engine.MutableStores().PhraseMap = {{G("好"), G("\nhao3 好好")}};
    EXPECT_EQ(Run("好好"), "hao2hao3");
}

TEST_P(Sandhi, ThirdToneSandhiDirectly) {
    engine.MutableStores().SandhiWords = G("美好\n");
    struct Case {
        bool on;
        const char* window;
        const char* reading;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {true, "美好", "mei3", "mei2"}, {true, "好美", "hao3", "hao3"},
        {true, "美", "mei3", "mei3"},   {false, "美好", "mei3", "mei3"},
        {true, "美好", "mei4", "mei4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + (c.on ? " on" : " off"));
        request.ThirdTone = c.on;
        std::string reading = c.reading;
        engine.ThirdToneSandhi(request.ThirdTone, G(c.window), reading);
        EXPECT_EQ(reading, c.expected);
    }
}

TEST_P(Sandhi, WordListFromTheDataFolder) {
    TempDir dir;
    dir.WriteScrambled("dat/e3.dat", G("美mei3\n天tian1\n"));
    dir.Write("dat/shangshengbiandiao.txt", G("美天\r\n"));
    request.ThirdTone = true;
    engine.LoadDictionaries(dir.path(), {.ThirdToneSandhi = true});
    EXPECT_EQ(Run("美天"), "mei2tian1");
    // The settings turned the switch off: so is the request's.
    engine.LoadDictionaries(dir.path(), {.ThirdToneSandhi = false});
    request.ThirdTone = false;
    EXPECT_EQ(Run("美天"), "mei3tian1");
}

// ---------------------------------------------------------------------------------------------
// Third tone over whole stretches: words from the word lists (or the spaces of segmented
// text), monosyllables joined to their neighbours, the rule applied from the inner groups out.

namespace {

class ThirdTone : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        dir.Write("dat/分词2.txt", WordFile({"展览", "老虎", "喜欢", "雨伞", "领导", "讲话", "美好",
                                             "你好", "洗脸"}));
        dir.Write("dat/分词3.txt", WordFile({"展览馆", "小老虎"}));
        dir.Write("dat/分词4.txt", WordFile({"美好美好"}));
        dir.Write("dat/分词5.txt", WordFile({"五五五五五"}));
        engine.SetDataFiles(lumeqa::test::SystemFiles());
        engine.LoadDictionaries(dir.path(), {});
        engine.SetLiteralSearches(GetParam());
        engine.MutableStores().ReadingTable =
            G("我wo3\n很hen3\n好hao3\n想xiang3\n展zhan3\n览lan3\n馆guan3\n小xiao3\n老lao3\n"
              "虎hu3\n喜xi3\n欢huan1\n雨yu3\n伞san3\n美mei3\n买mai3\n你ni3\n领ling3\n导dao3\n"
              "讲jiang3\n话hua4\n洗xi3\n脸lian3\n天tian1\n的de5\n一yi1\n");
        engine.MutableStores().SandhiWords = G("美好\n");
        request.ThirdTone = true;
    }

    std::string Run(const char* text, uint32_t options = OptToneDigits) {
        request.Options = options;
        last = engine.Convert(request, G(text));
        return U(last.Text);
    }

    TempDir dir;
    Engine engine;
    ConversionRequest request = test::PassRequest(0);
    ConversionResult last; // of the last Run
};

INSTANTIATE_TEST_SUITE_P(Searches, ThirdTone, ::testing::Values(false, true),
                         lumeqa::test::SearchModeName);

struct TextCase {
    const char* text;
    const char* expected;
};

} // namespace

TEST_P(ThirdTone, GroupsOfTheStretch) {
    const std::vector<TextCase> cases = {
        // Two monosyllables make a foot.
        {"很好", "hen2hao3"},
        {"我想", "wo2xiang3"},
        // One left over at the left joins the foot after it.
        {"我很好", "wo3hen2hao3"},
        // Three-syllable words: 2+1 and 1+2.
        {"展览馆", "zhan2lan2guan3"},
        {"小老虎", "xiao3lao2hu3"},
        // A lone monosyllable joins the word after it.
        {"我喜欢", "wo2xi3huan1"},
        {"你洗脸", "ni3xi2lian3"},
        // Between feet, right to left.
        {"领导讲话", "ling2dao2jiang3hua4"},
        {"我买雨伞", "wo2mai3yu2san3"},
        // A monosyllable at the end joins the word before it.
        {"雨伞好", "yu2san2hao3"},
        // Other tones between break the run.
        {"我的伞", "wo3de5san3"},
        {"好天好", "hao3tian1hao3"},
        // Punctuation, ASCII and characters without a reading are pauses.
        {"好，好", "hao3，hao3"},
        {"好 好", "hao3 hao3"},
        {"好a好", "hao3ahao3"},
        // A listed word keeps its result, and the rule goes on around it.
        {"美好", "mei2hao3"},
        {"美好你", "mei2hao2ni3"},
        {"美天", "mei3tian1"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Run(c.text), c.expected);
    }
}

TEST_P(ThirdTone, RenderedLikeAnyReading) {
    EXPECT_EQ(Run("我很好", OptToneMarks | OptAddSpaces), "wǒ hén hǎo ");
    EXPECT_EQ(Run("展览馆", OptToneMarks | LayoutHanziLeft), "展(zhán)览(lán)馆(guǎn)");
    // The same character changed and unchanged in one pass.
    EXPECT_EQ(Run("好好天好", OptToneDigits), "hao2hao3tian1hao3");
}

TEST_P(ThirdTone, SegmentedTextGivesTheWords) {
    EXPECT_EQ(Run("展览 馆", OptToneDigits | OptSegment), "zhan2lan2 guan3");
    EXPECT_EQ(Run("小 老虎", OptToneDigits | OptSegment), "xiao3 lao2hu3");
    EXPECT_EQ(Run("我 很 好", OptToneDigits | OptSegment), "wo3 hen2 hao3");
    EXPECT_EQ(Run("我很 好", OptToneDigits | OptSegment), "wo2hen2 hao3");
}

TEST_P(ThirdTone, OffLeavesTheTones) {
    request.ThirdTone = false;
    EXPECT_EQ(Run("我很好展览馆"), "wo3hen3hao3zhan3lan3guan3");
}

TEST_P(ThirdTone, WithoutWordListsEveryCharacterIsAWord) {
    Engine bare;
    bare.SetLiteralSearches(GetParam());
    bare.MutableStores().ReadingTable = G("展zhan3\n览lan3\n馆guan3\n");
    ConversionRequest thirdTone = test::PassRequest(OptToneDigits);
    thirdTone.ThirdTone = true;
    EXPECT_EQ(bare.Convert(thirdTone, G("展览馆")).Text, "zhan3lan2guan3");
}

TEST_P(ThirdTone, PolyphonesFoundAsWithoutTheRule) {
    engine.MutableStores().PhraseMap = {{G("好"), G("\nhao3 很好")}};
    Run("我很好好");
    const std::string on = U(last.PolyphonesFound);
    request.ThirdTone = false;
    Run("我很好好");
    EXPECT_EQ(on, U(last.PolyphonesFound));
    EXPECT_EQ(on, "好好");
}
