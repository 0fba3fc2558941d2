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

// A text that is UTF-8 apart from a few bad sequences stays UTF-8: each bad sequence becomes one
// U+FFFD, counted with the offset of the first. Only a text that as a whole reads as GB18030 is
// GB18030.
TEST(TextCodec, AFewBadSequencesKeepATextUtf8) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string gb18030;
        size_t bad;   // sequences replaced
        size_t first; // offset of the first
    };
    const std::string people = "\xE4\xB8\xAD\xE5\x8D\x8E\xE4\xBA\xBA\xE6\xB0\x91"; // 中华人民
    const std::string peopleGb = "\xD6\xD0\xBB\xAA\xC8\xCB\xC3\xF1";
    const std::string country = "\xE5\x9B\xBD", countryGb = "\xB9\xFA"; // 国
    const std::string bad = "\x84\x31\xA4\x37";                         // U+FFFD
    const Case cases[] = {
        {"cut inside the last character", people + "\xE5\x9B", peopleGb + bad, 1, 12},
        {"cut after three bytes of a four-byte character", people + "\xF0\x9F\x98", peopleGb + bad,
         1, 12},
        {"a stray 0xFF", people + "\xFF" + country, peopleGb + bad + countryGb, 1, 12},
        {"a stray byte in ASCII text", "ab\xFF", "ab" + bad, 1, 2},
        {"an encoded surrogate is one bad sequence", people + "\xED\xA0\x80" + country,
         peopleGb + bad + countryGb, 1, 12},
        {"an overlong form is one bad sequence", "a\xC0\xAF" + people, "a" + bad + peopleGb, 1, 1},
        {"lone continuation bytes, one each", people + "\x80\xBF" + country,
         peopleGb + bad + bad + countryGb, 2, 12},
        {"a byte-order mark and a cut: offsets count the mark", "\xEF\xBB\xBF" + people + "\xE5",
         peopleGb + bad, 1, 15},
        {"valid UTF-8", people, peopleGb, 0, 0},
        {"GB18030 text", peopleGb + "\xB9\xB2\xBA\xCD\xB9\xFA",
         peopleGb + "\xB9\xB2\xBA\xCD\xB9\xFA", 0, 0}, // 中华人民共和国, as it is
        {"GB18030 text with a stray byte", peopleGb + "\xFF" + countryGb,
         peopleGb + "\xFF" + countryGb, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecodeProblems problems;
        EXPECT_EQ(ExternalToGb18030(c.bytes, problems), c.gb18030);
        EXPECT_EQ(problems.badSequences, c.bad);
        if (c.bad > 0) {
            EXPECT_EQ(problems.firstBadOffset, c.first);
        }
        EXPECT_EQ(ExternalToGb18030(c.bytes), c.gb18030);
    }
}

// The rule on whole texts: a Chinese text in GB18030 is GB18030 however it is cut; the same
// text in UTF-8 stays UTF-8 with a bad byte anywhere.
TEST(TextCodec, TheEncodingOfAWholeText) {
    std::string utf8;
    for (int k = 0; k < 20; ++k)
        utf8 += "\xE4\xB8\xAD\xE5\x8D\x8E\xE4\xBA\xBA\xE6\xB0\x91\xE5\x85\xB1\xE5\x92\x8C"
                "\xE5\x9B\xBD\xEF\xBC\x8C"; // 中华人民共和国，
    const std::string gb = Utf8ToGb18030(utf8);
    for (size_t cut = 1; cut < 40; ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(GuessEncoding(std::string_view(gb).substr(0, gb.size() - cut)),
                  TextEncoding::Gb18030);
        EXPECT_EQ(GuessEncoding(std::string_view(utf8).substr(0, utf8.size() - cut)),
                  TextEncoding::Utf8);
        std::string damaged = utf8;
        damaged[cut * 7] = '\xFF';
        EXPECT_EQ(GuessEncoding(damaged), TextEncoding::Utf8);
    }
}

TEST(TextCodec, ExplicitUtf8CountsItsBadSequences) {
    DecodeProblems problems;
    EXPECT_EQ(Utf8ToGb18030("\xD6\xD0\xB9\xFA", problems), // 中国 in GB18030
              "\x84\x31\xA4\x37\xA7\xDB\x84\x31\xA4\x37"); // U+FFFD, й, U+FFFD
    EXPECT_EQ(problems.badSequences, 2u);
    EXPECT_EQ(problems.firstBadOffset, 0u);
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
