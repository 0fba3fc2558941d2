#include "PhraseAdder.h"
#include "DictionaryLoader.h"
#include "TextCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lumeqa::StringMap;
using lumeqa::exports::PhraseAdder;

std::string Gb(const std::string& utf8) {
    return lumeqa::platform::Utf8ToGb18030(utf8);
}

std::string Utf8(const std::string& gb) {
    return lumeqa::platform::Gb18030ToUtf8(gb);
}

struct AddCase {
    const char* name;
    const char* before; // the value of 会 before, "" for none
    const char* character;
    const char* reading;
    const char* phrases;
    const char* after; // the value of 会 after
    const char* status;
    std::vector<std::string> messages;
};

class PhraseAdderAdd : public ::testing::TestWithParam<AddCase> {};

TEST_P(PhraseAdderAdd, MergesIntoThePhraseMap) {
    const AddCase& c = GetParam();
    StringMap map;
    if (*c.before)
        map[Gb("会")] = Gb(c.before);
    map[Gb("中")] = Gb("\nzhong4 中奖");
    const StringMap untouched = map;
    const PhraseAdder::Result r =
        PhraseAdder(map).Add(Gb(c.character), Gb(c.reading), Gb(c.phrases));
    EXPECT_EQ(Utf8(r.status), c.status);
    std::vector<std::string> messages;
    for (const std::string& m : r.messages)
        messages.push_back(Utf8(m));
    EXPECT_EQ(messages, c.messages);
    const auto it = map.find(Gb("会"));
    EXPECT_EQ(it == map.end() ? std::string() : Utf8(it->second), c.after);
    EXPECT_EQ(map.at(Gb("中")), untouched.at(Gb("中")));
}

const AddCase Adds[] = {
    {"NewCharacter", "", "会", "kuài", "会计，财会", "\r\nkuai4 会计 财会", "已加入:会计 财会", {}},
    {"ExistingPhraseReported",
     "\nkuai4 会计\nhui4 开会",
     "会",
     "kuài",
     "会计，财会",
     "\r\nkuai4 会计 财会\nhui4 开会",
     "已加入:会计 财会",
     {"会计 已经存在了!\n\t--Tovrik"}},
    {"TooLong",
     "\nkuai4 会计",
     "会",
     "kuai4",
     "会计师事务所 财会",
     "\r\nkuai4 会计 财会",
     "已加入:会计师事务所 财会",
     {"会计师事务所 太长了!\n\t--Tovrik"}},
    {"OddLength",
     "\nkuai4 会计",
     "会",
     "kuai4",
     "会a 财会",
     "\r\nkuai4 会计 财会",
     "已加入:会a 财会",
     {"会a 不能有英文或者标点符号!\n\t--Tovrik"}},
    {"NewReadingUnchecked",
     "\nhui4 开会",
     "会",
     "kuai4",
     "会计a",
     "\nhui4 开会\r\nkuai4 会计a",
     "已加入:会计a",
     {}},
    {"NothingNew",
     "\nkuai4 会计",
     "会",
     "kuai4",
     "会计",
     "\nkuai4 会计",
     "已加入:会计",
     {"会计 已经存在了!\n\t--Tovrik"}},
    {"WholeWordsOnly",
     "\nkuai4 会计师",
     "会",
     "kuai4",
     "会计",
     "\r\nkuai4 会计师 会计",
     "已加入:会计",
     {}},
    {"ReadingAtALineStartOnly",
     "\nkuai4 会计",
     "会",
     "ai4",
     "财会",
     "\nkuai4 会计\r\nai4 财会",
     "已加入:财会",
     {}},
    {"SeparatorsBecomeSpaces",
     "",
     "会",
     "kuai4",
     "会计、财会;开会",
     "\r\nkuai4 会计 财会 开会",
     "已加入:会计 财会 开会",
     {}},
    {"FirstCharacterOnly", "", "会计", "kuai4", "财会", "\r\nkuai4 财会", "已加入:财会", {}},
    {"NoCharacter", "", "  ", "kuai4", "财会", "", "请输入汉字!", {}},
    {"NoReading", "", "会", "", "财会", "", "请输入拼音!", {}},
    {"SpaceInReading", "", "会", "kuai 4", "财会", "", "拼音间不应有空格!", {}},
    {"NoPhrases", "", "会", "kuai4", " ", "", "请输入词组!\n\t", {}},
};

INSTANTIATE_TEST_SUITE_P(Adds, PhraseAdderAdd, ::testing::ValuesIn(Adds),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PhraseAdder, KeepsOnlyTheFirstCharacter) {
    StringMap map;
    const auto r = PhraseAdder(map).Add(Gb("中国人"), Gb("zhong1"), Gb("中国"));
    EXPECT_TRUE(r.characterCut);
    EXPECT_EQ(Utf8(r.character), "中");
    EXPECT_EQ(map.count(Gb("中")), 1u);
}

TEST(PhraseAdder, TableTextIsSortedAndLoadsBack) {
    StringMap map;
    map[Gb("会")] = Gb("\r\nkuai4 会计 财会\r\nhui4 开会");
    map[Gb("中")] = Gb("\nzhong4 中奖");
    map[Gb("为")] = Gb("\nwei4 为了");
    const std::string text = PhraseAdder::TableText(map);
    // Ascending byte order of "." + character.
    std::vector<std::string> keys;
    for (const auto& [k, v] : map)
        keys.push_back("." + k);
    std::sort(keys.begin(), keys.end());
    size_t last = 0;
    for (const std::string& k : keys) {
        const size_t at = text.find(k);
        ASSERT_NE(at, std::string::npos);
        EXPECT_GE(at, last);
        last = at;
    }
    StringMap loaded;
    lumeqa::BuildPhraseMap(text, loaded);
    ASSERT_EQ(loaded.size(), map.size());
    for (const auto& [k, v] : map) {
        std::string a = loaded.at(k);
        std::string b = v;
        std::erase(a, '\r');
        std::erase(b, '\r');
        while (!a.empty() && a.back() == '\n')
            a.pop_back();
        EXPECT_EQ(Utf8(a), Utf8(b));
    }
}

} // namespace
