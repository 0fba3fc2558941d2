// The replacement table as the loader reads it from a real settings file: Count bounds the
// pairs read, however far it goes beyond the pairs present.
#include "ReplaceListLoader.h"
#include "CSettingsFile.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using lumeqa::ReplaceList;
using lumeqa::app::CSettingsFile;
using lumeqa::app::ReplaceListLoader;
using lumeqa::test::G;
using lumeqa::test::TempDir;

namespace {

TEST(ReplaceListLoader, ReadsThePairsUpToCountWhateverItsSize) {
    struct Case {
        const char* what;
        std::string ini;
        // Written where the write fails (no dat folder), so the values live in memory only.
        std::vector<std::pair<std::string, std::string>> unsaved;
        bool need;
        ReplaceList list;
    };
    const std::vector<Case> cases = {
        {"the largest count, two pairs",
         "[ReplacePinyin]\nNeedReplace=1\nCount=2147483647\nS1=u\nD1=w\nS2=o\nD2=0\n",
         {},
         true,
         {"u", "w", "o", "0"}},
        {"a count past the pairs, which have gaps and an empty find text",
         "[ReplacePinyin]\nNeedReplace=1\nCount=1000000\nS1=a\nD1=1\nS3=c\nD3=3\nS4=\nD4=4\n"
         "D6=6\nS9=ü\nD9=替换\n",
         {},
         true,
         {"a", "1", "c", "3", G("ü"), G("替换")}},
        {"the pairs in the order of their numbers, not of their lines",
         "[ReplacePinyin]\nCount=2147483647\nS10=j\nD10=10\nS2=b\nD2=2\n",
         {},
         false,
         {"b", "2", "j", "10"}},
        {"pairs past Count stay unread",
         "[ReplacePinyin]\nNeedReplace=1\nCount=2\nS1=a\nD1=1\nS3=c\nD3=3\n",
         {},
         true,
         {"a", "1"}},
        {"a negative count reads nothing",
         "[ReplacePinyin]\nCount=-5\nS1=a\nD1=1\n",
         {},
         false,
         {}},
        {"names ignore case, the first of a name counts, S01 is no S1",
         "[ReplacePinyin]\nCOUNT=2147483647\ns1=a\nd1=1\nS1=x\nD1=y\nS02=b\nD02=2\n",
         {},
         false,
         {"a", "1"}},
        {"values of failed writes",
         "",
         {{"Count", "2147483647"}, {"NeedReplace", "1"}, {"S1", "u"}, {"D1", "v"}},
         true,
         {"u", "v"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        if (c.unsaved.empty())
            dir.Write("dat/Vantaleo.ini", G(c.ini));
        CSettingsFile file(CSettingsFile::PathIn(dir.path()));
        for (const auto& [key, value] : c.unsaved)
            ASSERT_FALSE(file.WriteString(ReplaceListLoader::Section, key, value));
        bool need = !c.need;
        ReplaceList list = {"left", "over"};
        ReplaceListLoader(file).LoadReplaceList(need, list);
        EXPECT_EQ(need, c.need);
        EXPECT_EQ(list, c.list);
    }
}

} // namespace
