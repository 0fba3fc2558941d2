#include "SettingsExportStyleStore.h"

#include "AppSettings.h"
#include "SettingsSaver.h"

namespace lumeqa::app {

// A font name the dialog stores fits the field the settings file is read into.
static_assert(exports::ExportStyle::FontNameSize == AppSettings::ExportFontSize);

exports::ExportStyle ExportStyleFromSettings(const AppSettings& settings) {
    exports::ExportStyle style;
    style.look.fontHanzi = settings.ExportFontHanzi;
    style.look.fontPinyin = settings.ExportFontPinyin;
    style.look.sizeHanzi = settings.ExportSizeHanzi;
    style.look.sizePinyin = settings.ExportSizePinyin;
    style.look.alignMode = settings.AlignMode;
    style.look.colorHanzi = settings.ColorHanzi;
    style.look.colorPinyin = settings.ColorPinyin;
    style.addSpace = settings.AddSpace;
    style.fastExport = settings.FastExport;
    return style;
}

void StoreExportStyle(const exports::ExportStyle& style, AppSettings& settings) {
    settings.ExportFontHanzi = style.look.fontHanzi;
    settings.ExportFontPinyin = style.look.fontPinyin;
    settings.ExportSizeHanzi = style.look.sizeHanzi;
    settings.ExportSizePinyin = style.look.sizePinyin;
    settings.AlignMode = style.look.alignMode;
    settings.ColorHanzi = style.look.colorHanzi;
    settings.ColorPinyin = style.look.colorPinyin;
    settings.AddSpace = style.addSpace;
    settings.FastExport = style.fastExport;
}

exports::ExportStyle SettingsExportStyleStore::Current() const {
    return ExportStyleFromSettings(settings_);
}

void SettingsExportStyleStore::Keep(const exports::ExportStyle& style) {
    StoreExportStyle(style, settings_);
    saver_.SaveExportOptions();
}

} // namespace lumeqa::app
