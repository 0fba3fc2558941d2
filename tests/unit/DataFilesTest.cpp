// The engine's data files on the file system: what a read finds at a path.
#include "Services.h"
#include "SystemDataFiles.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <sys/stat.h>

using namespace lumeqa;
using lumeqa::test::TempDir;

TEST(SystemDataFiles, ReadTellsMissingFromUnreadable) {
    using State = DataFileRead::State;
    TempDir dir;
    const std::string bytes("one\0two\r\n", 9);
    dir.Write("dat/e3.dat", bytes);
    dir.Write("dat/empty.dat", "");
    dir.Write("dat/locked.dat", "secret");
    ::chmod((dir.path() + "/dat/locked.dat").c_str(), 0);
    std::filesystem::create_directories(dir.path() + "/dat/folder");
    struct Case {
        const char* name;
        std::string path;
        State state;
        int error;
        std::string bytes;
    };
    const Case cases[] = {
        {"a regular file, every byte", dir.path() + "/dat/e3.dat", State::Loaded, 0, bytes},
        {"an empty file", dir.path() + "/dat/empty.dat", State::Loaded, 0, ""},
        {"no such file", dir.path() + "/dat/none.dat", State::Missing, ENOENT, ""},
        {"no such folder", dir.path() + "/none/e3.dat", State::Missing, ENOENT, ""},
        {"a file where a folder should be", dir.path() + "/dat/e3.dat/e3.dat", State::Missing,
         ENOTDIR, ""},
        {"no permission", dir.path() + "/dat/locked.dat", State::Unreadable, EACCES, ""},
        {"a folder", dir.path() + "/dat/folder", State::Unreadable, EISDIR, ""},
        {"a device", "/dev/null", State::Unreadable, EINVAL, ""},
    };
    test::ScopedUnprivilegedUser::GiveFolder(dir.path());
    test::ScopedUnprivilegedUser user;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DataFileRead read = platform::SystemDataFiles::Instance().Read(c.path);
        EXPECT_EQ(read.state, c.state);
        EXPECT_EQ(read.error, c.error);
        EXPECT_EQ(read.bytes, c.bytes);
    }
}
