// Tone sandhi: the third-tone rule with its word list and the rule for 一, 七, 八 and 不, alone
// and inside the conversion pass (on the lookup indexes and on the literal searches).
#include "Engine.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumeqa;
using lumeqa::test::G;
using lumeqa::test::TempDir;
using lumeqa::test::U;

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
                              "眯mi3\n";

class Sandhi : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        engine.SetLiteralSearches(GetParam());
        engine.MutableStores().ReadingTable = G(kReadings);
        engine.ThirdToneOn = false;
        engine.YiQiBaBuOn = false;
    }

    std::string Run(const char* text, uint32_t options = OptToneDigits) {
        std::string input = G(text);
        std::string result;
        engine.ConvertText(input, options, result);
        return U(result);
    }

    Engine engine;
};

INSTANTIATE_TEST_SUITE_P(Searches, Sandhi, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? "Literal" : "Indexed";
                         });

} // namespace

// ---------------------------------------------------------------------------------------------
// 一七八不

TEST_P(Sandhi, YiQiBaBuReadings) {
    struct Case {
        const char* text;
        const char* on;  // switch on
        const char* off; // switch off
    };
    const std::vector<Case> cases = {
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine.YiQiBaBuOn = true;
        EXPECT_EQ(Run(c.text), c.on);
        engine.YiQiBaBuOn = false;
        EXPECT_EQ(Run(c.text), c.off);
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
        engine.YiQiBaBuOn = on;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (on ? " (on)" : " (off)"));
            EXPECT_EQ(Run(c.text), c.expected);
        }
    }
}

TEST_P(Sandhi, YiQiBaBuReadingIsRenderedLikeAnyOther) {
    engine.YiQiBaBuOn = true;
    EXPECT_EQ(Run("一是", OptToneMarks), "yíshì");
    EXPECT_EQ(Run("一是", OptCapitalize), "YiShi");
    EXPECT_EQ(Run("不是", OptToneMarks | LayoutHanziLeft), "不(bú)是(shì)");
}

TEST_P(Sandhi, NextReadingIsTrimmed) {
    engine.YiQiBaBuOn = true;
    engine.MutableStores().ReadingTable = G("一yi0\r\n是shi4\r\n天 tian1 \n");
    EXPECT_EQ(Run("一是"), "yi2shi4");
    EXPECT_EQ(Run("一天"), "yi4tian1");
}

TEST_P(Sandhi, PhraseMatchComesFirst) {
    engine.YiQiBaBuOn = true;
    engine.MutableStores().PhraseMap = {{G("一"), G("\nyi1 一是 统一")}};
    EXPECT_EQ(Run("一是"), "yi1shi4");
    // Lines, but no phrase around this 一: the rule applies.
    EXPECT_EQ(Run("一个"), "yi2ge4");
}

TEST_P(Sandhi, YiQiBaBuLooksAtTheDefaultReadingOfTheNextCharacter) {
    engine.YiQiBaBuOn = true;
    // 个 reads ge5 in the phrase 一个, but the rule looks at its first line, ge4.
    engine.MutableStores().PhraseMap = {{G("个"), G("\nge5 一个")}};
    EXPECT_EQ(Run("一个"), "yi2ge5");
}

TEST_P(Sandhi, YiQiBaBuReadingDirectly) {
    engine.YiQiBaBuOn = true;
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
        bool applies = engine.YiQiBaBuReading(text.substr(c.pos, 4), reading, text,
                                              static_cast<long>(c.pos) - 2);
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
    engine.ThirdToneOn = true;
    EXPECT_EQ(Run("美好"), "mei2hao3");
    EXPECT_EQ(Run("美好", OptToneMarks | OptCapitalize), "MéiHǎo");
    // 好 looks up its own window, 好美, which is not listed.
    EXPECT_EQ(Run("美好美"), "mei2hao3mei3");
    // Not a listed word.
    EXPECT_EQ(Run("好美"), "hao3mei3");
    // The window must be two characters.
    EXPECT_EQ(Run("美"), "mei3");
    EXPECT_EQ(Run("美 好"), "mei3 hao3");

    engine.ThirdToneOn = false;
    EXPECT_EQ(Run("美好"), "mei3hao3");
    EXPECT_EQ(Run("美好", OptToneMarks | OptCapitalize), "MěiHǎo");
}

TEST_P(Sandhi, ThirdToneDependsOnTheWindowOnly) {
    engine.MutableStores().SandhiWords = G("美好\n");
    engine.ThirdToneOn = true;
    // The same character with and without its listed neighbour, in one pass and in turn.
    EXPECT_EQ(Run("美a美好美"), "mei3amei2hao3mei3");
    EXPECT_EQ(Run("美"), "mei3");
    EXPECT_EQ(Run("美好"), "mei2hao3");
}

TEST_P(Sandhi, WordListReadWhenTheSwitchIsTurnedOn) {
    TempDir dir;
    dir.WriteScrambled("dat/e3.dat", G("美mei3\n好hao3\n"));
    dir.Write("dat/shangshengbiandiao.txt", G("美好\n"));
    engine.LoadDictionaries(dir.path(), {.ThirdToneSandhi = false});
    EXPECT_EQ(Run("美好"), "mei3hao3");
    engine.ThirdToneOn = true;
    EXPECT_EQ(Run("美好"), "mei3hao3"); // the list is still empty
    engine.LoadSandhiWordsIfEmpty(dir.path());
    EXPECT_EQ(Run("美好"), "mei2hao3");
}

TEST_P(Sandhi, WordListIsSearchedByWholeCharacters) {
    // 美好小 holds the bytes C3 C0 BA C3 D0 A1; 篮眯 is C0 BA C3 D0, found there only across
    // character boundaries.
    engine.MutableStores().SandhiWords = G("美好小\n");
    engine.ThirdToneOn = true;
    EXPECT_EQ(Run("篮眯"), "lan3mi3");
    EXPECT_EQ(Run("美好"), "mei2hao3");
}

TEST_P(Sandhi, ThirdToneOnPhraseReadings) {
    engine.MutableStores().SandhiWords = G("美好\n");
    engine.MutableStores().PhraseMap = {{G("美"), G("\nmei3 美好")}};
    engine.ThirdToneOn = true;
    EXPECT_EQ(Run("美好"), "mei2hao3");
}

TEST_P(Sandhi, ReduplicatedSecondCharacterSharesTheWindow) {
    engine.MutableStores().SandhiWords = G("好好\n");
    engine.ThirdToneOn = true;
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
        engine.ThirdToneOn = c.on;
        std::string reading = c.reading;
        engine.ThirdToneSandhi(G(c.window), reading);
        EXPECT_EQ(reading, c.expected);
    }
}

TEST_P(Sandhi, WordListFromTheDataFolder) {
    TempDir dir;
    dir.WriteScrambled("dat/e3.dat", G("美mei3\n好hao3\n"));
    dir.Write("dat/shangshengbiandiao.txt", G("美好\r\n"));
    engine.LoadDictionaries(dir.path(), {.ThirdToneSandhi = true});
    EXPECT_EQ(Run("美好"), "mei2hao3");
    engine.LoadDictionaries(dir.path(), {.ThirdToneSandhi = false});
    EXPECT_EQ(Run("美好"), "mei3hao3");
}
