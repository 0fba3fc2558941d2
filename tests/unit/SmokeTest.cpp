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
    ConversionRequest request;
    EXPECT_EQ(U(engine.Convert(request, G("中国")).Text), "zhongguo");
    request.Options = OptToneMarks | OptToneDigits;
    EXPECT_EQ(U(engine.Convert(request, G("中国")).Text), "zhōng1guó2");
}
