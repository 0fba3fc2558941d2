#include "DataFolderLocator.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace lumeqa;
using lumeqa::cli::DataFolderLocator;
namespace fs = std::filesystem;

TEST(DataFolderLocator, CurrentDirectoryFirstThenInstalledData) {
    struct Case {
        const char* name;
        bool localDat;     // work/dat exists
        bool installedDat; // prefix/share/lumeqa/dat exists
        bool localIsFile;  // work/dat is a file, not a folder
        const char* want;  // "local", "installed" or "" (none)
    };
    const Case cases[] = {
        {"both", true, true, false, "local"},
        {"only local", true, false, false, "local"},
        {"only installed", false, true, false, "installed"},
        {"neither", false, false, false, ""},
        {"local is a file", false, true, true, "installed"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        fs::path work = fs::path(dir.path()) / "work";
        fs::path prefix = fs::path(dir.path()) / "prefix";
        fs::create_directories(work);
        fs::create_directories(prefix / "bin");
        if (c.localDat)
            fs::create_directories(work / "dat");
        if (c.localIsFile)
            dir.Write("work/dat", "x");
        if (c.installedDat)
            fs::create_directories(prefix / "share/lumeqa/dat");
        DataFolderLocator locator(work, prefix / "bin/lumeqa-convert", "../share/lumeqa/dat");
        auto found = locator.Locate();
        std::string want = c.want;
        if (want.empty()) {
            EXPECT_FALSE(found) << c.name;
        } else {
            ASSERT_TRUE(found) << c.name;
            EXPECT_EQ(*found, want == "local" ? work / "dat" : prefix / "share/lumeqa/dat")
                << c.name;
        }
    }
}

TEST(DataFolderLocator, CandidatesWithoutExecutable) {
    DataFolderLocator locator("/w", "", "../share/lumeqa/dat");
    ASSERT_EQ(locator.Candidates().size(), 1u);
    EXPECT_EQ(locator.Candidates()[0], fs::path("/w/dat"));
}

TEST(DataFolderLocator, InstalledPathIsNormalised) {
    DataFolderLocator locator("/w", "/opt/lq/bin/lumeqa-convert", "../share/lumeqa/dat");
    ASSERT_EQ(locator.Candidates().size(), 2u);
    EXPECT_EQ(locator.Candidates()[1], fs::path("/opt/lq/share/lumeqa/dat"));
    EXPECT_EQ(fs::path(DataFolderLocator::InstalledDataFromBin), fs::path("../share/lumeqa/dat"));
}
