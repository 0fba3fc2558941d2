#include "Engine.h"
#include "MecabReverseConversion.h"
#include "Options.h"
#include "PassRequest.h"
#include "TestSupport.h"
#include "TextCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumeqa;
using lumeqa::platform::MecabReverseConversion;
using lumeqa::test::G;
using lumeqa::test::U;

namespace {

class KanaMecab : public ::testing::Test {
  protected:
    void SetUp() override {
        service = MecabReverseConversion::Open();
        ASSERT_NE(service, nullptr) << "MeCab with the UTF-8 IPADIC dictionary is not installed";
        engine.SetReverseConversion(service.get());
    }

    std::string Convert(const std::string& utf8, uint32_t options) {
        return U(engine.Convert(test::PassRequest(options, ConversionRequest::Pass::Kana), G(utf8))
                     .Text);
    }

    std::unique_ptr<MecabReverseConversion> service;
    Engine engine;
};

TEST_F(KanaMecab, DescriptionNamesTheDefaultInputMethod) {
    EXPECT_NE(service->Description().find("IME Standard"), std::string::npos);
}

TEST_F(KanaMecab, VerbGivesTheStemReadingAndItsKana) {
    EXPECT_EQ(Convert("食べる", LayoutHanziLeft), "食(た)べる\r\n");
    EXPECT_EQ(Convert("食べる", OptAddSpaces), "た べる\r\n");
}

TEST_F(KanaMecab, KanjiBeforePunctuation) {
    EXPECT_EQ(Convert("漢字。", LayoutHanziLeft | OptAddSpaces), "漢字(かんじ) 。\r\n");
}

TEST_F(KanaMecab, CandidatesAreDistinctHiragana) {
    std::vector<std::string> candidates;
    ASSERT_TRUE(service->Candidates(G("東京タワー"), candidates));
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(U(candidates[0]), "とうきょうたわー");
    for (size_t i = 0; i < candidates.size(); ++i)
        for (size_t k = i + 1; k < candidates.size(); ++k)
            EXPECT_NE(candidates[i], candidates[k]);
    // More than one analysis of a polysemous run.
    ASSERT_TRUE(service->Candidates(G("日本語"), candidates));
    EXPECT_GT(candidates.size(), 1u);
    EXPECT_EQ(U(candidates[0]), "にほんご");
}

TEST_F(KanaMecab, AllReadingsOfARun) {
    const std::string out = Convert("漢字", OptToneMarks);
    EXPECT_EQ(out.rfind("かんじ|", 0), 0u) << out;
}

TEST_F(KanaMecab, TextWithoutReadingsIsItsOwnCandidate) {
    std::vector<std::string> candidates;
    ASSERT_TRUE(service->Candidates("ABC", candidates));
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0], "ABC");
    ASSERT_TRUE(service->Candidates("", candidates));
    EXPECT_TRUE(candidates.empty());
}

TEST(KanaMecabAbsent, MissingLibraryOrDictionaryGivesNoService) {
    EXPECT_EQ(MecabReverseConversion::Open("libmecab-that-is-not-there.so"), nullptr);
    test::TempDir empty;
    EXPECT_EQ(MecabReverseConversion::Open(MecabReverseConversion::DefaultLibrary, empty.path()),
              nullptr);
}

TEST(KanaMecabText, KatakanaBecomesHiragana) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"タワー", "たわー"},
        {"ァン", "ぁん"},
        // No hiragana in the engine's two-byte range: kept.
        {"ヴヵヶ", "ヴヵヶ"},
        {"abc漢字・", "abc漢字・"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::KatakanaToHiragana(c.in), c.out) << c.in;
}

} // namespace
