#pragma once

#include "ColorRef.h"

#include <optional>

class QWidget;

namespace lumeqa::platform {

// The platform's modal colour dialog, with its custom colours shown, starting at a colour.
// The answer is the chosen colour, or nothing when the user cancels. Tests put a fake in its
// place.
class ColorDialogService {
  public:
    virtual ~ColorDialogService() = default;
    virtual std::optional<ColorRef> ChooseColor(QWidget* owner, ColorRef initial) = 0;
};

} // namespace lumeqa::platform
