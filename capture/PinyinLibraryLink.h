#pragma once

#include "CaptureLibrary.h"
#include "HotkeyLibrary.h"

#include <memory>

namespace lumeqa::capture {

// The main window's two library interfaces on the C exports of libPinyin: the tip window and
// screen capture, and the replacement hotkeys.
class PinyinLibraryLink : public app::CaptureLibrary, public app::HotkeyLibrary {
  public:
    // The link, or null when the program was built without the library.
    static std::unique_ptr<PinyinLibraryLink> Open();

    void CreateFlyWin(platform::HWND host, platform::ColorRef background,
                      platform::ColorRef text) override;
    void DestoryFlyWin() override;
    void SetGetWord() override;
    void StopGetWord() override;
    bool IsGetWord() override;
    void SetColor_Text(platform::ColorRef text) override;
    void SetColor_Back(platform::ColorRef background) override;
    void SetFont_Size(int pixels) override;
    void SetInstallHook_Key(int key, int modifier) override;
    void SetInstallHook_Flag(int flag, platform::HWND host) override;
};

} // namespace lumeqa::capture
