#include "TextCodec.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumeqa::platform;

namespace {

struct ExternalCase {
    const char* name;
    std::string bytes;
    std::string gb18030;
};

TEST(TextCodec, ExternalTextIsReadAsUtf8ElseAsGb18030) {
    const ExternalCase cases[] = {
        {"UTF-8",
         "\xE4\xB8\xAD"
         "a",
         "\xD6\xD0"
         "a"},                                                                    // 中a
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF\xE4\xB8\xAD", "\xD6\xD0"}, // the mark goes
        {"GB18030", "\xD6\xD0\xB9\xFA", "\xD6\xD0\xB9\xFA"},                      // 中国 as it is
        {"a character outside GBK", "\xF0\x9F\x98\x80", "\x94\x39\xFC\x36"}, // 😀, four bytes
        {"empty", "", ""},
    };
    for (const ExternalCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExternalToGb18030(c.bytes), c.gb18030);
    }
}

TEST(TextCodec, RoundTripKeepsEveryCharacter) {
    const std::string utf8 = "a\xE4\xB8\xAD\xF0\x9F\x98\x80\xC3\xBC\r\n"; // a中😀ü
    EXPECT_EQ(Gb18030ToUtf8(Utf8ToGb18030(utf8)), utf8);
}

TEST(TextCodec, InvalidBytesBecomeReplacementCharacters) {
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));              // an overlong form
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));          // a surrogate
    EXPECT_TRUE(IsValidUtf8("\xF4\x8F\xBF\xBF"));       // U+10FFFF
    EXPECT_EQ(Gb18030ToUtf8("a\xFF"), "a\xEF\xBF\xBD"); // a lone byte
}

} // namespace
