// Reading lookup: default readings, the phrase match with its windows and reduplication, the
// Orvena variant, and the list of all readings of a polyphonic character. Every test runs twice:
// once on the lookup indexes and once on the literal searches of the stores.
#include "Engine.h"
#include "Gb18030.h"
#include "SearchModes.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace lumeqa;
using lumeqa::test::G;
using lumeqa::test::U;

namespace {

class Lookup : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override { engine.SetLiteralSearches(GetParam()); }

    // Phrase lines of characters, given as (character, value) in UTF-8.
    void SetPhraseMap(const std::vector<std::pair<const char*, const char*>>& entries) {
        StringMap& map = engine.MutableStores().PhraseMap;
        map.clear();
        for (const auto& [character, value] : entries)
            map[G(character)] = G(value);
    }

    Engine engine;
};

INSTANTIATE_TEST_SUITE_P(Searches, Lookup, ::testing::Values(false, true),
                         lumeqa::test::SearchModeName);

struct MatchCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> phraseMap;
    const char* before; // text before the character looked up
    const char* character;
    const char* after; // text after it
    bool matched;
    const char* reading;
    const char* next;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Default reading

TEST_P(Lookup, DefaultReadingIsTheFirstLine) {
    struct Case {
        const char* name;
        const char* table;
        const char* character;
        bool found;
        const char* reading; // trimmed
    };
    const std::vector<Case> cases = {
        {"first of two lines", "国guo2\n中zhong1\n中zhong4\n", "中", true, "zhong1"},
        {"CR LF and spaces", "中 zhong1 \r\n", "中", true, "zhong1"},
        {"missing character", "中zhong1\n", "国", false, ""},
        {"no line feed after the last reading", "国guo2\n中zhong1", "中", false, ""},
        // 美 is C3 C0 and the byte after it is "m": 續 is C0 6D and must not be found there.
        {"never found on a second byte", "美mei3\n", "續", false, ""},
        {"found after a false start", "美mei3\n續xu4\n", "續", true, "xu4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.MutableStores().ReadingTable = G(c.table);
        std::string_view reading;
        bool found = engine.DefaultReading(Engine::Table::Reading, G(c.character), reading);
        EXPECT_EQ(found, c.found);
        if (found) {
            EXPECT_EQ(U(gb::Trim(reading)), c.reading);
        }
    }
}

TEST_P(Lookup, OrvenaDefaultReading) {
    engine.MutableStores().ReadingTable = G("中zhong1\n");
    engine.MutableStores().OrvenaReadingTable = G("中zung1\n");
    std::string_view reading;
    ASSERT_TRUE(engine.DefaultReading(Engine::Table::OrvenaReading, G("中"), reading));
    EXPECT_EQ(std::string(reading), "zung1");
}

// ---------------------------------------------------------------------------------------------
// Phrase match on PhraseMap

TEST_P(Lookup, MatchPhraseWindows) {
    const std::vector<MatchCase> cases = {
        {"two-character phrase",
         {{"中", "\nzhong4 中奖\nzhong1 中国"}},
         "",
         "中",
         "国",
         true,
         "zhong1",
         ""},
        {"reading is the word before the first space of the line",
         {{"中", "\nzhong1 中国 中间\nzhong4 中奖"}},
         "",
         "中",
         "间",
         true,
         "zhong1",
         ""},
        {"three characters win over two",
         {{"中", "\nzhong1 中国\nzhong3 中国人"}},
         "",
         "中",
         "国人",
         true,
         "zhong3",
         ""},
        {"four characters win over three",
         {{"中", "\nzhong1 中国人\nzhong3 中国人民"}},
         "",
         "中",
         "国人民",
         true,
         "zhong3",
         ""},
        {"two characters inside a listed three do not count",
         {{"中", "\nzhong4 中国人"}},
         "",
         "中",
         "国",
         false,
         "",
         ""},
        {"a hit after a character whose second byte is below 0x80 does not count",
         {{"地", "\ndi4 土地\nde5 釦在地"}},
         "在",
         "地",
         "上",
         false,
         "",
         ""},
        {"a phrase after such a character is found whole",
         {{"在", "\nzai1 釦 在地\nzai4 在"}},
         "",
         "在",
         "地",
         true,
         "zai1",
         ""},
        {"a hit after a double-byte character does not count, a later whole one does",
         {{"中", "\nzhong4 美中国\nzhong1 中国"}},
         "",
         "中",
         "国",
         true,
         "zhong1",
         ""},
        {"of two two-character windows the one ending with the character wins",
         {{"国", "\nguo4 国人\nguo2 中国"}},
         "中",
         "国",
         "人",
         true,
         "guo2",
         ""},
        {"of the four-character windows the one furthest left wins",
         {{"中", "\nzhong4 中国人民\nzhong1 爱中国人\nzhong3 我爱中国"}},
         "我爱",
         "中",
         "国人民",
         true,
         "zhong3",
         ""},
        {"a phrase under two readings takes the earlier line",
         {{"中", "\nzhong4 中国\nzhong1 中国"}},
         "",
         "中",
         "国",
         true,
         "zhong4",
         ""},
        {"no listed phrase around the character",
         {{"中", "\nzhong4 中奖"}},
         "",
         "中",
         "国",
         false,
         "",
         ""},
        {"a window past the end of the text is not tried",
         {{"国", "\nguo4 国\nguo2 国家"}},
         "美",
         "国",
         "",
         false,
         "",
         ""},
        {"a window holding a space is not tried",
         {{"中", "\nzhong4 中国\nzhong1 x 中国 a"}},
         "",
         "中",
         "国 a",
         true,
         "zhong4",
         ""},
        {"a window holding a TAB is not tried",
         {{"中", "\nzhong4 中国\nzhong1 x 中国\ta"}},
         "",
         "中",
         "国\ta",
         true,
         "zhong4",
         ""},
        {"a space in the text splits the phrase",
         {{"中", "\nzhong4 中国"}},
         "",
         "中",
         " 国",
         false,
         "",
         ""},
        {"ASCII text around the phrase",
         {{"中", "\nzhong4 中国"}},
         "ab",
         "中",
         "国cd",
         true,
         "zhong4",
         ""},
        {"CR before the line feed",
         {{"中", "\nzhong1 中国\r\nzhong4 中奖"}},
         "",
         "中",
         "奖",
         true,
         "zhong4",
         ""},
        {"phrase right before a CR",
         {{"中", "\nzhong1 中国\r\nzhong4 中奖"}},
         "",
         "中",
         "国",
         true,
         "zhong1",
         ""},
        // Values made by the add-phrase dialog start with CR LF and separate lines with it.
        {"CR LF value, first line",
         {{"会", "\r\nkuai4 会计 财会\r\nhui4 开会"}},
         "",
         "会",
         "计",
         true,
         "kuai4",
         ""},
        {"CR LF value, last line",
         {{"会", "\r\nkuai4 会计 财会\r\nhui4 开会"}},
         "开",
         "会",
         "",
         true,
         "hui4",
         ""},
        {"another character's lines are not used",
         {{"国", "\nguo2 中国"}},
         "",
         "中",
         "国",
         false,
         "",
         ""},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetPhraseMap(c.phraseMap);
        const std::string text = G(std::string(c.before) + c.character + c.after);
        const size_t pos = G(c.before).size();
        std::string reading, next, polyphones;
        bool matched = engine.MatchPhrase(0, G(c.character), text, pos, reading, next, &polyphones);
        EXPECT_EQ(matched, c.matched);
        if (c.matched) {
            EXPECT_EQ(U(reading), c.reading);
            EXPECT_EQ(U(next), c.next);
        }
    }
}

TEST_P(Lookup, MatchPhraseReduplication) {
    const std::vector<MatchCase> cases = {
        {"doubled character with its reading after the phrase",
         {{"看", "\nkan4 看看kan5"}},
         "",
         "看",
         "看",
         true,
         "kan4",
         "kan5"},
        {"reading runs over letters and digits only",
         {{"看", "\nkan4 看看kan5 好看"}},
         "",
         "看",
         "看书",
         true,
         "kan4",
         "kan5"},
        {"no reading after the phrase",
         {{"看", "\nkan4 看看 好看"}},
         "",
         "看",
         "看",
         true,
         "kan4",
         ""},
        {"the second of the pair is no reduplication",
         {{"看", "\nkan4 看看kan5"}},
         "看",
         "看",
         "",
         true,
         "kan4",
         ""},
        {"a reading after a phrase without doubling is not taken",
         {{"看", "\nkan4 好看kan5"}},
         "好",
         "看",
         "",
         true,
         "kan4",
         ""},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetPhraseMap(c.phraseMap);
        const std::string text = G(std::string(c.before) + c.character + c.after);
        const size_t pos = G(c.before).size();
        std::string reading, next, polyphones;
        bool matched = engine.MatchPhrase(0, G(c.character), text, pos, reading, next, &polyphones);
        EXPECT_EQ(matched, c.matched);
        EXPECT_EQ(U(reading), c.reading);
        EXPECT_EQ(U(next), c.next);
    }
}

TEST_P(Lookup, PolyphonesFoundHoldsEveryCharacterWithPhraseLines) {
    SetPhraseMap({{"中", "\nzhong4 中奖"}, {"国", ""}});
    const std::string text = G("中国人中");
    std::string polyphones;
    for (size_t pos = 0; pos < text.size(); pos += 2) {
        std::string reading, next;
        EXPECT_FALSE(
            engine.MatchPhrase(0, text.substr(pos, 2), text, pos, reading, next, &polyphones));
    }
    // 中 twice (lines, but no match); 国 has an empty value, 人 none.
    EXPECT_EQ(U(polyphones), "中中");
}

// ---------------------------------------------------------------------------------------------
// Phrase match on the Orvena phrase table

TEST_P(Lookup, MatchPhraseOrvena) {
    const char* table = ".中\nzung1 中国\n.国\ngwok3 中国 国家\n.中\nzung3 中意\n.意\njii3 中意";
    struct Case {
        const char* name;
        const char* text;
        size_t pos;
        bool matched;
        const char* reading;
    };
    const std::vector<Case> cases = {
        {"first record", "中国", 0, true, "zung1"},
        {"record further on", "中意", 0, true, "zung3"},
        {"the record of another character", "国家", 0, true, "gwok3"},
        {"last record runs to the end of the table", "中意", 2, true, "jii3"},
        {"no phrase around the character", "中文", 0, false, ""},
        {"character without records", "文中", 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.MutableStores().OrvenaPhraseTable = G(table);
        const std::string text = G(c.text);
        const std::string character = text.substr(c.pos, 2);
        std::string reading, next, polyphones;
        EXPECT_EQ(engine.MatchPhrase(1, character, text, c.pos, reading, next, &polyphones),
                  c.matched);
        EXPECT_EQ(U(reading), c.reading);
        const bool hasRecords = U(character) != "文";
        EXPECT_EQ(polyphones, hasRecords ? character : "");
    }
}

TEST_P(Lookup, MatchPhraseOrvenaWithCrLf) {
    engine.MutableStores().OrvenaPhraseTable = G(".中\r\nzung1 中国\r\n.中\r\nzung3 中意\r\n");
    for (auto [textUtf8, expected] : {std::pair{"中国", "zung1"}, std::pair{"中意", "zung3"}}) {
        SCOPED_TRACE(textUtf8);
        const std::string text = G(textUtf8);
        std::string reading, next;
        ASSERT_TRUE(engine.MatchPhrase(1, G("中"), text, 0, reading, next, nullptr));
        EXPECT_EQ(reading, expected);
    }
}

// ---------------------------------------------------------------------------------------------
// ListReadings

TEST_P(Lookup, ListReadingsRendersEveryLine) {
    engine.MutableStores().ZhuyinMap = {{"zhong", G("ㄓㄨㄥ")}};
    struct Case {
        const char* name;
        const char* value;
        uint32_t options;
        const char* list;
    };
    const std::vector<Case> cases = {
        {"tone marks", "\nzhong1 中国 中间\nzhong4 中奖", OptToneMarks,
         "zhōng 中国 中间\nzhòng 中奖"},
        {"no options", "\nzhong1 中国 中间\nzhong4 中奖", 0, "zhong 中国 中间\nzhong 中奖"},
        {"digits and capitals", "\nzhong1 中国\nzhong4 中奖", OptToneDigits | OptUpperCase,
         "ZHONG1 中国\nZHONG4 中奖"},
        {"CR LF lines", "\nzhong1 中国\r\nzhong4 中奖", OptToneDigits, "zhong1 中国\nzhong4 中奖"},
        {"zhuyin", "\nzhong1 中国\nzhong4 中奖", OptZhuyin | OptToneMarks,
         "ㄓㄨㄥ 中国\nㄓㄨㄥˋ 中奖"},
        {"initials", "\nzhong1 中国\nzhong4 中奖", OptInitialsOnly, "z 中国\nz 中奖"},
        {"value made by the add-phrase dialog", "\r\nzhong1 中国 中间\r\nzhong4 中奖", OptToneMarks,
         "zhōng 中国 中间\nzhòng 中奖"},
        {"a line without phrases", "\nzhong1\nzhong4 中奖", OptToneDigits, "zhong1\nzhong4 中奖"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPhraseMap({{"中", c.value}});
        std::string list;
        EXPECT_TRUE(engine.ListReadings(G("中"), c.options, false, list));
        EXPECT_EQ(U(list), c.list);
    }
}

TEST_P(Lookup, ListReadingsOfACharacterWithoutLines) {
    SetPhraseMap({{"中", "\nzhong1 中国"}, {"国", ""}});
    for (const char* character : {"国", "人"}) {
        SCOPED_TRACE(character);
        std::string list;
        EXPECT_FALSE(engine.ListReadings(G(character), 0, false, list));
        EXPECT_TRUE(list.empty());
    }
}

TEST_P(Lookup, ListReadingsOrvena) {
    // Orvena readings are shown as they are stored: no tone rendering, no digit removed.
    engine.MutableStores().OrvenaReadingTable = G("中zung1\n国gwok3\n中 zung3 \r\n中zung6");
    std::string list;
    EXPECT_TRUE(engine.ListReadings(G("中"), OptToneMarks, true, list));
    EXPECT_EQ(U(list), "zung1 中\nzung3 中");
    list.clear();
    EXPECT_TRUE(engine.ListReadings(G("中"), OptUpperCase, true, list));
    EXPECT_EQ(U(list), "ZUNG1 中\nZUNG3 中");
    list.clear();
    EXPECT_FALSE(engine.ListReadings(G("人"), 0, true, list));
}
