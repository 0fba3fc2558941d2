#include "Engine.h"
#include "TestSupport.h"
#include "WordList.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace lumeqa;
using lumeqa::test::G;

namespace {

// Pieces words are made of: hanzi, characters whose second byte is an ASCII letter, ASCII
// letters of both cases, a digit and NUL.
const std::vector<std::string>& Pieces() {
    static const std::vector<std::string> pieces = {
        G("中"), G("国"), G("人"), G("癆"), G("癮"), "A", "a", "B", "b", "7", std::string(1, '\0'),
    };
    return pieces;
}

std::string RandomWord(std::mt19937& rng, size_t bytes) {
    std::uniform_int_distribution<size_t> pick(0, Pieces().size() - 1);
    std::string w;
    while (w.size() < bytes)
        w += Pieces()[pick(rng)];
    w.resize(bytes);
    return w;
}

// Flips the case of some ASCII letters anywhere in the word, also inside characters.
std::string FlipSomeCase(std::mt19937& rng, std::string w) {
    for (char& c : w)
        if (((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && rng() % 2)
            c = static_cast<char>(c ^ 0x20);
    return w;
}

TEST(SegmentWordIndex, AgreesWithBinarySearchAndALinearScan) {
    std::mt19937 rng(20240611);
    for (int round = 0; round < 40; ++round) {
        const int n = 2 + round % 4;
        const size_t wordBytes = 2 * static_cast<size_t>(n);
        std::vector<std::string> words;
        std::string file;
        const size_t count = 1 + rng() % 60;
        for (size_t k = 0; k < count; ++k) {
            words.push_back(RandomWord(rng, wordBytes));
            file += words.back() + "\r\n";
        }
        WordList list;
        list.Assign(file, n);
        ASSERT_EQ(list.Count(), count);
        for (int q = 0; q < 300; ++q) {
            std::string query =
                q % 2 ? RandomWord(rng, wordBytes) : FlipSomeCase(rng, words[rng() % words.size()]);
            bool scan = false;
            for (size_t r = 0; r < list.Count(); ++r)
                scan =
                    scan || WordList::CompareWords(list.Record(r).substr(0, wordBytes), query) == 0;
            ASSERT_EQ(list.ContainsLiteral(query), scan) << round << " " << q;
            ASSERT_EQ(list.Contains(query), scan) << round << " " << q;
        }
    }
}

TEST(SegmentWordIndex, ComparesWordsAsFoldedCStrings) {
    struct Case {
        std::string a, b;
        int sign;
    };
    const Case cases[] = {
        {"abcd", "ABCD", 0},
        {"ab", "abc", -1},
        {std::string("ab\0x", 4), std::string("ab\0y", 4), 0},
        {G("癆"), G("癮"), -1}, // B0 41 and B0 61: second bytes are not letters
        {"_", "a", -1},         // letters fold to lower case
        {"Z", "_", 1},
        {G("中"), "z", 1}, // unsigned bytes
    };
    for (const Case& c : cases) {
        const int r = WordList::CompareWords(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << test::U(c.a) << " " << test::U(c.b);
    }
}

TEST(SegmentWordIndex, SegmentationIsTheSameWithEitherLookup) {
    test::TempDir dir;
    std::mt19937 rng(7);
    const std::vector<std::string> alphabet = {G("中"), G("国"), G("人"), G("民"), G("大")};
    auto word = [&](int n) {
        std::string w;
        for (int k = 0; k < n; ++k)
            w += alphabet[rng() % alphabet.size()];
        return w;
    };
    for (int n = 2; n <= 5; ++n) {
        std::string file;
        for (int k = 0; k < 12; ++k)
            file += word(n) + "\r\n";
        dir.Write("dat/分词" + std::to_string(n) + ".txt", file);
    }
    Engine indexed, literal;
    indexed.SetDataFiles(lumeqa::test::SystemFiles());
    literal.SetDataFiles(lumeqa::test::SystemFiles());
    indexed.LoadDictionaries(dir.path(), {});
    literal.LoadDictionaries(dir.path(), {});
    literal.SetLiteralSearches(true);
    const std::vector<std::string> pieces = {G("中"), G("国"), G("人"), G("民"), G("大"),
                                             G("，"), " ",     "a",     "\n",    G("　")};
    for (int t = 0; t < 300; ++t) {
        std::string text;
        const size_t length = rng() % 40;
        for (size_t k = 0; k < length; ++k)
            text += pieces[rng() % pieces.size()];
        std::string a, b;
        ASSERT_TRUE(indexed.SegmentText(text, a));
        ASSERT_TRUE(literal.SegmentText(text, b));
        ASSERT_EQ(a, b) << test::U(text);
    }
}

} // namespace
