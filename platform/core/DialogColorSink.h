#pragma once

#include "ColorRef.h"

namespace lumeqa::platform {

// Receives the background and text colours that every dialog and message box of the program
// opened from now on uses. The Qt side implements it (DialogColors); tests record the calls.
class DialogColorSink {
  public:
    virtual ~DialogColorSink() = default;
    virtual void SetDialogColors(ColorRef background, ColorRef text) = 0;
};

} // namespace lumeqa::platform
