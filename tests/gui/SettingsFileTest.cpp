#include "CSettingsFile.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using lumeqa::app::CSettingsFile;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SettingsFile, PathIsTheDatFolderOfTheWorkingDirectory) {
    EXPECT_EQ(CSettingsFile::PathIn("/home/user/lumeqa"), "/home/user/lumeqa/dat/Vantaleo.ini");
    CSettingsFile file(CSettingsFile::PathIn("/w"));
    EXPECT_EQ(file.Path(), "/w/dat/Vantaleo.ini");
}

TEST(SettingsFile, PathLongerThan260BytesWorks) {
    lumeqa::test::TempDir dir;
    std::string deep = dir.path();
    while (deep.size() < 400)
        deep += "/folder-with-a-long-name";
    std::filesystem::create_directories(deep + "/dat");
    CSettingsFile file(CSettingsFile::PathIn(deep));
    ASSERT_GT(file.Path().size(), 260u);
    EXPECT_TRUE(file.WriteString("Dialog", "Type", "1"));
    EXPECT_EQ(CSettingsFile(CSettingsFile::PathIn(deep)).ReadInt("Dialog", "Type", -1), 1);
}

TEST(SettingsFile, WriteIntWritesSignedDecimal) {
    lumeqa::test::TempDir dir;
    std::filesystem::create_directories(dir.path() + "/dat");
    CSettingsFile file(CSettingsFile::PathIn(dir.path()));
    file.WriteInt("Dialog", "Type", -1);
    file.WriteInt("Dialog", "FontSize", 24);
    EXPECT_EQ(ReadFile(file.Path()), "[Dialog]\nType=-1\nFontSize=24\n");
    EXPECT_EQ(file.ReadInt("Dialog", "Type", 0), -1);
}

TEST(SettingsFile, ReadStringCutsToTheBufferSize) {
    lumeqa::test::TempDir dir;
    dir.Write("dat/Vantaleo.ini", "[Dialog]\nBKColor=FF00001234\n");
    CSettingsFile file(CSettingsFile::PathIn(dir.path()));
    EXPECT_EQ(file.ReadString("Dialog", "BKColor", "007777", 8), "FF00001");
    EXPECT_EQ(file.ReadString("Dialog", "TextColor", "FF77FF", 8), "FF77FF");
}

TEST(SettingsFile, SecondObjectOnTheSamePathSeesTheWrites) {
    lumeqa::test::TempDir dir;
    std::filesystem::create_directories(dir.path() + "/dat");
    CSettingsFile app(CSettingsFile::PathIn(dir.path()));
    CSettingsFile dialog(CSettingsFile::PathIn(dir.path()));
    dialog.WriteInt("ReplacePinyin", "Count", 2);
    dialog.WriteString("ReplacePinyin", "S1", "u");
    EXPECT_EQ(app.ReadInt("ReplacePinyin", "Count", 0), 2);
    EXPECT_EQ(app.ReadString("ReplacePinyin", "S1", "", 64), "u");
}

TEST(SettingsFile, FailedWriteReturnsFalseAndTheValueStaysForTheRun) {
    lumeqa::test::TempDir dir; // no dat folder
    CSettingsFile file(CSettingsFile::PathIn(dir.path()));
    EXPECT_FALSE(file.WriteString("Dialog", "WubiVer", "2"));
    file.WriteInt("Dialog", "FontSize", 30);
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/dat"));
    EXPECT_EQ(file.ReadInt("Dialog", "WubiVer", 1), 2);
    EXPECT_EQ(CSettingsFile(file.Path()).ReadInt("Dialog", "FontSize", 20), 30);
}

} // namespace
