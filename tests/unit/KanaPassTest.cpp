#include "Engine.h"
#include "Options.h"
#include "PassRequest.h"
#include "Services.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace lumeqa;
using lumeqa::test::G;
using lumeqa::test::U;

namespace {

// A reverse conversion with fixed answers (UTF-8 here); runs it does not know have no
// candidates, and the runs in `failing` make the call fail.
class FakeReverseConversion : public ReverseConversion {
  public:
    std::map<std::string, std::vector<std::string>> answers;
    std::set<std::string> failing;
    std::vector<std::string> asked;

    std::string Description() const override { return "fake (IME Standard)"; }
    bool Candidates(const std::string& run, std::vector<std::string>& candidates) override {
        candidates.clear();
        asked.push_back(U(run));
        if (failing.count(U(run)))
            return false;
        auto it = answers.find(U(run));
        if (it != answers.end())
            for (const std::string& c : it->second)
                candidates.push_back(G(c));
        return true;
    }
};

struct KanaCase {
    const char* input;
    uint32_t options;
    const char* expected;
};

class KanaPass : public ::testing::Test {
  protected:
    void SetUp() override {
        // Single kana first: a unit is found by its first occurrence anywhere in the table.
        engine.MutableStores().KanaTable = G("あ a\nか ka\nき ki\nじ ji\nた ta\nべ be\nる ru\n"
                                             "ね ne\nこ ko\nは ha\nよ yo\nう u\nと to\n"
                                             "ん n\nし shi\nきゃ\tkya\r\nしょ sho extra\n");
        service.answers = {
            {"食べる", {"たべる", "しょくべる"}},
            {"漢字", {"かんじ", "かんし", "かんじ", "かんち"}},
            {"東京", {"とうきょう"}},
            {"東京タワー", {"とうきょうたわー", "ひがしきょうたわー"}},
            {"猫は", {"ねこは"}},
            {"葉", {"は", "よう"}},
            {"字", {"字", "じ"}},
            {"。", {"。"}},
            {"勝った", {"かった"}},
        };
        engine.SetReverseConversion(&service);
    }

    std::string Convert(const std::string& utf8, uint32_t options) {
        request.Options = options;
        return U(engine.Convert(request, G(utf8)).Text);
    }

    void Expect(std::initializer_list<KanaCase> cases) {
        for (const KanaCase& c : cases)
            EXPECT_EQ(Convert(c.input, c.options), c.expected)
                << c.input << " options " << std::hex << c.options;
    }

