#pragma once

#include "ColorDialogService.h"
#include "DesktopService.h"
#include "FileDialogService.h"
#include "MessageBoxService.h"

#include <memory>

namespace lumeqa {
class MessageService;
}

namespace lumeqa::platform {

// The platform's interactive services, handed to the windows as one bundle. The program uses
// QtUiServices; a test fills the pointers with fakes. None is null.
struct UiServices {
    MessageBoxService* messageBoxes = nullptr;
    FileDialogService* fileDialogs = nullptr;
    ColorDialogService* colorDialog = nullptr;
    DesktopService* desktop = nullptr;
};

// Owns the Qt implementation of every service.
class QtUiServices {
  public:
    QtUiServices();
    ~QtUiServices();
    QtUiServices(const QtUiServices&) = delete;
    QtUiServices& operator=(const QtUiServices&) = delete;

    UiServices Services() const;
    // The message boxes again, as the engine's message service.
    lumeqa::MessageService& EngineMessages() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace lumeqa::platform
