#pragma once

#include "AppSettings.h"
#include "CSettingsFile.h"
#include "DialogColorSink.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lumeqa::app {

// The savers: each writes its keys to the settings file at once, in the order given. The caller
// has stored the new value in AppSettings already; a failed write is not reported (the value
// stays in AppSettings, and in the file's memory, for the rest of the run).
class SettingsSaver {
  public:
    SettingsSaver(CSettingsFile& file, const AppSettings& settings,
                  platform::DialogColorSink& colors)
        : file_(file), settings_(settings), colors_(colors) {}

    // TextColor, then the dialog colours again from AppSettings.
    void SaveTextColor(std::string_view colorText);
    // BKColor, then the dialog colours again.
    void SaveBackColor(std::string_view colorText);
    void SavePolyphoneColor(std::string_view colorText); // DuoYinZiColor
    void SaveFontSize(std::int32_t size);                // FontSize
    void SaveSplitLine();                                // SplitLine from AppSettings
    void SaveType(std::int32_t optionsWord);             // Type
    void SaveWubiVer(std::int32_t version);              // WubiVer
    void SaveDouyinTimer(std::int32_t milliseconds);     // DouyinTimer
    void SaveShangSheng(std::int32_t flag);              // ShangShengBianDiao
    void SaveYiQiBaBu(std::int32_t flag);                // YiQiBaBu
    void SaveShowSample(std::int32_t flag);              // ShowSample
    void SaveReadingMarks(std::string_view left, std::string_view right); // MARKLEFT, MARKRIGHT
    void SaveSentenceMarks(std::string_view front, std::string_view end); // MARKFRONT, MARKEND
    void SaveHotkey(std::int32_t key, std::int32_t modifier);             // AcceKey, CtrlKey
    // FontName_HZ, FontName_PY, FontSize_HZ, FontSize_PY (each "%.1f"), AlignMode, ColorHZ,
    // ColorPY, AddSpace, FastExport, from AppSettings.
    void SaveExportOptions();

    // A real number as the export sizes are written: one decimal ("36.0", "10.5"), whatever the
    // locale.
    static std::string FormatReal(float value);

  private:
    CSettingsFile& file_;
    const AppSettings& settings_;
    platform::DialogColorSink& colors_;
};

} // namespace lumeqa::app
