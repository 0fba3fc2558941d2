// Pieces of the main window that need no window: where the polyphones stand in a result, and
// the request its conversions make.
#include "AppSettings.h"
#include "Engine.h"
#include "PolyphoneRanges.h"
#include "ProgramState.h"
#include "RequestFromSettings.h"
#include "SystemFacts.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace lumeqa;
using lumeqa::test::G;
using Ranges = std::vector<std::pair<int, int>>;

TEST(PolyphoneRanges, EveryWholeCharacterOccurrence) {
    struct Case {
        const char* name;
        std::string text;
        std::string polyphones;
        Ranges expected;
    };
    const std::string four = "\x81\x30\x81\x30"; // a four-byte character
    const Case cases[] = {
        {"none found", G("中国"), "", {}},
        {"every occurrence", G("为a为b"), G("为"), {{0, 2}, {3, 5}}},
        {"a repeat in the list colours nothing more", G("为a为"), G("为为"), {{0, 2}, {3, 5}}},
        {"neighbours join", G("为中国"), G("中为"), {{0, 4}}},
        {"line breaks count as they stand", G("中\r\n中"), G("中"), {{0, 2}, {4, 6}}},
        {"never from the middle of a character", "\xB0\xA1\xA1", "\xA1\xA1", {}},
        {"a four-byte character is skipped whole", four + G("中"), G("中"), {{4, 6}}},
        {"inside a four-byte character is no match", four, "\x30\x81", {}},
        {"a lead byte at the end", G("中") + "\xB0", G("中"), {{0, 2}}},
        {"an odd byte at the end of the list is no character", G("中"), G("中") + "\xB0", {{0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(app::PolyphoneRanges(c.text, c.polyphones), c.expected);
    }
}

TEST(RequestFromSettings, KanaThenOrvenaWithoutWubiThenTheStandardPass) {
    using Pass = ConversionRequest::Pass;
    struct Case {
        bool kana;
        bool orvena;
        int wubi;
        Pass pass;
    };
    const Case cases[] = {
        {true, true, 1, Pass::Kana},       {true, false, 0, Pass::Kana},
        {false, true, 0, Pass::Orvena},    {false, true, 2, Pass::Standard},
        {false, false, 1, Pass::Standard}, {false, false, 0, Pass::Standard},
    };
    Engine engine;
    engine.MutableStores().ReadingTable = G("中zhong1\n");
    engine.MutableStores().OrvenaReadingTable = G("中zung1\n");
    engine.MutableStores().WubiTable = G("中 khk,kh\r\n");
    for (const Case& c : cases) {
        app::AppSettings settings;
        settings.KanaMode = c.kana;
        app::ProgramState state;
        state.OrvenaOn = c.orvena;
        state.WubiOutput = c.wubi;
        const ConversionRequest request = app::RequestFromSettings(settings, state, 0);
        EXPECT_EQ(request.ChosenPass, c.pass);
        EXPECT_EQ(request.WubiOutput, c.wubi);
        const std::string text = G("中");
        const std::string result = engine.Convert(request, text).Text;
        const char* expected = c.pass == Pass::Kana     ? "中"
                               : c.pass == Pass::Orvena ? "zung"
                               : c.wubi == 1            ? "khk"
                               : c.wubi == 2            ? "kh"
                                                        : "zhong";
        EXPECT_EQ(result.substr(0, std::string(G(expected)).size()), G(expected));
        // The text given stays as it was.
        EXPECT_EQ(text, G("中"));
    }
}

TEST(RequestFromSettings, SandhiSwitchesSeparatorsAndTheOptionsWord) {
    app::AppSettings settings;
    // The live switches are the state's; the settings' values reach them only at a load or a
    // confirmed dialog.
    settings.ShangShengBianDiao = 0;
    settings.YiQiBaBu = 1;
    settings.MarkLeft = G("【");
    settings.MarkRight = "";
    settings.MarkFront = "<<";
    settings.MarkEnd = G("》");
    app::ProgramState state;
    state.ThirdToneOn = true;
    state.YiQiBaBuOn = false;
    const ConversionRequest request =
        app::RequestFromSettings(settings, state, OptToneDigits | OptSegment);
    EXPECT_EQ(request.Options, static_cast<uint32_t>(OptToneDigits | OptSegment));
    EXPECT_TRUE(request.ThirdTone);
    EXPECT_FALSE(request.YiQiBaBu);
    EXPECT_EQ(request.MarkLeft, G("【"));
    EXPECT_EQ(request.MarkRight, "");
    EXPECT_EQ(request.MarkFront, "<<");
    EXPECT_EQ(request.MarkEnd, G("》"));
    EXPECT_TRUE(request.Segments());
    state.ThirdToneOn = false;
    state.YiQiBaBuOn = true;
    const ConversionRequest other = app::RequestFromSettings(settings, state, 0);
    EXPECT_FALSE(other.ThirdTone);
    EXPECT_TRUE(other.YiQiBaBu);
    EXPECT_FALSE(other.Segments());
}

TEST(SystemFacts, Big5CharacterSetNames) {
    struct Case {
        const char* name;
        bool big5;
    };
    const Case cases[] = {
        {"BIG5", true},       {"big5", true},   {"Big5-HKSCS", true},
        {"BIG5_HKSCS", true}, {"UTF-8", false}, {"GB18030", false},
        {"BIG", false},       {"BIG50", false}, {"ANSI_X3.4-1968", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::SystemFacts::IsBig5Name(c.name), c.big5) << c.name;
}
