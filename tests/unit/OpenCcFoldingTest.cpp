#include "OpenCcFolding.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using lumeqa::platform::OpenCcFolding;
using lumeqa::test::G;
using lumeqa::test::U;

TEST(OpenCcFolding, FoldsTraditionalCharacters) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"體", "体"},
        {"國", "国"},
        {"中國人體", "中国人体"},
        {"简体不变", "简体不变"},
        {"", ""},
        {"ASCII only, 1 2 3\r\n", "ASCII only, 1 2 3\r\n"},
        {"a😀國𠀀b", "a😀国𠀀b"}, // four-byte sequences of GB18030 on both sides
        {"國\n體\n", "国\n体\n"},
    };
    OpenCcFolding folding;
    for (const Case& c : cases) {
        std::string out = "stale";
        ASSERT_TRUE(folding.ToSimplified(G(c.in), out)) << folding.LastError();
        EXPECT_EQ(U(out), c.out) << c.in;
        EXPECT_TRUE(folding.LastError().empty());
    }
}

TEST(OpenCcFolding, KeepsNulBytes) {
    OpenCcFolding folding;
    std::string in = G("國") + std::string(1, '\0') + G("體a");
    std::string out;
    ASSERT_TRUE(folding.ToSimplified(in, out)) << folding.LastError();
    EXPECT_EQ(out, G("国") + std::string(1, '\0') + G("体a"));
}

TEST(OpenCcFolding, FailsWhenTheConfigurationCannotBeOpened) {
    OpenCcFolding folding("no-such-configuration.json");
    std::string out;
    EXPECT_FALSE(folding.ToSimplified(G("國"), out));
    EXPECT_NE(folding.LastError().find("no-such-configuration.json"), std::string::npos)
        << folding.LastError();
    // And keeps failing, without trying again.
    EXPECT_FALSE(folding.ToSimplified(G("體"), out));
    EXPECT_FALSE(folding.LastError().empty());
}
