#include "UiServices.h"

#include "QtColorDialog.h"
#include "QtDesktopService.h"
#include "QtFileDialogs.h"
#include "QtMessageBoxes.h"

namespace lumeqa::platform {

struct QtUiServices::Impl {
    QtMessageBoxes messageBoxes;
    QtFileDialogs fileDialogs;
    QtColorDialog colorDialog;
    QtDesktopService desktop;
};

QtUiServices::QtUiServices() : impl_(std::make_unique<Impl>()) {}
QtUiServices::~QtUiServices() = default;

UiServices QtUiServices::Services() const {
    return UiServices{&impl_->messageBoxes, &impl_->fileDialogs, &impl_->colorDialog,
                      &impl_->desktop};
}

lumeqa::MessageService& QtUiServices::EngineMessages() const {
    return impl_->messageBoxes;
}

} // namespace lumeqa::platform
