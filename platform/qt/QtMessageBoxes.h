#pragma once

#include "MessageBoxService.h"
#include "Services.h"

namespace lumeqa::platform {

// Message boxes on QMessageBox, in the dialog colours. Also the engine's message service,
// whose GB18030 texts it shows with an OK button.
class QtMessageBoxes final : public MessageBoxService, public lumeqa::MessageService {
  public:
    int MessageBox(QWidget* owner, const QString& text, const QString& caption,
                   unsigned type) override;
    void ShowMessage(const std::string& text, const std::string& caption) override;
};

} // namespace lumeqa::platform
