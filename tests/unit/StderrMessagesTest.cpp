#include "StderrMessages.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

using lumeqa::platform::StderrMessages;
using lumeqa::test::G;

TEST(StderrMessages, WritesUtf8Lines) {
    struct Case {
        const char* prefix;
        const char* text;
        const char* caption;
        const char* out;
    };
    const Case cases[] = {
        {"", "缺少文件!", "缺少文件!", "缺少文件!\n"},
        {"lumeqa-convert: ", "缺少文件!", "缺少文件!", "lumeqa-convert: 缺少文件!\n"},
        {"", " 太长了!\n\t--Tovrik", "Vantaleo", "Vantaleo:  太长了!\n\t--Tovrik\n"},
        {"p: ", "ends with a line feed\n", "", "p: ends with a line feed\n"},
        {"", "", "", "\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream stream;
        StderrMessages messages(c.prefix, stream);
        messages.ShowMessage(G(c.text), G(c.caption));
        EXPECT_EQ(stream.str(), c.out);
    }
}
