#include "Engine.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

using namespace lumeqa;
using lumeqa::test::G;
using lumeqa::test::U;
using lumeqa::test::WordFile;

namespace {

// An engine whose data folder holds the four word lists.
class Segmentation : public ::testing::Test {
  protected:
    void SetUp() override {
        dir.Write("dat/分词2.txt", WordFile({"中国", "人民", "北京", "大学", "生命", "我们"}));
        dir.Write("dat/分词3.txt", WordFile({"大学生", "研究生"}));
        dir.Write("dat/分词4.txt",
                  WordFile({"中国人民", "研究生命", "我们中国", "北京烤鸭", "中华民族"}));
        dir.Write("dat/分词5.txt", WordFile({"马克思主义"}));
        engine.SetDataFiles(lumeqa::test::SystemFiles());
        engine.LoadDictionaries(dir.path(), {});
    }

    std::string Segment(const std::string& utf8) {
        std::string out;
        EXPECT_TRUE(engine.SegmentText(G(utf8), out));
        return U(out);
    }

    test::TempDir dir;
    Engine engine;
};

struct SegmentCase {
    const char* input;
    const char* expected;
};

TEST_F(Segmentation, FollowsTheScannerAndBackwardMatchingRules) {
    const SegmentCase cases[] = {
        {"中", "中"},
        {"中国", "中国"},
        // AB CD both listed and ABCD listed too: two words.
        {"中国人民", "中国 人民"},
        // The first three characters listed: they and the last one, although the last two and
        // all four are listed as well.
        {"研究生命", "研究生 命"},
        // Backward matching: the three-character word at the end is taken first.
        {"北京大学生", "北京 大学生"},
        {"马克思主义", "马克思主义"},
        {"我们马克思主义", "我们 马克思主义"},
        // Four listed characters whose first two are a word and last two not: one word.
        {"北京烤鸭", "北京烤鸭"},
        // The same when neither the first two nor the first three are words.
        {"中华民族", "中华民族"},
        {"北京烤", "北京 烤"},
        // Two two-character words win over the four-character word.
        {"我们中国", "我们 中国"},
        {"中国我", "中国 我"},
        {"好人", "好 人"},
        // ASCII text is copied unchanged; a letter after Chinese text gets a space.
        {"中国abc人民", "中国 abc人民"},
        {"abc中国", "abc中国"},
        {"中国2024年", "中国2024年"},
        {"x=1;中国", "x=1;中国"},
        // Chinese punctuation: spaced from the word before it, directly before the next.
        {"中国，人民", "中国 ，人民"},
        {"，中国", "，中国"},
        {"中国。人民。", "中国 。人民 。"},
        // ASCII separators.
        {"中国,人民", "中国,人民"},
        {"中国 人民", "中国 人民"},
        {"中国\t人民", "中国\t人民"},
        // Line breaks stay where they are.
        {"中国\r\n人民", "中国\r\n人民"},
        {"中国\n人民\n", "中国\n人民\n"},
        {"中国。\r\n人民", "中国 。\r\n人民"},
        // The full-width space inside a run is a character of it; after a separator it is one.
        {"中国　人民", "中国 　 人民"},
        {"。　中国", "。 　中国"},
        // A line break right after a hanzi leaves the separator flag as it was.
        {"中国\n　人民", "中国\n　 人民"},
        {"中国。\n　人民", "中国 。\n 　人民"},
        {"ab\n　人民", "ab\n 　人民"},
        {"", ""},
        {"hello world", "hello world"},
    };
    for (const SegmentCase& c : cases)
        EXPECT_EQ(Segment(c.input), c.expected) << c.input;
}

TEST_F(Segmentation, SegmentsRunsOfAnyLength) {
    // 150 characters: longer than a fixed 256-byte buffer would hold.
    std::string input, expected;
    for (int k = 0; k < 75; ++k) {
        input += "中国";
        expected += k ? " 中国" : "中国";
    }
    EXPECT_EQ(Segment(input + "，" + input), expected + " ，" + expected);
}

TEST_F(Segmentation, KeepsExtensionCharactersWhole) {
    // 癆 (B0 41) and 癇 (B0 42) have a second byte below 0x80; they stay characters, and are
    // not the characters 癮 (B0 61) and 癰 (B0 62), whose second bytes differ only in case.
    dir.Write("dat/分词2.txt", WordFile({"癮癰", "中国"}));
    Engine fresh;
    fresh.SetDataFiles(lumeqa::test::SystemFiles());
    fresh.LoadDictionaries(dir.path(), {});
    for (bool literal : {false, true}) {
        fresh.SetLiteralSearches(literal);
        std::string out;
        ASSERT_TRUE(fresh.SegmentText(G("癆癇中国癮癰a"), out));
        EXPECT_EQ(U(out), "癆 癇 中国 癮癰 a") << literal;
        EXPECT_FALSE(fresh.IsWord(G("癆癇"), 2));
        EXPECT_TRUE(fresh.IsWord(G("癮癰"), 2));
    }
}

TEST_F(Segmentation, TreatsFourByteCharactersAsSymbols) {
    // Characters outside GBK are copied whole and separate the runs around them.
    EXPECT_EQ(Segment("中国😀人民"), "中国 😀人民");
    EXPECT_EQ(Segment("中国𠀀人民"), "中国 𠀀人民");
    EXPECT_EQ(Segment("ab😀"), "ab 😀");
}

TEST_F(Segmentation, StopsAtALeadByteWithoutItsSecondByte) {
    std::string out;
    ASSERT_TRUE(engine.SegmentText(G("中国") + "\xB0", out));
    EXPECT_EQ(U(out), "中国");
}

TEST_F(Segmentation, SegmentRunCopiesAsciiRunsAndSplitsChineseOnes) {
    ASSERT_TRUE(engine.LoadWordLists());
    std::string out = "x";
    engine.SegmentRun(G("中国人民"), false, out);
    EXPECT_EQ(U(out), "x中国人民");
    out.clear();
    engine.SegmentRun(G("中国人民好"), true, out);
    EXPECT_EQ(U(out), "中国 人民 好");
}

TEST(SegmentationLists, MissingFileLeavesTheTextAndIsTriedAgain) {
    test::TempDir dir;
    dir.Write("dat/分词2.txt", WordFile({"中国"}));
    dir.Write("dat/分词3.txt", WordFile({}));
    dir.Write("dat/分词5.txt", WordFile({}));
    Engine engine;
    engine.SetDataFiles(lumeqa::test::SystemFiles());
    engine.LoadDictionaries(dir.path(), {});
    std::string out = "untouched";
    EXPECT_FALSE(engine.SegmentText(G("中国人"), out));
    EXPECT_EQ(out, "untouched");
    EXPECT_FALSE(engine.WordLists().Loaded());

    dir.Write("dat/分词4.txt", WordFile({}));
    EXPECT_TRUE(engine.SegmentText(G("中国人"), out));
    EXPECT_EQ(U(out), "中国 人");
}

TEST(SegmentationLists, AreLoadedOnceAndKept) {
    test::TempDir dir;
    dir.Write("dat/分词2.txt", WordFile({"中国"}));
    for (int n = 3; n <= 5; ++n)
        dir.Write("dat/分词" + std::to_string(n) + ".txt", "");
    Engine engine;
    engine.SetDataFiles(lumeqa::test::SystemFiles());
    engine.LoadDictionaries(dir.path(), {});
    std::string out;
    ASSERT_TRUE(engine.SegmentText(G("中国人"), out));
    EXPECT_EQ(U(out), "中国 人");

    // Neither a changed file nor a reload of the dictionaries replaces the lists.
    dir.Write("dat/分词2.txt", WordFile({"国人"}));
    engine.LoadDictionaries(dir.path(), {});
    std::filesystem::remove(dir.path() + "/dat/分词3.txt");
    ASSERT_TRUE(engine.SegmentText(G("中国人"), out));
    EXPECT_EQ(U(out), "中国 人");
}

TEST(SegmentationLists, ReadFixedRecordsSortedWithTheirPartialTailIgnored) {
    test::TempDir dir;
    // Unsorted, with a last record that lacks its line end.
    dir.Write("dat/分词2.txt", WordFile({"人民", "中国", "北京"}) + G("大学"));
    dir.Write("dat/分词3.txt", "");
    dir.Write("dat/分词4.txt", "");
    dir.Write("dat/分词5.txt", "");
    Engine engine;
    engine.SetDataFiles(lumeqa::test::SystemFiles());
    engine.LoadDictionaries(dir.path(), {});
    ASSERT_TRUE(engine.LoadWordLists());
    const WordList& list = engine.WordLists().List(2);
    ASSERT_EQ(list.Count(), 3u);
    for (size_t i = 0; i + 1 < list.Count(); ++i)
        EXPECT_LT(WordList::CompareWords(list.Record(i), list.Record(i + 1)), 0);
    // Each record begins with its word, terminated by NUL.
    EXPECT_EQ(list.Record(0)[4], '\0');
    for (bool literal : {false, true}) {
        engine.SetLiteralSearches(literal);
        EXPECT_TRUE(engine.IsWord(G("人民"), 2));
        EXPECT_TRUE(engine.IsWord(G("中国"), 2));
        EXPECT_TRUE(engine.IsWord(G("北京"), 2));
        EXPECT_FALSE(engine.IsWord(G("大学"), 2));
        EXPECT_FALSE(engine.IsWord(G("人民"), 3));
        EXPECT_FALSE(engine.IsWord(G("人"), 2));
    }
}

TEST(SegmentationLists, FoldTheCaseOfAsciiLetters) {
    test::TempDir dir;
    dir.Write("dat/分词2.txt", "ABcd\r\nxy" + G("中") + "\r\n");
    dir.Write("dat/分词3.txt", "");
    dir.Write("dat/分词4.txt", "");
    dir.Write("dat/分词5.txt", "");
    Engine engine;
    engine.SetDataFiles(lumeqa::test::SystemFiles());
    engine.LoadDictionaries(dir.path(), {});
    ASSERT_TRUE(engine.LoadWordLists());
    for (bool literal : {false, true}) {
        engine.SetLiteralSearches(literal);
        EXPECT_TRUE(engine.IsWord("abcd", 2));
        EXPECT_TRUE(engine.IsWord("ABCD", 2));
        EXPECT_TRUE(engine.IsWord("XY" + G("中"), 2));
        EXPECT_FALSE(engine.IsWord("abce", 2));
    }
}

} // namespace
