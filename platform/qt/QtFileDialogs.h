#pragma once

#include "FileDialogService.h"

namespace lumeqa::platform {

// File dialogs on QFileDialog.
class QtFileDialogs final : public FileDialogService {
  public:
    std::optional<QString> GetOpenFileName(QWidget* owner,
                                           const FileDialogRequest& request) override;
    std::optional<QString> GetSaveFileName(QWidget* owner,
                                           const FileDialogRequest& request) override;
};

} // namespace lumeqa::platform
