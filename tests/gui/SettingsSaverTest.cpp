#include "SettingsSaver.h"
#include "ColorText.h"
#include "FakeDialogColors.h"
#include "LoadSettings.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

using namespace lumeqa::app;
using lumeqa::platform::Rgb;
using lumeqa::test::G;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SettingsSaverTest : public ::testing::Test {
  protected:
    SettingsSaverTest() : file(CSettingsFile::PathIn(dir.path())), saver(file, settings, colors) {
        std::filesystem::create_directories(dir.path() + "/dat");
    }
    std::string Text() const { return ReadFile(file.Path()); }

    lumeqa::test::TempDir dir;
    CSettingsFile file;
    AppSettings settings;
    lumeqa::test::FakeDialogColors colors;
    SettingsSaver saver;
};

struct SaverCase {
    const char* name;
    std::function<void(SettingsSaver&, AppSettings&)> save;
    const char* expected;
};

void PrintTo(const SaverCase& c, std::ostream* os) {
    *os << c.name;
}

class EachSaver : public SettingsSaverTest, public ::testing::WithParamInterface<SaverCase> {};

TEST_P(EachSaver, WritesItsKeysInOrder) {
    GetParam().save(saver, settings);
    EXPECT_EQ(Text(), GetParam().expected);
}

const SaverCase SaverCases[] = {
    {"TextColor", [](SettingsSaver& s, AppSettings&) { s.SaveTextColor("FF0000"); },
     "[Dialog]\nTextColor=FF0000\n"},
    {"BackColor", [](SettingsSaver& s, AppSettings&) { s.SaveBackColor("0000FF"); },
     "[Dialog]\nBKColor=0000FF\n"},
    {"PolyphoneColor", [](SettingsSaver& s, AppSettings&) { s.SavePolyphoneColor("8000FF"); },
     "[Dialog]\nDuoYinZiColor=8000FF\n"},
    {"FontSize", [](SettingsSaver& s, AppSettings&) { s.SaveFontSize(24); },
     "[Dialog]\nFontSize=24\n"},
    {"SplitLine",
     [](SettingsSaver& s, AppSettings& a) {
         a.SplitLine = 44;
         s.SaveSplitLine();
     },
     "[Dialog]\nSplitLine=44\n"},
    {"Type", [](SettingsSaver& s, AppSettings&) { s.SaveType(8225); }, "[Dialog]\nType=8225\n"},
    {"NegativeType", [](SettingsSaver& s, AppSettings&) { s.SaveType(-1); }, "[Dialog]\nType=-1\n"},
    {"WubiVer", [](SettingsSaver& s, AppSettings&) { s.SaveWubiVer(2); }, "[Dialog]\nWubiVer=2\n"},
    {"DouyinTimer", [](SettingsSaver& s, AppSettings&) { s.SaveDouyinTimer(2500); },
     "[Dialog]\nDouyinTimer=2500\n"},
    {"ShangSheng", [](SettingsSaver& s, AppSettings&) { s.SaveShangSheng(1); },
     "[Dialog]\nShangShengBianDiao=1\n"},
    {"YiQiBaBu", [](SettingsSaver& s, AppSettings&) { s.SaveYiQiBaBu(0); },
     "[Dialog]\nYiQiBaBu=0\n"},
    {"ShowSample", [](SettingsSaver& s, AppSettings&) { s.SaveShowSample(0); },
     "[Dialog]\nShowSample=0\n"},
    {"ReadingMarks", [](SettingsSaver& s, AppSettings&) { s.SaveReadingMarks("[", "]"); },
     "[Dialog]\nMARKLEFT=[\nMARKRIGHT=]\n"},
    {"SentenceMarks", [](SettingsSaver& s, AppSettings&) { s.SaveSentenceMarks("<", ">"); },
     "[Dialog]\nMARKFRONT=<\nMARKEND=>\n"},
    {"Hotkey", [](SettingsSaver& s, AppSettings&) { s.SaveHotkey(65, 2); },
     "[Dialog]\nAcceKey=65\nCtrlKey=2\n"},
    {"ExportOptions",
     [](SettingsSaver& s, AppSettings& a) {
         a.ExportFontPinyin = "Arial";
         a.ExportSizePinyin = 10.5f;
         a.AlignMode = 4;
         a.ColorHanzi = 0;
         a.ColorPinyin = 16711680;
         a.AddSpace = 1;
         a.FastExport = 0;
         s.SaveExportOptions();
     },
     "[MSWORD]\nFontName_HZ=\xCB\xCE\xCC\xE5\nFontName_PY=Arial\nFontSize_HZ=36.0\n"
     "FontSize_PY=10.5\nAlignMode=4\nColorHZ=0\nColorPY=16711680\nAddSpace=1\nFastExport=0\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, EachSaver, ::testing::ValuesIn(SaverCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SettingsSaverTest, ColourSaversSetTheDialogColoursAgain) {
    settings.BackColor = Rgb(1, 2, 3);
    settings.TextColor = Rgb(4, 5, 6);
    saver.SaveTextColor("040506");
    saver.SaveBackColor("010203");
    saver.SavePolyphoneColor("070809");
    ASSERT_EQ(colors.calls.size(), 2u);
    for (const auto& call : colors.calls) {
        EXPECT_EQ(call.first, Rgb(1, 2, 3));
        EXPECT_EQ(call.second, Rgb(4, 5, 6));
    }
}

TEST_F(SettingsSaverTest, PickingPureBlueWritesBlue) {
    settings.BackColor = Rgb(0, 0, 0xFF);
    saver.SaveBackColor(ColorToText(settings.BackColor));
    EXPECT_EQ(Text(), "[Dialog]\nBKColor=0000FF\n");
    AppSettings reloaded;
    LoadSettings(file, reloaded, colors);
    EXPECT_EQ(reloaded.BackColor, Rgb(0, 0, 0xFF));
}

TEST_F(SettingsSaverTest, ExportSizesGoBackWithOneDecimal) {
    dir.Write("dat/Vantaleo.ini", "[MSWORD]\nFontSize_HZ=10.5\nFontSize_PY=36\n");
    LoadSettings(file, settings, colors);
    saver.SaveExportOptions();
    AppSettings reloaded;
    LoadSettings(file, reloaded, colors);
    EXPECT_EQ(reloaded.ExportSizeHanzi, 10.5f);
    EXPECT_NE(Text().find("FontSize_HZ=10.5\n"), std::string::npos) << Text();
    EXPECT_NE(Text().find("FontSize_PY=36.0\n"), std::string::npos) << Text();
}

TEST_F(SettingsSaverTest, TypeIsAbsentUntilSaved) {
    saver.SaveFontSize(22);
    EXPECT_EQ(Text().find("Type="), std::string::npos);
    saver.SaveType(0x0001 | 0x0020 | 0x2000);
    AppSettings reloaded;
    LoadSettings(file, reloaded, colors);
    EXPECT_EQ(reloaded.Type, 8225);
    EXPECT_EQ(reloaded.FontSize, 22);
}

TEST_F(SettingsSaverTest, SaversKeepTheOtherKeys) {
    dir.Write("dat/Vantaleo.ini",
              G("[Dialog]\r\nBKColor=007777\r\nFontSize=20\r\n\r\n[ReplacePinyin]\r\nS1=ü\r\n"));
    saver.SaveFontSize(30);
    saver.SaveReadingMarks("<", ">");
    EXPECT_EQ(Text(), G("[Dialog]\r\nBKColor=007777\r\nFontSize=30\r\nMARKLEFT=<\r\n"
                        "MARKRIGHT=>\r\n\r\n[ReplacePinyin]\r\nS1=ü\r\n"));
}

TEST_F(SettingsSaverTest, FailedSaveIsSilentAndTheValueStaysForTheRun) {
    std::filesystem::remove_all(dir.path() + "/dat");
    saver.SaveFontSize(26);
    saver.SaveHotkey(70, 1);
    EXPECT_FALSE(std::filesystem::exists(file.Path()));
    AppSettings reloaded;
    LoadSettings(CSettingsFile(file.Path()), reloaded, colors);
    EXPECT_EQ(reloaded.FontSize, 26);
    EXPECT_EQ(reloaded.AcceKey, 70);
    EXPECT_EQ(reloaded.CtrlKey, 1);
}

TEST(SettingsSaverFormat, OneDecimal) {
    EXPECT_EQ(SettingsSaver::FormatReal(36.0f), "36.0");
    EXPECT_EQ(SettingsSaver::FormatReal(10.5f), "10.5");
    EXPECT_EQ(SettingsSaver::FormatReal(0.0f), "0.0");
    EXPECT_EQ(SettingsSaver::FormatReal(7.25f), "7.2");
    EXPECT_EQ(SettingsSaver::FormatReal(-3.0f), "-3.0");
}

} // namespace
