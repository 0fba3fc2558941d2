// Pieces of the main window that need no window: where the polyphones stand in a result, and
// which pass runs.
#include "Engine.h"
#include "PassRunner.h"
#include "PolyphoneRanges.h"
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

TEST(PassRunner, KanaThenOrvenaWithoutWubiThenTheStandardPass) {
    struct Case {
        bool kana;
        bool orvena;
        int wubi;
        app::PassRunner::Pass pass;
    };
    const Case cases[] = {
        {true, true, 1, app::PassRunner::Pass::Kana},
        {true, false, 0, app::PassRunner::Pass::Kana},
        {false, true, 0, app::PassRunner::Pass::Orvena},
        {false, true, 2, app::PassRunner::Pass::Standard},
        {false, false, 1, app::PassRunner::Pass::Standard},
        {false, false, 0, app::PassRunner::Pass::Standard},
    };
    Engine engine;
    engine.MutableStores().ReadingTable = G("中zhong1\n");
    engine.MutableStores().OrvenaReadingTable = G("中zung1\n");
    engine.MutableStores().WubiTable = G("中 khk,kh\r\n");
    for (const Case& c : cases) {
        engine.OrvenaOn = c.orvena;
        engine.WubiOutput = c.wubi;
        app::PassRunner runner(engine, c.kana);
        EXPECT_EQ(runner.Choice(), c.pass);
        std::string result = "left over";
        const std::string text = G("中");
        runner.Run(text, 0, result);
        const char* expected = c.pass == app::PassRunner::Pass::Kana     ? "中"
                               : c.pass == app::PassRunner::Pass::Orvena ? "zung"
                               : c.wubi == 1                             ? "khk"
                               : c.wubi == 2                             ? "kh"
                                                                         : "zhong";
        EXPECT_EQ(result.substr(0, std::string(G(expected)).size()), G(expected));
        // The text given stays as it was.
        EXPECT_EQ(text, G("中"));
    }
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
