#pragma once

#include "ColorDialogService.h"

namespace lumeqa::platform {

// The colour dialog on QColorDialog.
class QtColorDialog final : public ColorDialogService {
  public:
    std::optional<ColorRef> ChooseColor(QWidget* owner, ColorRef initial) override;
};

} // namespace lumeqa::platform
