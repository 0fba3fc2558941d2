#pragma once

#include "ExportStyleStore.h"

namespace lumeqa::app {

struct AppSettings;
class SettingsSaver;

// The export options of the settings (section "MSWORD") as the exports take them.
exports::ExportStyle ExportStyleFromSettings(const AppSettings& settings);
// The export options back into the settings; the other settings stay as they are.
void StoreExportStyle(const exports::ExportStyle& style, AppSettings& settings);

// The export options dialog's store on the program's settings: it opens with the settings'
// export options, and what the user confirmed goes back into the settings and is saved at once
// (SaveExportOptions).
class SettingsExportStyleStore final : public exports::ExportStyleStore {
  public:
    SettingsExportStyleStore(AppSettings& settings, SettingsSaver& saver)
        : settings_(settings), saver_(saver) {}

    exports::ExportStyle Current() const override;
    void Keep(const exports::ExportStyle& style) override;

  private:
    AppSettings& settings_;
    SettingsSaver& saver_;
};

} // namespace lumeqa::app
