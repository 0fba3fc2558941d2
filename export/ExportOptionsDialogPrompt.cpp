#include "ExportOptionsDialogPrompt.h"

#include "CExportOptionsDlg.h"

namespace lumeqa::exports {

std::optional<ExportStyle>
ExportOptionsDialogPrompt::Run(const ExportOptionsVisibility& visibility) {
    CExportOptionsDlg dialog(store_, colorDialog_, visibility, parent_);
    if (dialog.DoModal() != platform::IDOK)
        return std::nullopt;
    return dialog.Style();
}

} // namespace lumeqa::exports
