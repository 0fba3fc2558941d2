#include "LoadSettings.h"

#include "ColorText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace lumeqa::app {

float SettingsReal(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    if (i < text.size() && text[i] == '+' && (i + 1 >= text.size() || text[i + 1] != '-'))
        ++i;
    double value = 0;
    auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
    (void)end;
    // "inf", "nan" and numbers no single-precision real can hold are no sizes.
    if (error != std::errc() || !std::isfinite(value) ||
        std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return 0;
    return static_cast<float>(value);
}

void LoadSettings(const CSettingsFile& file, AppSettings& s, platform::DialogColorSink& colors) {
    const size_t colorSize = AppSettings::ColorTextSize;
    std::string back = file.ReadString(DialogSection, "BKColor", defaults::BackColor, colorSize);
    std::string text = file.ReadString(DialogSection, "TextColor", defaults::TextColor, colorSize);
    std::string polyphone =
        file.ReadString(DialogSection, "DuoYinZiColor", defaults::PolyphoneColor, colorSize);

    s.ImeInputName = file.ReadString(DialogSection, "IMEInputName", defaults::ImeInputName,
                                     AppSettings::ImeInputNameSize);
    // At most 126 bytes from the file, so that the line feed and the terminator fit.
    s.PolyphoneFirstLine =
        file.ReadString(DialogSection, "DuoYinFirstLineTip", defaults::PolyphoneFirstLine,
                        AppSettings::PolyphoneFirstLineSize - 1) +
        "\n";

    s.FontSize = file.ReadInt(DialogSection, "FontSize", 20);
    s.SplitLine = file.ReadInt(DialogSection, "SplitLine", 30);
    s.Type = file.ReadInt(DialogSection, "Type", -1);
    s.WubiVer = file.ReadInt(DialogSection, "WubiVer", 1);
    s.DouyinTimer = file.ReadInt(DialogSection, "DouyinTimer", 5000);
    s.ShangShengBianDiao = file.ReadInt(DialogSection, "ShangShengBianDiao", 0);
    s.YiQiBaBu = file.ReadInt(DialogSection, "YiQiBaBu", 1);
    s.ShowSample = file.ReadInt(DialogSection, "ShowSample", 1);
    s.AcceKey = file.ReadInt(DialogSection, "AcceKey", 48);
    s.CtrlKey = file.ReadInt(DialogSection, "CtrlKey", 0);

    s.MarkLeft = file.ReadString(DialogSection, "MARKLEFT", "(", AppSettings::ReadingMarkSize);
    s.MarkRight = file.ReadString(DialogSection, "MARKRIGHT", ")", AppSettings::ReadingMarkSize);
    s.MarkFront = file.ReadString(DialogSection, "MARKFRONT", "", AppSettings::SentenceMarkSize);
    s.MarkEnd = file.ReadString(DialogSection, "MARKEND", "", AppSettings::SentenceMarkSize);

    s.WrapLinesOn = false;

    s.BackColor = ColorFromText(back);
    s.TextColor = ColorFromText(text);
    s.PolyphoneColor = ColorFromText(polyphone);
    colors.SetDialogColors(s.BackColor, s.TextColor);

    s.ExportFontHanzi =
        file.ReadString(WordSection, "FontName_HZ", defaults::SongTi, AppSettings::ExportFontSize);
    s.ExportFontPinyin =
        file.ReadString(WordSection, "FontName_PY", defaults::SongTi, AppSettings::ExportFontSize);
    s.ExportSizeHanzi = SettingsReal(file.ReadString(
        WordSection, "FontSize_HZ", defaults::ExportSizeHanzi, AppSettings::ExportSizeTextSize));
    s.ExportSizePinyin = SettingsReal(file.ReadString(
        WordSection, "FontSize_PY", defaults::ExportSizePinyin, AppSettings::ExportSizeTextSize));
    s.AlignMode = file.ReadInt(WordSection, "AlignMode", 0);
    s.ColorHanzi = file.ReadInt(WordSection, "ColorHZ", 255);
    s.ColorPinyin = file.ReadInt(WordSection, "ColorPY", 255);
    s.AddSpace = file.ReadInt(WordSection, "AddSpace", 0);
    s.FastExport = file.ReadInt(WordSection, "FastExport", 1);
}

} // namespace lumeqa::app
