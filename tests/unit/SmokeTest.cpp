#include "Engine.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace lumeqa;
using lumeqa::test::G;
using lumeqa::test::U;

TEST(Smoke, ConvertsWithLoadedTables) {
    test::TempDir dir;
    dir.WriteScrambled("dat/e3.dat", G("中zhong1\n国guo2\n"));
    Engine engine;
    engine.SetDataFiles(lumeqa::test::SystemFiles());
    engine.LoadDictionaries(dir.path(), {});
    std::string text = G("中国"), result;
    engine.ConvertText(text, 0, result);
    EXPECT_EQ(U(result), "zhongguo");
    text = G("中国");
    engine.ConvertText(text, OptToneMarks | OptToneDigits, result);
    EXPECT_EQ(U(result), "zhōng1guó2");
}
