#pragma once

#include "ExportOptionsPrompt.h"

class QWidget;

namespace lumeqa::platform {
class ColorDialogService;
}

namespace lumeqa::exports {

class ExportStyleStore;

// Runs the export options dialog (CExportOptionsDlg) modally above a window on the options of a
// store; when the user confirmed it, the store has kept and saved the options it gives back.
class ExportOptionsDialogPrompt final : public ExportOptionsPrompt {
  public:
    ExportOptionsDialogPrompt(QWidget* parent, ExportStyleStore& store,
                              platform::ColorDialogService& colorDialog)
        : parent_(parent), store_(store), colorDialog_(colorDialog) {}

    std::optional<ExportStyle> Run(const ExportOptionsVisibility& visibility) override;

  private:
    QWidget* parent_;
    ExportStyleStore& store_;
    platform::ColorDialogService& colorDialog_;
};

} // namespace lumeqa::exports
