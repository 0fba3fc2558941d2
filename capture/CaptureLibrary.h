#pragma once

#include "ColorRef.h"
#include "WindowMessages.h"

namespace lumeqa::app {

// The calls the main window makes into the screen-capture library: the tip window, the
// capture switch, and the tip's colours and font size. Without the library (a null pointer
// where the window expects one) screen capture stays off and these steps do nothing.
class CaptureLibrary {
  public:
    virtual ~CaptureLibrary() = default;
    virtual void CreateFlyWin(platform::HWND host, platform::ColorRef background,
                              platform::ColorRef text) = 0;
    virtual void DestoryFlyWin() = 0;
    virtual void SetGetWord() = 0;
    virtual void StopGetWord() = 0;
    virtual bool IsGetWord() = 0;
    virtual void SetColor_Text(platform::ColorRef text) = 0;
    virtual void SetColor_Back(platform::ColorRef background) = 0;
    virtual void SetFont_Size(int pixels) = 0;
};

} // namespace lumeqa::app
