#include "SettingsSaver.h"

#include "LoadSettings.h"

#include <charconv>

namespace lumeqa::app {

std::string SettingsSaver::FormatReal(float value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                      std::chars_format::fixed, 1);
    if (error != std::errc())
        return "0.0";
    return std::string(buffer, end);
}

void SettingsSaver::SaveTextColor(std::string_view colorText) {
    file_.WriteString(DialogSection, "TextColor", colorText);
    colors_.SetDialogColors(settings_.BackColor, settings_.TextColor);
}

void SettingsSaver::SaveBackColor(std::string_view colorText) {
    file_.WriteString(DialogSection, "BKColor", colorText);
    colors_.SetDialogColors(settings_.BackColor, settings_.TextColor);
}

void SettingsSaver::SavePolyphoneColor(std::string_view colorText) {
    file_.WriteString(DialogSection, "DuoYinZiColor", colorText);
}

void SettingsSaver::SaveFontSize(std::int32_t size) {
    file_.WriteInt(DialogSection, "FontSize", size);
}

void SettingsSaver::SaveSplitLine() {
    file_.WriteInt(DialogSection, "SplitLine", settings_.SplitLine);
}

void SettingsSaver::SaveType(std::int32_t optionsWord) {
    file_.WriteInt(DialogSection, "Type", optionsWord);
}

void SettingsSaver::SaveWubiVer(std::int32_t version) {
    file_.WriteInt(DialogSection, "WubiVer", version);
}

void SettingsSaver::SaveDouyinTimer(std::int32_t milliseconds) {
    file_.WriteInt(DialogSection, "DouyinTimer", milliseconds);
}

void SettingsSaver::SaveShangSheng(std::int32_t flag) {
    file_.WriteInt(DialogSection, "ShangShengBianDiao", flag);
}

void SettingsSaver::SaveYiQiBaBu(std::int32_t flag) {
    file_.WriteInt(DialogSection, "YiQiBaBu", flag);
}

void SettingsSaver::SaveShowSample(std::int32_t flag) {
    file_.WriteInt(DialogSection, "ShowSample", flag);
}

void SettingsSaver::SaveReadingMarks(std::string_view left, std::string_view right) {
    file_.WriteString(DialogSection, "MARKLEFT", left);
    file_.WriteString(DialogSection, "MARKRIGHT", right);
}

void SettingsSaver::SaveSentenceMarks(std::string_view front, std::string_view end) {
    file_.WriteString(DialogSection, "MARKFRONT", front);
    file_.WriteString(DialogSection, "MARKEND", end);
}

void SettingsSaver::SaveHotkey(std::int32_t key, std::int32_t modifier) {
    file_.WriteInt(DialogSection, "AcceKey", key);
    file_.WriteInt(DialogSection, "CtrlKey", modifier);
}

void SettingsSaver::SaveExportOptions() {
    file_.WriteString(WordSection, "FontName_HZ", settings_.ExportFontHanzi);
    file_.WriteString(WordSection, "FontName_PY", settings_.ExportFontPinyin);
    file_.WriteString(WordSection, "FontSize_HZ", FormatReal(settings_.ExportSizeHanzi));
    file_.WriteString(WordSection, "FontSize_PY", FormatReal(settings_.ExportSizePinyin));
    file_.WriteInt(WordSection, "AlignMode", settings_.AlignMode);
    file_.WriteInt(WordSection, "ColorHZ", settings_.ColorHanzi);
    file_.WriteInt(WordSection, "ColorPY", settings_.ColorPinyin);
    file_.WriteInt(WordSection, "AddSpace", settings_.AddSpace);
    file_.WriteInt(WordSection, "FastExport", settings_.FastExport);
}

} // namespace lumeqa::app
