#include "IniFile.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

using lumeqa::platform::IniFile;
using lumeqa::test::G;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct IntCase {
    const char* value;
    std::int32_t expected;
};

void PrintTo(const IntCase& c, std::ostream* os) {
    *os << '"' << c.value << '"';
}

class IniLeadingDecimal : public ::testing::TestWithParam<IntCase> {};

TEST_P(IniLeadingDecimal, ReadsTheLeadingNumber) {
    EXPECT_EQ(IniFile::LeadingDecimal(GetParam().value), GetParam().expected)
        << "value \"" << GetParam().value << "\"";
}

INSTANTIATE_TEST_SUITE_P(Cases, IniLeadingDecimal,
                         ::testing::Values(IntCase{"20", 20}, IntCase{"12abc", 12},
                                           IntCase{"abc", 0}, IntCase{"", 0}, IntCase{"-1", -1},
                                           IntCase{"+7", 7}, IntCase{"  42", 42}, IntCase{"-", 0},
                                           IntCase{"- 5", 0}, IntCase{"0x10", 0}, IntCase{"3.9", 3},
                                           IntCase{"2147483647", 2147483647},
                                           IntCase{"-2147483648", -2147483647 - 1},
                                           IntCase{"4294967297", 1}));

struct CutCase {
    std::string text;
    size_t size;
    std::string expected;
};

void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.text.size() << " bytes into " << c.size;
}

class IniCutToField : public ::testing::TestWithParam<CutCase> {};