    FakeReverseConversion service;
    Engine engine;
    ConversionRequest request = test::PassRequest(0, ConversionRequest::Pass::Kana);
};

TEST_F(KanaPass, ReadingsOnly) {
    Expect({
        {"食べる", 0, "たべる\r\n"},
        {"食べる", OptAddSpaces, "た べる\r\n"},
        {"漢字。", 0, "かんじ。\r\n"},
        {"漢字。", OptAddSpaces, "かんじ 。\r\n"},
        {"東京A", OptAddSpaces, "とうきょう A\r\n"},
        {"A東京", OptAddSpaces, "A とうきょう\r\n"},
        {"東京タワー", OptAddSpaces, "とうきょう タワー\r\n"},
        // A line of kana is copied.
        {"ひらがなカタカナー", OptAddSpaces, "ひらがなカタカナー\r\n"},
        // The best candidate is the run itself: no reading.
        {"字", 0, "字\r\n"},
        // Runs without candidates stand for their own reading.
        {"未知", 0, "未知\r\n"},
    });
}

TEST_F(KanaPass, AllReadingsUntilOneRepeats) {
    Expect({
        {"食べる", OptToneMarks, "た|しょくべる\r\n"},
        // かんじ comes again: the list stops there and never reaches かんち.
        {"漢字", OptToneMarks, "かんじ|かんし\r\n"},
        {"東京", OptToneMarks, "とうきょう\r\n"},
        {"漢字", OptToneMarks | LayoutHanziLeft, "漢字(かんじ|かんし)\r\n"},
    });
}

TEST_F(KanaPass, AsksForTheWholeRunWithItsKana) {
    Convert("漢字。東京", 0);
    EXPECT_EQ(service.asked, (std::vector<std::string>{"漢字", "東京"}));
    service.asked.clear();
    // Punctuation right after kana, or at the start, is no part of the run that follows.
    Convert("食べる。東京", 0);
    EXPECT_EQ(service.asked, (std::vector<std::string>{"食べる", "東京"}));
    service.asked.clear();
    Convert("。漢字", 0);
    EXPECT_EQ(service.asked, (std::vector<std::string>{"漢字"}));
    service.asked.clear();
    Convert("かな", 0);
    EXPECT_TRUE(service.asked.empty());
}

TEST_F(KanaPass, SideBySide) {
    request.MarkFront = "[";
    request.MarkEnd = "]";
    Expect({
        {"食べる", LayoutHanziLeft, "[食(た)]べる\r\n"},
        {"食べる", LayoutPinyinLeft, "[た(食)]べる\r\n"},
        {"食べる。", LayoutHanziLeft | OptAddSpaces, "[食(た)] べる 。\r\n"},
        // Punctuation after kana stays out of the next reading.
        {"食べる。東京", LayoutHanziLeft, "[食(た)]べる。[東京(とうきょう)]\r\n"},
        {"。。東京", LayoutHanziLeft, "。。[東京(とうきょう)]\r\n"},
        {"字A", LayoutHanziLeft, "字A\r\n"},
    });
}

TEST_F(KanaPass, TwoLineLayouts) {
    Expect({
        {"食べる", LayoutPinyinAbove, "たべる\r\n食べる\r\n"},
        {"食べる", LayoutHanziAbove, "食べる\r\nたべる\r\n"},
        // The text is padded to the byte length of its reading.
        {"漢字。", LayoutHanziAbove | OptAddSpaces, "漢字   。 \r\nかんじ 。\r\n"},
        {"漢字。", LayoutPinyinAbove | OptAddSpaces, "かんじ 。 \r\n漢字   。\r\n"},
        // A run without a reading is written on both lines.
        {"未知", LayoutPinyinAbove, "未知\r\n未知\r\n"},
    });
}

TEST_F(KanaPass, LinesAreConvertedOneByOne) {
    Expect({
        {"漢字\n\n食べる\r\n", 0, "かんじ\r\nたべる\r\n"},
        {"漢字   \r\n \n東京", 0, "かんじ\r\nとうきょう\r\n"},
        {"\n\n", 0, ""},
        {"", 0, ""},
        {"漢字\n東京", LayoutPinyinAbove, "かんじ\r\n漢字\r\nとうきょう\r\n東京\r\n"},
    });
}

TEST_F(KanaPass, FailedConversionCountsAsNoCandidates) {
    service.failing = {"漢字", "食べる"};
    Expect({
        {"漢字。食べる", OptAddSpaces, "漢字 。 食 べる\r\n"},
        {"漢字。食べる", LayoutHanziLeft, "漢字。食べる\r\n"},
    });
}

TEST_F(KanaPass, WithoutAServiceTheTextIsCopied) {
    engine.SetReverseConversion(nullptr);
    EXPECT_EQ(Convert("食べる。漢字", OptAddSpaces), "食 べる 。 漢字\r\n");
    EXPECT_EQ(Convert("漢字。食べる", OptAddSpaces), "漢字 。 食 べる\r\n");
}

TEST_F(KanaPass, Romaji) {
    const uint32_t R = OptHanziOnly;
    Expect({
        {"食べる", R, "taberu\r\nたべる\r\n"},
        // ん joins the kana before it; the pair takes four columns.
        {"漢字", R, "kan ji\r\nかんじ\r\n"},
        // っ doubles the first letter of the next kana.
        {"勝った", R, "katta\r\nかった\r\n"},
        // A pair the table has, at the end of the line.
        {"きゃ", R, "kya\r\nきゃ\r\n"},
        // The value ends at its first space.
        {"しょ", R, "sho\r\nしょ\r\n"},
        // The particle は is "wa"; the kana line keeps は.
        {"猫は", R, "nekowa\r\nねこは\r\n"},
        // A kanji whose only reading is は, in the readings-only layout.
        {"葉", R, "wa\r\nは\r\n"},
        {"葉", R | OptToneMarks, "ha|you\r\nは|よう\r\n"},
        // A kana the table lacks has no romaji; the columns are filled.
        {"あゐあ", R, "a   a\r\nあゐあ\r\n"},
        {"あ　あ", R, "a  a\r\nあ あ\r\n"},
        {"漢字", R | OptAddSpaces, "kan  ji\r\nかん じ\r\n"},
    });
}

TEST_F(KanaPass, RomajiCase) {
    const uint32_t R = OptHanziOnly;
    Expect({
        {"食べる", R | OptCapitalize, "TaBeRu\r\nたべる\r\n"},
        {"食べる", R | OptUpperCase, "TABERU\r\nたべる\r\n"},
        // Each unit takes the case as a whole.
        {"漢字", R | OptUpperCase, "KAN JI\r\nかんじ\r\n"},
        {"漢字", R | OptCapitalize, "Kan Ji\r\nかんじ\r\n"},
        {"勝った", R | OptCapitalize, "Katta\r\nかった\r\n"},
        {"勝った", R | OptUpperCase, "KATTA\r\nかった\r\n"},
        {"猫は", R | OptCapitalize, "NeKoWa\r\nねこは\r\n"},
        {"猫は", R | OptUpperCase, "NEKOWA\r\nねこは\r\n"},
    });
}

TEST_F(KanaPass, RomajiKeepsSpacesOutOfUnits) {
    // The space after a segment is no kana: it neither follows っ nor joins a pair.
    const std::string out = Convert("あっ", OptHanziOnly | OptAddSpaces);
    EXPECT_EQ(out, "a\r\nあ っ\r\n");
}

TEST_F(KanaPass, RomajiInTheOtherLayouts) {
    const uint32_t R = OptHanziOnly;
    Expect({
        {"漢字", R | LayoutPinyinAbove, "kan ji\r\nかんじ\r\n漢字\r\n"},
        {"漢字", R | LayoutHanziAbove, "漢字  \r\nkan ji\r\nかんじ\r\n"},
        {"食べる", R | LayoutHanziLeft, "食(ta)べ(be)る(ru)\r\n"},
        {"食べる", R | LayoutPinyinLeft, "ta(食)べ(be)る(ru)\r\n"},
        {"猫は", R | LayoutHanziLeft, "猫(neko)は(wa)\r\n"},
        {"漢字", R | OptToneMarks | LayoutHanziLeft, "漢字(kan ji|kan shi)\r\n"},
        {"かった", R | LayoutHanziLeft, "か(ka)った(ta)\r\n"},
    });
}

} // namespace
