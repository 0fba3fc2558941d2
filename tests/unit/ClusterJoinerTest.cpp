// Where the engine keeps grapheme clusters together, checked against the system's GB18030
// conversion for every code point of the ranges it knows.
#include "ClusterJoiner.h"
#include "TextCodec.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumeqa;

namespace {

std::string Gb(char32_t cp) {
    std::string utf8;
    if (cp < 0x80) {
        utf8 += static_cast<char>(cp);
    } else if (cp < 0x800) {
        utf8 += static_cast<char>(0xC0 | (cp >> 6));
        utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (cp >> 12));
        utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (cp >> 18));
        utf8 += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return platform::Utf8ToGb18030(utf8);
}

// Whether `second` continues the cluster of `first` at the start of a text.
bool Joins(char32_t first, char32_t second) {
    ClusterJoiner joiner;
    joiner.Next(Gb(first));
    return joiner.Next(Gb(second));
}

TEST(ClusterJoiner, MarksSelectorsModifiersAndTheJoinerContinueACluster) {
    const std::pair<char32_t, char32_t> ranges[] = {
        {0x0300, 0x036F},   {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},   {0x20D0, 0x20FF},
        {0xFE00, 0xFE0F},   {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F},
        {0xE0100, 0xE01EF}, {0x200D, 0x200D},
    };
    for (const auto& [first, last] : ranges) {
        for (char32_t cp = first; cp <= last; ++cp) {
            SCOPED_TRACE(static_cast<unsigned>(cp));
            EXPECT_TRUE(Joins(U'e', cp));
            EXPECT_TRUE(Joins(U'\u4E2D', cp));
            EXPECT_FALSE(Joins(U'\n', cp)); // a control character ends every cluster
        }
        // The neighbours of each range are not marks.
        EXPECT_FALSE(Joins(U'e', first - 1)) << static_cast<unsigned>(first);
        EXPECT_FALSE(Joins(U'e', last + 1)) << static_cast<unsigned>(last);
    }
}

TEST(ClusterJoiner, JoinedPictographsAndFlags) {
    struct Case {
        const char* name;
        std::u32string text;
        std::vector<bool> joins; // for each character after the first
    } cases[] = {
        {"a family", U"\U0001F468\u200D\U0001F469\u200D\U0001F467", {true, true, true, true}},
        {"a two-byte pictograph after the joiner",
         U"\U0001F3C3\u200D\u2640\uFE0F",
         {true, true, true}},
        {"a pictograph with a two-byte form before the joiner",
         U"\u2642\u200D\U0001F468",
         {true, true}},
        {"a pictograph with a four-byte BMP form", U"\U0001F469\u200D\u2708", {true, true}},
        {"no join after a joiner that follows a Chinese character",
         U"\u4E2D\u200D\U0001F468",
         {true, false}},
        {"a Chinese character after a joiner", U"\U0001F468\u200D\u4E2D", {true, false}},
        {"two pictographs without a joiner", U"\U0001F468\U0001F469", {false}},
        {"regional indicators in pairs",
         U"\U0001F1E8\U0001F1F3\U0001F1EF\U0001F1F5\U0001F1EF",
         {true, false, true, false}},
        {"a mark between indicators ends the pair", U"\U0001F1E8\u0301\U0001F1F3", {true, false}},
        {"Chinese text", U"\u4E2D\u56FD\u3002\U00020000", {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClusterJoiner joiner;
        EXPECT_FALSE(joiner.Next(Gb(c.text[0])));
        std::vector<bool> joins;
        for (size_t k = 1; k < c.text.size(); ++k)
            joins.push_back(joiner.Next(Gb(c.text[k])));
        EXPECT_EQ(joins, c.joins);
    }
}

} // namespace
