#include "AppSettings.h"

#include "ColorText.h"

namespace lumeqa::app {

AppSettings::AppSettings()
    : BackColor(ColorFromText(defaults::BackColor)), TextColor(ColorFromText(defaults::TextColor)),
      PolyphoneColor(ColorFromText(defaults::PolyphoneColor)),
      PolyphoneFirstLine(std::string(defaults::PolyphoneFirstLine) + "\n"),
      ImeInputName(defaults::ImeInputName), ExportFontHanzi(defaults::SongTi),
      ExportFontPinyin(defaults::SongTi) {}

} // namespace lumeqa::app
