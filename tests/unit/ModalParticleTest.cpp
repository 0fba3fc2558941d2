// Modal particles at the end of a clause: a listed particle takes its light reading there, on the
// lookup indexes and on the literal searches, with the list loaded from the data folder.
#include "Engine.h"
#include "Options.h"
#include "SearchModes.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using namespace lumeqa;
using lumeqa::test::G;
using lumeqa::test::TempDir;
using lumeqa::test::U;

namespace {

// The particles' defaults are full tones, so that the light reading can only come from the
// list. 呼啦 is a phrase that reads 啦 la1.
const char* const kReadings = "好hao3\n"
                              "是shi4\n"
                              "快kuai4\n"
                              "来lai2\n"
                              "呼hu1\n"
                              "啦la1\n"
                              "啦la5\n"
                              "哟yao1\n"
                              "哟yo5\n"
                              "哇wa1\n"
                              "哇wa5\n";
const char* const kPhrases = ".啦\nla1 呼啦\n";
const char* const kList = "啦la5\n哟yo5\n哇wa5\n";

class ModalParticles : public ::testing::TestWithParam<bool> {
  protected:
    void Load(bool withList) {
        dir.WriteScrambled("dat/e3.dat", G(kReadings));
        dir.WriteScrambled("dat/e2.dat", G(kPhrases));
        if (withList)
            dir.Write("dat/yuqici.txt", G(kList));
        engine.SetDataFiles(lumeqa::test::SystemFiles());
        engine.LoadDictionaries(dir.path(), {});
        engine.SetLiteralSearches(GetParam());
    }

    std::string Run(const char* text, uint32_t options = OptToneDigits) {
        return lumeqa::test::ConvertUtf8(engine, text, options, request);
    }

    TempDir dir;
    Engine engine;
    ConversionRequest request = test::PassRequest(0);
};

INSTANTIATE_TEST_SUITE_P(Searches, ModalParticles, ::testing::Values(false, true),
                         lumeqa::test::SearchModeName);

struct Case {
    const char* text;
    const char* withList;
    const char* withoutList;
};

const std::vector<Case> kCases = {
    // The end of the text, of a sentence or of a clause.
    {"好啦", "hao3la5", "hao3la1"},
    {"好啦，是", "hao3la5，shi4", "hao3la1，shi4"},
    {"好啦。", "hao3la5。", "hao3la1。"},
    {"好啦！", "hao3la5！", "hao3la1！"},
    {"好啦？", "hao3la5？", "hao3la1？"},
    {"好啦!", "hao3la5!", "hao3la1!"},
    {"快来哟！", "kuai4lai2yo5！", "kuai4lai2yao1！"},
    {"好啦\n是", "hao3la5\nshi4", "hao3la1\nshi4"},
    {"好啦\r\n", "hao3la5\r\n", "hao3la1\r\n"},
    // In the middle of a sentence, before a letter or a space: the default.
    {"好啦是", "hao3la1shi4", "hao3la1shi4"},
    {"好啦a", "hao3la1a", "hao3la1a"},
    {"好啦 ", "hao3la1 ", "hao3la1 "},
    // After nothing with a reading: an interjection keeps its own.
    {"哇！", "wa1！", "wa1！"},
    {"，哇！", "，wa1！", "，wa1！"},
    {"a哇", "awa1", "awa1"},
    // After a character no table reads (the second one from what the pass learnt of the first)
    // and after a four-byte character.
    {"嗯啦！", "嗯la1！", "嗯la1！"},
    {"嗯嗯啦！", "嗯嗯la1！", "嗯嗯la1！"},
    {"𠀀啦！", "𠀀la1！", "𠀀la1！"},
    // A phrase decides first.
    {"呼啦！", "hu1la1！", "hu1la1！"},
    // The same character twice, in both orders (the pass keeps what it learnt of each).
    {"好啦好啦。", "hao3la1hao3la5。", "hao3la1hao3la1。"},
    {"好啦。好啦是", "hao3la5。hao3la1shi4", "hao3la1。hao3la1shi4"},
};

} // namespace

TEST_P(ModalParticles, LightAtTheEndOfAClause) {
    Load(true);
    // With the third-tone switch on every character takes the pass's long way.
    for (bool thirdTone : {false, true}) {
        request.ThirdTone = thirdTone;
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.text) + (thirdTone ? " (third tone on)" : ""));
            EXPECT_EQ(Run(c.text), c.withList);
        }
    }
}

TEST_P(ModalParticles, WithoutTheListNothingChanges) {
    Load(false);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Run(c.text), c.withoutList);
    }
}

TEST_P(ModalParticles, ListRemovedBeforeAReload) {
    Load(true);
    EXPECT_EQ(Run("好啦！"), "hao3la5！");
    std::filesystem::remove(dir.path() + "/dat/yuqici.txt");
    engine.LoadDictionaries(dir.path(), {});
    EXPECT_EQ(Run("好啦！"), "hao3la1！");
}

// In segmented text a space stands between the words: the particle looks across it, before and
// after. Without segmentation a space is a pause.
TEST_P(ModalParticles, AcrossTheSpacesOfSegmentedText) {
    Load(true);
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"好 啦 ！", "hao3 la5 ！"},   {"好 啦", "hao3 la5"},    {"快来 哟 。", "kuai4lai2 yo5 。"},
        {"好 啦 是", "hao3 la1 shi4"}, {"哇 ！", "wa1 ！"},      {"a 哇 ！", "a wa1 ！"},
        {"嗯 啦 ！", "嗯 la1 ！"},     {"呼啦 ！", "hu1la1 ！"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Run(text, OptToneDigits | OptSegment), expected);
    }
    EXPECT_EQ(Run("好 啦！"), "hao3 la1！");
}
