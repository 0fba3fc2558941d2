#pragma once

#include "ColorRef.h"

#include <cstdint>
#include <string>

namespace lumeqa::app {

// Every value of the settings file, read once at start (LoadSettings) and written back key by
// key when the user confirms a change (SettingsSaver). Texts are GB18030; each text field has
// a width in bytes, terminator included (the *Size constants), to which a value read from the
// file is cut. Until LoadSettings runs, every field holds its default.
struct AppSettings {
    static constexpr size_t ColorTextSize = 8;
    static constexpr size_t PolyphoneFirstLineSize = 128;
    static constexpr size_t ImeInputNameSize = 64;
    static constexpr size_t ExportFontSize = 128;
    static constexpr size_t ExportSizeTextSize = 64;
    static constexpr size_t ReadingMarkSize = 16;
    static constexpr size_t SentenceMarkSize = 128;

    // Section "Dialog".
    platform::ColorRef BackColor;      // BKColor, default "007777"
    platform::ColorRef TextColor;      // TextColor, default "FF77FF"
    platform::ColorRef PolyphoneColor; // DuoYinZiColor, default "8000FF"
    std::int32_t FontSize = 20;        // FontSize, pixels
    // DuoYinFirstLineTip with a line feed appended when read; default "保持原注音不变".
    std::string PolyphoneFirstLine;
    std::string ImeInputName; // IMEInputName, default "IME Standard"

    // Section "MSWORD": export options.
    std::string ExportFontHanzi;  // FontName_HZ, default "宋体"
    std::string ExportFontPinyin; // FontName_PY, default "宋体"
    float ExportSizeHanzi = 36;   // FontSize_HZ
    float ExportSizePinyin = 24;  // FontSize_PY
    std::int32_t AlignMode = 0;
    std::int32_t ColorHanzi = 255;  // ColorHZ
    std::int32_t ColorPinyin = 255; // ColorPY
    std::int32_t AddSpace = 0;
    std::int32_t FastExport = 1;

    // Section "Dialog" again.
    std::int32_t SplitLine = 30;         // line-wrap width, bytes
    std::int32_t Type = -1;              // the options word; -1: never saved
    std::int32_t WubiVer = 1;            // 1 (86) or 2 (98)
    std::int32_t DouyinTimer = 5000;     // polyphone popup time, milliseconds
    std::int32_t ShangShengBianDiao = 0; // third-tone sandhi
    std::int32_t YiQiBaBu = 1;           // "一七八不" sandhi
    std::string MarkLeft = "(";          // MARKLEFT
    std::string MarkRight = ")";         // MARKRIGHT
    std::string MarkFront;               // MARKFRONT
    std::string MarkEnd;                 // MARKEND
    std::int32_t ShowSample = 1;
    std::int32_t AcceKey = 48; // hotkey virtual-key code
    std::int32_t CtrlKey = 0;  // hotkey modifier, 0..3

    // Run-time flags kept in the same record; never read from or written to the file.
    bool KanaMode = false;
    bool WrapLinesOn = false;

    AppSettings();
};

// The defaults of the texts, as the settings file holds them (GB18030).
namespace defaults {
inline constexpr const char* BackColor = "007777";
inline constexpr const char* TextColor = "FF77FF";
inline constexpr const char* PolyphoneColor = "8000FF";
inline constexpr const char* PolyphoneFirstLine =
    "\xB1\xA3\xB3\xD6\xD4\xAD\xD7\xA2\xD2\xF4\xB2\xBB\xB1\xE4"; // 保持原注音不变
inline constexpr const char* ImeInputName = "IME Standard";
inline constexpr const char* SongTi = "\xCB\xCE\xCC\xE5"; // 宋体
inline constexpr const char* ExportSizeHanzi = "36";
inline constexpr const char* ExportSizePinyin = "24";
} // namespace defaults

} // namespace lumeqa::app
