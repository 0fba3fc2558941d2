#include "OutputText.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumeqa;

namespace {

// A piece of n bytes that differs from its neighbours, so that a misplaced copy shows.
std::string Piece(size_t n, char first) {
    std::string s;
    for (size_t k = 0; k < n; ++k)
        s.push_back(static_cast<char>(first + static_cast<char>(k % 23)));
    return s;
}

TEST(OutputText, PiecesOfEveryLengthArrivePastTheExpectedSize) {
    // Lengths around the copy sizes (0 to 3, 4 to 7, 8 to 16, longer), from a start far too
    // small for the text, so that it grows many times.
    for (size_t expected : {size_t{0}, size_t{1}, size_t{64}, size_t{1000}}) {
        std::string target = "old text";
        std::string want;
        {
            OutputText out(target, expected);
            EXPECT_TRUE(out.Empty());
            for (int round = 0; round < 40; ++round) {
                for (size_t n = 0; n <= 40; ++n) {
                    const std::string p = Piece(n, static_cast<char>('A' + round % 26));
                    out.Append(p);
                    want += p;
                }
                out.Push('\n');
                want.push_back('\n');
            }
            out.Finish();
        }
        EXPECT_EQ(target.size(), want.size()) << "expected " << expected;
        EXPECT_TRUE(target == want) << "expected " << expected;
    }
}

TEST(OutputText, PaddedPiecesCopyOnlyTheirLength) {
    std::string target;
    OutputText out(target, 0);
    const std::string source = Piece(16, 'a'); // 16 readable bytes
    std::string want;
    for (size_t n = 0; n <= 16; ++n) {
        out.AppendPadded(source.data(), n);
        want.append(source, 0, n);
    }
    out.Finish();
    EXPECT_EQ(target, want);
}

TEST(OutputText, BackAndPopBackSeeTheTextWritten) {
    std::string target = "something else";
    OutputText out(target, 4);
    out.Append("zhong");
    out.Push(' ');
    EXPECT_FALSE(out.Empty());
    EXPECT_EQ(out.Back(), ' ');
    out.PopBack();
    EXPECT_EQ(out.Back(), 'g');
    out.Push(',');
    out.Finish();
    EXPECT_EQ(target, "zhong,");
}

} // namespace