TEST_P(IniCutToField, CutsOnACharacterBoundary) {
    EXPECT_EQ(IniFile::CutToField(GetParam().text, GetParam().size), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniCutToField,
    ::testing::Values(CutCase{"abcdef", 4, "abc"}, CutCase{"abc", 4, "abc"},
                      CutCase{"abcd", 4, "abc"}, CutCase{"abc", 1, ""}, CutCase{"abc", 0, ""},
                      // 中国 is four bytes: three of room hold one character, not one and a half
                      CutCase{G("中国"), 4, G("中")}, CutCase{G("中国"), 5, G("中国")},
                      CutCase{G("a中"), 3, "a"},
                      // U+1F600 is a four-byte sequence in GB18030
                      CutCase{G("x😀y"), 5, "x"}, CutCase{G("x😀y"), 6, G("x😀")}));

class IniFileTest : public ::testing::Test {
  protected:
    lumeqa::test::TempDir dir;
    std::string Path(const std::string& name = "dat/Vantaleo.ini") const {
        return dir.path() + "/" + name;
    }
};

TEST_F(IniFileTest, MissingFileGivesDefaults) {
    IniFile ini(Path());
    EXPECT_EQ(ini.ReadString("Dialog", "MARKLEFT", "(", 16), "(");
    EXPECT_EQ(ini.ReadInt("Dialog", "Type", -1), -1);
    EXPECT_FALSE(ini.Value("Dialog", "Type").has_value());
}

TEST_F(IniFileTest, PresentKeyBeatsDefaultEvenWhenEmptyOrGarbage) {
    dir.Write("dat/Vantaleo.ini", "[Dialog]\nFontSize=huge\nSplitLine=\nMARKLEFT=\n");
    IniFile ini(Path());
    EXPECT_EQ(ini.ReadInt("Dialog", "FontSize", 20), 0);
    EXPECT_EQ(ini.ReadInt("Dialog", "SplitLine", 30), 0);
    EXPECT_EQ(ini.ReadString("Dialog", "MARKLEFT", "(", 16), "");
    EXPECT_EQ(ini.ReadInt("Dialog", "Absent", 30), 30);
}

TEST_F(IniFileTest, ValueAndDefaultAreCutToTheField) {
    dir.Write("dat/Vantaleo.ini", "[Dialog]\nMARKLEFT=0123456789abcdefXYZ\n");
    IniFile ini(Path());
    EXPECT_EQ(ini.ReadString("Dialog", "MARKLEFT", "", 16), "0123456789abcde");
    EXPECT_EQ(ini.ReadString("Dialog", "MARKRIGHT", "0123456789abcdefXYZ", 16), "0123456789abcde");
}

TEST_F(IniFileTest, WriteCreatesAMissingFileWhereTheDirectoryExists) {
    std::filesystem::create_directories(dir.path() + "/dat");
    IniFile ini(Path());
    EXPECT_TRUE(ini.WriteString("Dialog", "Type", "8225"));
    EXPECT_EQ(ReadFile(Path()), "[Dialog]\nType=8225\n");
    EXPECT_EQ(IniFile(Path()).ReadInt("Dialog", "Type", -1), 8225);
}

TEST_F(IniFileTest, WriteKeepsTheRestOfTheFileAndItsPermissions) {
    const std::string before = G("[Dialog]\r\n; 注释\r\nBKColor=007777\r\nType=1\r\n");
    dir.Write("dat/Vantaleo.ini", before);
    ASSERT_EQ(::chmod(Path().c_str(), 0640), 0);
    IniFile ini(Path());
    EXPECT_TRUE(ini.WriteString("Dialog", "Type", "8225"));
    EXPECT_EQ(ReadFile(Path()), G("[Dialog]\r\n; 注释\r\nBKColor=007777\r\nType=8225\r\n"));
    struct stat st {};
    ASSERT_EQ(::stat(Path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // Nothing but the settings file is left in the folder.
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path() + "/dat")) {
        EXPECT_EQ(e.path().filename(), "Vantaleo.ini");
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(IniFileTest, FailedWriteIsRememberedForTheRun) {
    // No "dat" directory: the write fails and creates nothing.
    IniFile ini(Path());
    EXPECT_FALSE(ini.WriteString("Dialog", "FontSize", "24"));
    EXPECT_FALSE(std::filesystem::exists(Path()));
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/dat"));
    // Every reader of the same path sees the new value.
    EXPECT_EQ(IniFile(Path()).ReadInt("dialog", "fontsize", 20), 24);
    EXPECT_EQ(IniFile(Path()).ReadString("Dialog", "FontSize", "", 64), "24");
    // Other keys and other files are not affected.
    EXPECT_EQ(IniFile(Path()).ReadInt("Dialog", "SplitLine", 30), 30);
    EXPECT_EQ(IniFile(Path("other.ini")).ReadInt("Dialog", "FontSize", 20), 20);
}

TEST_F(IniFileTest, RememberedValueGivesWayToALaterWriteThatLands) {
    IniFile ini(Path());
    EXPECT_FALSE(ini.WriteString("Dialog", "FontSize", "24"));
    EXPECT_FALSE(ini.WriteString("Dialog", "FontSize", "30"));
    EXPECT_EQ(ini.ReadInt("Dialog", "FontSize", 20), 30);
    std::filesystem::create_directories(dir.path() + "/dat");
    EXPECT_TRUE(ini.WriteString("Dialog", "FontSize", "40"));
    EXPECT_EQ(ini.ReadInt("Dialog", "FontSize", 20), 40);
    // The file now decides: an outside change is seen.
    dir.Write("dat/Vantaleo.ini", "[Dialog]\nFontSize=50\n");
    EXPECT_EQ(ini.ReadInt("Dialog", "FontSize", 20), 50);
}

TEST_F(IniFileTest, WriteOverADirectoryFails) {
    std::filesystem::create_directories(Path());
    IniFile ini(Path());
    EXPECT_FALSE(ini.WriteString("Dialog", "Type", "1"));
    EXPECT_TRUE(std::filesystem::is_directory(Path()));
    EXPECT_EQ(ini.ReadInt("Dialog", "Type", -1), 1);
}

TEST_F(IniFileTest, TextIsStoredAsBytes) {
    std::filesystem::create_directories(dir.path() + "/dat");
    IniFile ini(Path());
    const std::string tip = G("保持原注音不变");
    EXPECT_TRUE(ini.WriteString("Dialog", "DuoYinFirstLineTip", tip));
    EXPECT_EQ(ReadFile(Path()), "[Dialog]\nDuoYinFirstLineTip=" + tip + "\n");
    EXPECT_EQ(ini.ReadString("Dialog", "DuoYinFirstLineTip", "", 127), tip);
}

} // namespace
