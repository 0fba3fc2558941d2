#include "ExportOptionsDialogPrompt.h"

#include "CExportOptionsDlg.h"

namespace lumeqa::exports {

bool ExportOptionsDialogPrompt::Run(const ExportOptionsVisibility& visibility) {
    CExportOptionsDlg dialog(settings_, saver_, colorDialog_, visibility, parent_);
    return dialog.DoModal() == platform::IDOK;
}

} // namespace lumeqa::exports
