#pragma once

#include "ExportOptionsPrompt.h"

class QWidget;

namespace lumeqa::platform {
class ColorDialogService;
}

namespace lumeqa::app {
struct AppSettings;
class SettingsSaver;
} // namespace lumeqa::app

namespace lumeqa::exports {

// Runs the export options dialog (CExportOptionsDlg) modally above a window; true when the user
// confirmed it, the settings being then stored and saved.
class ExportOptionsDialogPrompt final : public ExportOptionsPrompt {
  public:
    ExportOptionsDialogPrompt(QWidget* parent, app::AppSettings& settings,
                              app::SettingsSaver& saver, platform::ColorDialogService& colorDialog)
        : parent_(parent), settings_(settings), saver_(saver), colorDialog_(colorDialog) {}

    bool Run(const ExportOptionsVisibility& visibility) override;

  private:
    QWidget* parent_;
    app::AppSettings& settings_;
    app::SettingsSaver& saver_;
    platform::ColorDialogService& colorDialog_;
};

} // namespace lumeqa::exports
