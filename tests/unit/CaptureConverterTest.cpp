// Converting captured text for the tip: the last options word, segmentation, the pass the
// switches choose, no marks, trailing white space removed, the window's conversions undisturbed
// and an empty reply when the conversion fails.
#include "CaptureConverter.h"
#include "Engine.h"
#include "Options.h"
#include "PassRequest.h"
#include "Services.h"
#include "TestSupport.h"
#include "TipReply.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace lumeqa;
using capture::CaptureConverter;
using lumeqa::test::G;
using lumeqa::test::U;
using lumeqa::test::WordFile;

namespace {

// A Japanese reverse conversion that knows one run, or fails with an exception.
class Reverse : public ReverseConversion {
  public:
    bool throws = false;
    std::string Description() const override { return "fake"; }
    bool Candidates(const std::string& run, std::vector<std::string>& candidates) override {
        if (throws)
            throw std::runtime_error("no converter");
        candidates.clear();
        if (U(run) == "日本")
            candidates.push_back(G("にほん"));
        return true;
    }
};

class CaptureConversion : public ::testing::Test {
  protected:
    void SetUp() override {
        dir.Write("dat/分词2.txt", WordFile({"中国", "人民"}));
        for (int n = 3; n <= 5; ++n)
            dir.Write("dat/分词" + std::to_string(n) + ".txt", "");
        engine.SetDataFiles(lumeqa::test::SystemFiles());
        engine.LoadDictionaries(dir.path(), {});
        DictionaryStores& s = engine.MutableStores();
        s.ReadingTable = G("中zhong1\n国guo2\n人ren2\n民min2\n日ri4\n本ben3\n");
        s.OrvenaReadingTable = G("中zung1\n国gwok3\n人jan4\n民man4\n");
        s.WubiTable = G("中 khk,kh\r\n国 lgyi,lgy\r\n");
        s.KanaTable = G("に ni\nほ ho\nん n\n");
        engine.SetReverseConversion(&reverse);
    }

    // The request the window makes for the tip: its switches and the last options word.
    ConversionRequest Request(std::uint32_t options, bool kana = false) const {
        ConversionRequest request;
        request.ChosenPass = ConversionRequest::ChoosePass(kana, orvena, wubi);
        request.Options = options;
        request.WubiOutput = wubi;
        request.MarkFront = markFront;
        request.MarkEnd = markEnd;
        return request;
    }
    std::string Capture(const std::string& utf8, std::uint32_t options, bool kana = false) {
        return U(CaptureConverter(engine, Request(options, kana)).Convert(G(utf8)));
    }
    // What the standard pass makes of the text, untrimmed.
    std::string Standard(const std::string& utf8, std::uint32_t options) {
        return U(engine.Convert(test::PassRequest(options), G(utf8)).Text);
    }

    test::TempDir dir;
    Engine engine;
    Reverse reverse;
    // The window's switches.
    bool orvena = false;
    int wubi = 0;
    std::string markFront, markEnd;
};

TEST_F(CaptureConversion, PinyinAboveGivesTwoLinesWithoutTrailingWhiteSpace) {
    const std::uint32_t word = LayoutPinyinAbove | OptToneDigits | OptAddSpaces;
    const std::string full = Standard("中国 ", word);
    ASSERT_NE(full.find('\n'), std::string::npos);
    const std::string reply = Capture("中国 ", word);
    // Two lines: the readings, then the characters under them.
    const size_t lineBreak = reply.find("\r\n");
    ASSERT_NE(lineBreak, std::string::npos) << reply;
    EXPECT_EQ(reply.find('\n', lineBreak + 2), std::string::npos) << reply;
    EXPECT_NE(reply.substr(0, lineBreak).find("zhong1"), std::string::npos) << reply;
    EXPECT_NE(reply.substr(lineBreak + 2).find("中"), std::string::npos) << reply;
    // The pass's text less its trailing white space.
    EXPECT_FALSE(reply.empty());
    EXPECT_EQ(reply.find_last_not_of(" \t\r\n\v\f"), reply.size() - 1) << reply;
    EXPECT_EQ(full.substr(0, reply.size()), reply);
    EXPECT_EQ(full.find_first_not_of(" \t\r\n\v\f", reply.size()), std::string::npos);
}

TEST_F(CaptureConversion, SegmentsWhenTheLastWordAsksForIt) {
    const std::uint32_t word = OptToneDigits | OptAddSpaces;
    const std::string plain = Capture("中国人民", word);
    const std::string segmented = Capture("中国人民", word | OptSegment);
    EXPECT_EQ(plain, "zhong1 guo2 ren2 min2");
    // The words of the segmented text are read as words.
    std::string words = G("中国人民");
    std::string split;
    ASSERT_TRUE(engine.SegmentText(words, split));
    std::string expected = Standard(U(split), word | OptSegment);
    expected.erase(expected.find_last_not_of(" \t\r\n\v\f") + 1);
    EXPECT_EQ(segmented, expected);
    EXPECT_NE(segmented, plain);
}

TEST_F(CaptureConversion, RunsThePassTheSwitchesChoose) {
    const std::uint32_t word = OptToneDigits | OptAddSpaces;
    struct Case {
        const char* name;
        bool orvena;
        int wubi;
        bool kana;
        const char* text;
        const char* reply;
    };
    const Case cases[] = {
        {"standard", false, 0, false, "中国", "zhong1 guo2"},
        {"Orvena", true, 0, false, "中国", "zung1 gwok3"},
        {"Wubi wins over Orvena", true, 1, false, "中国", "khk lgyi"},
        {"kana mode", false, 0, true, "日本", "にほん"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        orvena = c.orvena;
        wubi = c.wubi;
        const std::string reply = Capture(c.text, word, c.kana);
        EXPECT_NE(reply.find(c.reply), std::string::npos) << reply;
    }
}

TEST_F(CaptureConversion, AddsNoFrontAndEndMarks) {
    markFront = "<<";
    markEnd = ">>";
    for (std::uint32_t layout : {LayoutHanziLeft, LayoutPinyinLeft}) {
        const std::string reply = Capture("中国", layout | OptToneDigits);
        EXPECT_NE(reply.rfind("<<", 0), 0u) << reply;
        EXPECT_EQ(reply, U(capture::TipReply::Make(G(Standard("中国", layout | OptToneDigits)))));
    }
}

TEST_F(CaptureConversion, LeavesTheWindowsConversionsAsTheyWere) {
    engine.MutableStores().PhraseMap = {{G("中"), G("\nzhong4 中奖")}};
    const ConversionRequest window = test::PassRequest(OptToneDigits | LayoutHanziLeft);
    const ConversionResult before = engine.Convert(window, G("中国人民"));
    ASSERT_EQ(U(before.PolyphonesFound), "中");
    // Conversions for the tip in between: another word, segmented, another pass.
    Capture("人民中国", OptAddSpaces | OptSegment);
    Capture("中国", OptToneDigits, true);
    wubi = 1;
    Capture("中国", 0);
    const ConversionResult after = engine.Convert(window, G("中国人民"));
    EXPECT_EQ(U(after.Text), U(before.Text));
    EXPECT_EQ(U(after.PolyphonesFound), "中");
    EXPECT_EQ(after.WordPinyin, before.WordPinyin);
    EXPECT_EQ(after.WordHanzi, before.WordHanzi);
}

TEST_F(CaptureConversion, AFailingConversionGivesAnEmptyReply) {
    reverse.throws = true;
    EXPECT_EQ(Capture("日本", OptToneDigits, true), "");
    reverse.throws = false;
    EXPECT_NE(Capture("日本", OptToneDigits, true), "");
}

} // namespace
