// The tip's reply to a capture: trailing white space removed, at most 4095 bytes cut on a
// character boundary, written zero-terminated into the library's 4096-byte buffer.
#include "TipReply.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

using lumeqa::capture::TipReply;
using lumeqa::test::G;

namespace {

struct TrimCase {
    const char* result;
    const char* reply;
};

TEST(TipReply, TrailingWhiteSpaceIsRemovedAndLeadingKept) {
    const TrimCase cases[] = {
        {"zhong1 guo2\r\n", "zhong1 guo2"},
        {"zhong1 guo2\r\n中 国 \r\n", "zhong1 guo2\r\n中 国"},
        {"  a \t\n\v\f\r ", "  a"},
        {" \t\r\n", ""},
        {"", ""},
        {"a\r\n\r\nb", "a\r\n\r\nb"},
    };
    for (const TrimCase& c : cases) {
        SCOPED_TRACE(c.result);
        EXPECT_EQ(TipReply::Make(G(c.result)), G(c.reply));
    }
}

TEST(TipReply, IsCutToTheBufferAtACharacterBoundary) {
    const std::string two = G("中");          // 2 bytes
    const std::string four = G("\U0001F600"); // a 4-byte GB18030 sequence
    ASSERT_EQ(two.size(), 2u);
    ASSERT_EQ(four.size(), 4u);
    struct Case {
        std::string result;
        std::string reply;
    };
    const std::vector<Case> cases = {
        // Exactly the limit stays whole; one byte more is cut.
        {std::string(4095, 'a'), std::string(4095, 'a')},
        {std::string(4096, 'a'), std::string(4095, 'a')},
        // A double-byte character over the limit is left out whole, not halved.
        {std::string(4094, 'a') + two, std::string(4094, 'a')},
        {std::string(4093, 'a') + two + "b", std::string(4093, 'a') + two},
        {std::string(4092, 'a') + four, std::string(4092, 'a')},
        {std::string(4091, 'a') + four + "b", std::string(4091, 'a') + four},
        // Long text of double-byte characters: 2047 of them.
        {[&] {
             std::string s;
             for (int i = 0; i < 3000; ++i)
                 s += two;
             return s;
         }(),
         [&] {
             std::string s;
             for (int i = 0; i < 2047; ++i)
                 s += two;
             return s;
         }()},
        // Trailing white space goes first, so it does not use up the limit.
        {std::string(4095, 'a') + std::string(20, ' '), std::string(4095, 'a')},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string reply = TipReply::Make(cases[i].result);
        EXPECT_LE(reply.size(), TipReply::MaxBytes);
        EXPECT_EQ(reply, cases[i].reply);
    }
}

TEST(TipReply, WritesZeroTerminatedWithinTheBuffer) {
    // A guard zone after the buffer catches a write past its end.
    std::vector<char> memory(TipReply::BufferSize + 16, 'x');
    const auto buffer = std::span(memory).first<TipReply::BufferSize>();
    TipReply::Write(std::string(5000, 'a'), buffer);
    EXPECT_EQ(std::string(memory.data()), std::string(4095, 'a'));
    for (size_t i = TipReply::BufferSize; i < memory.size(); ++i)
        EXPECT_EQ(memory[i], 'x') << i;

    std::fill(memory.begin(), memory.end(), 'x');
    TipReply::Write(G("拼音"), buffer);
    EXPECT_EQ(std::string(memory.data()), G("拼音"));
    TipReply::Write("", buffer);
    EXPECT_EQ(memory[0], '\0');
}

} // namespace
