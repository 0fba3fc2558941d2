#include "LoadSettings.h"
#include "FakeDialogColors.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace lumeqa::app;
using lumeqa::platform::Rgb;
using lumeqa::test::G;
using lumeqa::test::U;

namespace {

class LoadSettingsTest : public ::testing::Test {
  protected:
    lumeqa::test::TempDir dir;
    lumeqa::test::FakeDialogColors colors;

    AppSettings Load(const std::string& fileText) {
        dir.Write("dat/Vantaleo.ini", fileText);
        return LoadFrom();
    }
    AppSettings LoadFrom() {
        CSettingsFile file(CSettingsFile::PathIn(dir.path()));
        AppSettings s;
        // Start from values no default has, so that every field is shown to be read.
        s.FontSize = s.SplitLine = s.Type = s.WubiVer = s.DouyinTimer = 777;
        s.ShangShengBianDiao = s.YiQiBaBu = s.ShowSample = s.AcceKey = s.CtrlKey = 777;
        s.AlignMode = s.ColorHanzi = s.ColorPinyin = s.AddSpace = s.FastExport = 777;
        s.BackColor = s.TextColor = s.PolyphoneColor = 0x123456;
        s.PolyphoneFirstLine = s.ImeInputName = s.ExportFontHanzi = s.ExportFontPinyin = "x";
        s.MarkLeft = s.MarkRight = s.MarkFront = s.MarkEnd = "x";
        s.ExportSizeHanzi = s.ExportSizePinyin = 777;
        s.WrapLinesOn = true;
        LoadSettings(file, s, colors);
        return s;
    }
};

TEST_F(LoadSettingsTest, WithoutAFileEveryDefaultApplies) {
    AppSettings s = LoadFrom();
    EXPECT_EQ(s.BackColor, Rgb(0x00, 0x77, 0x77));
    EXPECT_EQ(s.TextColor, Rgb(0xFF, 0x77, 0xFF));
    EXPECT_EQ(s.PolyphoneColor, Rgb(0x80, 0x00, 0xFF));
    EXPECT_EQ(s.FontSize, 20);
    EXPECT_EQ(U(s.PolyphoneFirstLine), "保持原注音不变\n");
    EXPECT_EQ(s.ImeInputName, "IME Standard");
    EXPECT_EQ(U(s.ExportFontHanzi), "宋体");
    EXPECT_EQ(U(s.ExportFontPinyin), "宋体");
    EXPECT_FLOAT_EQ(s.ExportSizeHanzi, 36.0f);
    EXPECT_FLOAT_EQ(s.ExportSizePinyin, 24.0f);
    EXPECT_EQ(s.AlignMode, 0);
    EXPECT_EQ(s.ColorHanzi, 255);
    EXPECT_EQ(s.ColorPinyin, 255);
    EXPECT_EQ(s.AddSpace, 0);
    EXPECT_EQ(s.FastExport, 1);
    EXPECT_EQ(s.SplitLine, 30);
    EXPECT_EQ(s.Type, -1);
    EXPECT_EQ(s.WubiVer, 1);
    EXPECT_EQ(s.DouyinTimer, 5000);
    EXPECT_EQ(s.ShangShengBianDiao, 0);
    EXPECT_EQ(s.YiQiBaBu, 1);
    EXPECT_EQ(s.MarkLeft, "(");
    EXPECT_EQ(s.MarkRight, ")");
    EXPECT_EQ(s.MarkFront, "");
    EXPECT_EQ(s.MarkEnd, "");
    EXPECT_EQ(s.ShowSample, 1);
    EXPECT_EQ(s.AcceKey, 48);
    EXPECT_EQ(s.CtrlKey, 0);
    EXPECT_FALSE(s.WrapLinesOn);
    ASSERT_EQ(colors.calls.size(), 1u);
    EXPECT_EQ(colors.calls[0].first, Rgb(0x00, 0x77, 0x77));
    EXPECT_EQ(colors.calls[0].second, Rgb(0xFF, 0x77, 0xFF));
}

TEST_F(LoadSettingsTest, ARecordThatWasNeverLoadedHoldsTheDefaults) {
    AppSettings fresh;
    AppSettings loaded = LoadFrom();
    EXPECT_EQ(fresh.BackColor, loaded.BackColor);
    EXPECT_EQ(fresh.TextColor, loaded.TextColor);
    EXPECT_EQ(fresh.PolyphoneColor, loaded.PolyphoneColor);
    EXPECT_EQ(fresh.PolyphoneFirstLine, loaded.PolyphoneFirstLine);
    EXPECT_EQ(fresh.ImeInputName, loaded.ImeInputName);
    EXPECT_EQ(fresh.ExportFontHanzi, loaded.ExportFontHanzi);
    EXPECT_EQ(fresh.Type, loaded.Type);
    EXPECT_EQ(fresh.DouyinTimer, loaded.DouyinTimer);
    EXPECT_FALSE(fresh.KanaMode);
    EXPECT_FALSE(fresh.WrapLinesOn);
}

TEST_F(LoadSettingsTest, EveryKeyIsReadFromItsSection) {
    AppSettings s = Load(G("[Dialog]\nBKColor=ff0000\nTextColor=FF\nDuoYinZiColor=GG7777\n"
                           "FontSize=24\nDuoYinFirstLineTip=原样\nIMEInputName=Mozc\n"
                           "SplitLine=40\nType=8225\nWubiVer=2\nDouyinTimer=3000\n"
                           "ShangShengBianDiao=1\nYiQiBaBu=0\nMARKLEFT=[\nMARKRIGHT=]\n"
                           "MARKFRONT=<<\nMARKEND=>>\nShowSample=0\nAcceKey=65\nCtrlKey=3\n"
                           "[MSWORD]\nFontName_HZ=楷体\nFontName_PY=Arial\nFontSize_HZ=10.5\n"
                           "FontSize_PY=12\nAlignMode=3\nColorHZ=16711680\nColorPY=0\n"
                           "AddSpace=1\nFastExport=0\n"));
    EXPECT_EQ(s.BackColor, Rgb(0xFF, 0, 0));
    EXPECT_EQ(s.TextColor, Rgb(0xFF, 0, 0));
    EXPECT_EQ(s.PolyphoneColor, Rgb(0, 0x77, 0x77));
    EXPECT_EQ(s.FontSize, 24);
    EXPECT_EQ(U(s.PolyphoneFirstLine), "原样\n");
    EXPECT_EQ(s.ImeInputName, "Mozc");
    EXPECT_EQ(s.SplitLine, 40);
    EXPECT_EQ(s.Type, 8225);
    EXPECT_EQ(s.WubiVer, 2);
    EXPECT_EQ(s.DouyinTimer, 3000);
    EXPECT_EQ(s.ShangShengBianDiao, 1);
    EXPECT_EQ(s.YiQiBaBu, 0);
    EXPECT_EQ(s.MarkLeft, "[");
    EXPECT_EQ(s.MarkRight, "]");
    EXPECT_EQ(s.MarkFront, "<<");
    EXPECT_EQ(s.MarkEnd, ">>");
    EXPECT_EQ(s.ShowSample, 0);
    EXPECT_EQ(s.AcceKey, 65);
    EXPECT_EQ(s.CtrlKey, 3);
    EXPECT_EQ(U(s.ExportFontHanzi), "楷体");
    EXPECT_EQ(s.ExportFontPinyin, "Arial");
    EXPECT_FLOAT_EQ(s.ExportSizeHanzi, 10.5f);
    EXPECT_FLOAT_EQ(s.ExportSizePinyin, 12.0f);
    EXPECT_EQ(s.AlignMode, 3);
    EXPECT_EQ(s.ColorHanzi, 16711680);
    EXPECT_EQ(s.ColorPinyin, 0);
    EXPECT_EQ(s.AddSpace, 1);
    EXPECT_EQ(s.FastExport, 0);
    ASSERT_EQ(colors.calls.size(), 1u);
    EXPECT_EQ(colors.calls[0].first, Rgb(0xFF, 0, 0));
    EXPECT_EQ(colors.calls[0].second, Rgb(0xFF, 0, 0));
}

TEST_F(LoadSettingsTest, KeysInTheWrongSectionAreNotRead) {
    AppSettings s = Load("[MSWORD]\nFontSize=24\n[Dialog]\nAlignMode=3\n");
    EXPECT_EQ(s.FontSize, 20);
    EXPECT_EQ(s.AlignMode, 0);
}

TEST_F(LoadSettingsTest, GarbageNumbersReadAsTheirLeadingNumberOrZero) {
    AppSettings s = Load("[Dialog]\nFontSize=big\nSplitLine=25px\nType=\nDouyinTimer=-20x\n"
                         "[MSWORD]\nFontSize_HZ=abc\nFontSize_PY=7.5pt\nAlignMode=2.9\n");
    EXPECT_EQ(s.FontSize, 0);
    EXPECT_EQ(s.SplitLine, 25);
    EXPECT_EQ(s.Type, 0);
    EXPECT_EQ(s.DouyinTimer, -20);
    EXPECT_FLOAT_EQ(s.ExportSizeHanzi, 0.0f);
    EXPECT_FLOAT_EQ(s.ExportSizePinyin, 7.5f);
    EXPECT_EQ(s.AlignMode, 2);
    // Keys that are absent still take their defaults.
    EXPECT_EQ(s.WubiVer, 1);
    EXPECT_EQ(s.ShowSample, 1);
}

TEST_F(LoadSettingsTest, ColourTextsHoldAtMostSevenCharacters) {
    // "1234567" of "12345678" is read; the seventh is ignored.
    AppSettings s = Load("[Dialog]\nBKColor=12345678\nTextColor=\nDuoYinZiColor=zz\n");
    EXPECT_EQ(s.BackColor, Rgb(0x12, 0x34, 0x56));
    EXPECT_EQ(s.TextColor, Rgb(0, 0, 0));
    EXPECT_EQ(s.PolyphoneColor, Rgb(0, 0, 0));
}

TEST_F(LoadSettingsTest, TextsAreCutToTheirFields) {
    const std::string longAscii(300, 'a');
    std::string longChinese;
    for (int i = 0; i < 100; ++i)
        longChinese += G("字");
    AppSettings s =
        Load("[Dialog]\nDuoYinFirstLineTip=" + longAscii + "\nIMEInputName=" + longAscii +
             "\nMARKLEFT=" + longAscii + "\nMARKRIGHT=" + longChinese + "\nMARKFRONT=" + longAscii +
             "\nMARKEND=" + longChinese + "\n[MSWORD]\nFontName_HZ=" + longAscii +
             "\nFontName_PY=" + longChinese + "\n");
    // The tip: 126 bytes from the file, then the line feed: 127 bytes and the terminator.
    EXPECT_EQ(s.PolyphoneFirstLine, std::string(126, 'a') + "\n");
    EXPECT_EQ(s.ImeInputName, std::string(63, 'a'));
    EXPECT_EQ(s.MarkLeft, std::string(15, 'a'));
    // Double-byte characters are never split: 15 bytes of room hold 7 characters.
    EXPECT_EQ(s.MarkRight, longChinese.substr(0, 14));
    EXPECT_EQ(s.MarkFront, std::string(127, 'a'));
    EXPECT_EQ(s.MarkEnd, longChinese.substr(0, 126));
    EXPECT_EQ(s.ExportFontHanzi, std::string(127, 'a'));
    EXPECT_EQ(s.ExportFontPinyin, longChinese.substr(0, 126));
}

TEST_F(LoadSettingsTest, ChineseTipIsCutOnACharacterBoundary) {
    std::string tip;
    for (int i = 0; i < 70; ++i)
        tip += G("多");
    AppSettings s = Load("[Dialog]\nDuoYinFirstLineTip=" + tip + "\n");
    EXPECT_EQ(s.PolyphoneFirstLine, tip.substr(0, 126) + "\n");
}

TEST_F(LoadSettingsTest, RunTimeFlagsAreNotSettings) {
    AppSettings s = Load("[Dialog]\nKanaMode=1\nWrapLinesOn=1\n");
    EXPECT_FALSE(s.WrapLinesOn);
    EXPECT_FALSE(s.KanaMode);
}

TEST(SettingsReal, ReadsTheLeadingRealNumber) {
    EXPECT_FLOAT_EQ(SettingsReal("36"), 36.0f);
    EXPECT_FLOAT_EQ(SettingsReal("  24"), 24.0f);
    EXPECT_FLOAT_EQ(SettingsReal("+1.5e1"), 15.0f);
    EXPECT_FLOAT_EQ(SettingsReal("-2.25"), -2.25f);
    EXPECT_FLOAT_EQ(SettingsReal(".5"), 0.5f);
    EXPECT_FLOAT_EQ(SettingsReal("abc"), 0.0f);
    EXPECT_FLOAT_EQ(SettingsReal(""), 0.0f);
    // Hand-edited values that would make no size (or overflow a float) read as 0.
    EXPECT_FLOAT_EQ(SettingsReal("inf"), 0.0f);
    EXPECT_FLOAT_EQ(SettingsReal("nan"), 0.0f);
    EXPECT_FLOAT_EQ(SettingsReal("1e300"), 0.0f);
    EXPECT_FLOAT_EQ(SettingsReal("-1e300"), 0.0f);
}

} // namespace
