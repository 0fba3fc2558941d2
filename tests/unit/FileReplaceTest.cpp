// Every file the program replaces (the phrase table, the settings file, an HTML export) is
// replaced the same way: the old file's mode and owner are kept, a read-only file is refused
// and left as it is, a symbolic link is written through to its target, and no temporary file
// is left behind.
#include "DataFileAccess.h"
#include "HtmlFile.h"
#include "IniFile.h"
#include "ScrambledFile.h"
#include "SystemDataFiles.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace lumeqa;
using lumeqa::test::ScopedUnprivilegedUser;
using lumeqa::test::TempDir;

namespace {

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One of the program's writers: writes `value` to the file at `path`; and tells whether the
// file's bytes hold that value.
struct Writer {
    const char* name;
    std::function<bool(const std::string& path, const std::string& value)> write;
    std::function<bool(const std::string& bytes, const std::string& value)> holds;
};

const std::vector<Writer>& Writers() {
    static const std::vector<Writer> writers = {
        {"phrase table",
         [](const std::string& path, const std::string& value) {
             return WriteScrambledFile(&platform::SystemDataFiles::Instance(), value, path).Ok();
         },
         [](const std::string& bytes, const std::string& value) {
             std::string text;
             return scramble::Decode(bytes, text) && text == value;
         }},
        {"settings file",
         [](const std::string& path, const std::string& value) {
             return platform::IniFile(path).WriteString("Dialog", "Type", value);
         },
         [](const std::string& bytes, const std::string& value) {
             return bytes.find("Type=" + value) != std::string::npos;
         }},
        {"HTML export",
         [](const std::string& path, const std::string& value) {
             return exports::HtmlFile::Write(path, value) ==
                    exports::HtmlFile::WriteResult::Written;
         },
         [](const std::string& bytes, const std::string& value) { return bytes == value; }},
    };
    return writers;
}

// The names in a folder.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t Mode(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// Writes the old file with the value "1" and a mode.
void OldFile(const std::string& path, const Writer& writer, mode_t mode) {
    ASSERT_TRUE(writer.write(path, "1")) << path;
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

} // namespace

TEST(FileReplace, ModeIsKeptAndReadOnlyFilesAreRefused) {
    struct Case {
        const char* name;
        mode_t mode;
        bool replaced;
    };
    const Case cases[] = {
        {"private file", 0600, true},
        {"group-readable file", 0640, true},
        {"read-only file", 0444, false},
        {"file readable by its owner only and not writable", 0400, false},
    };
    for (const Writer& writer : Writers()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(writer.name) + ", " + c.name);
            TempDir dir;
            ScopedUnprivilegedUser::GiveFolder(dir.path());
            ScopedUnprivilegedUser user;
            const std::string path = dir.path() + "/file";
            OldFile(path, writer, c.mode);
            const std::string before = Bytes(path);
            EXPECT_EQ(writer.write(path, "2"), c.replaced);
            const std::string after = Bytes(path);
            if (c.replaced) {
                EXPECT_TRUE(writer.holds(after, "2"));
            } else {
                EXPECT_EQ(after, before);
            }
            EXPECT_EQ(Mode(path), c.mode);
            EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"file"});
        }
    }
}

TEST(FileReplace, SymbolicLinksAreWrittenThrough) {
    struct Case {
        const char* name;
        const char* link;   // the text of the link links/file
        const char* target; // the file written, below the folder
        bool existed;
    };
    const Case cases[] = {
        {"link to a file in another folder", "../data/target", "data/target", true},
        {"link to a link", "second-link", "data/target", true},
        {"link to a file that does not exist yet", "../data/absent", "data/absent", false},
    };
    for (const Writer& writer : Writers()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(writer.name) + ", " + c.name);
            TempDir dir;
            std::filesystem::create_directories(dir.path() + "/data");
            std::filesystem::create_directories(dir.path() + "/links");
            OldFile(dir.path() + "/data/target", writer, 0640);
            std::filesystem::create_symlink("../data/target", dir.path() + "/links/second-link");
            const std::string link = dir.path() + "/links/file";
            std::filesystem::create_symlink(c.link, link);
            ASSERT_TRUE(writer.write(link, "2"));
            ASSERT_TRUE(std::filesystem::is_symlink(link));
            EXPECT_EQ(std::filesystem::read_symlink(link).string(), c.link);
            const std::string target = dir.path() + "/" + c.target;
            EXPECT_TRUE(writer.holds(Bytes(target), "2"));
            if (c.existed) {
                EXPECT_EQ(Mode(target), 0640u);
            }
            // No temporary file in either folder.
            for (const char* folder : {"/data", "/links"}) {
                for (const std::string& name : Names(dir.path() + folder))
                    EXPECT_EQ(name.find(".tmp"), std::string::npos) << folder << "/" << name;
            }
        }
    }
}

TEST(FileReplace, OwnerIsKept) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.name);
        TempDir dir;
        const std::string path = dir.path() + "/file";
        OldFile(path, writer, 0640);
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
        ASSERT_TRUE(writer.write(path, "2"));
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
    }
}

TEST(FileReplace, AFailureLeavesTheOldFileAndNoTemporaryFile) {
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.name);
        TempDir dir;
        // A folder that may be read but not written: no temporary file can be made there.
        std::filesystem::create_directories(dir.path() + "/locked");
        const std::string path = dir.path() + "/locked/file";
        OldFile(path, writer, 0644);
        const std::string before = Bytes(path);
        ASSERT_EQ(::chmod((dir.path() + "/locked").c_str(), 0555), 0);
        ScopedUnprivilegedUser::GiveFolder(dir.path());
        {
            ScopedUnprivilegedUser user;
            EXPECT_FALSE(writer.write(path, "2"));
        }
        EXPECT_EQ(Bytes(path), before);
        EXPECT_EQ(Names(dir.path() + "/locked"), std::vector<std::string>{"file"});
        ::chmod((dir.path() + "/locked").c_str(), 0755);
    }
}
