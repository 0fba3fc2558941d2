#pragma once

#include <cstdint>

namespace lumeqa::platform {
class CDialog;
}

namespace lumeqa::app {

// The option controls of the main window and the options word they stand for.
class OptionControls {
  public:
    explicit OptionControls(platform::CDialog& window) : window_(window) {}

    // Checks the controls of a saved options word ("Type"; -1: never saved). Only checks: the
    // controls start unchecked. Segmentation, Orvena, Wubi, kana, capture and clipboard watch
    // are never restored.
    void Restore(std::int32_t type, bool big5System, bool ntPlatform);

    // The options word of the controls as they stand, without OptSegment (which Convert adds
    // when it segments).
    std::uint32_t ReadWord() const;

    // The ID of the checked layout radio (1023 when none is checked).
    int CheckedLayout() const;

  private:
    platform::CDialog& window_;
};

} // namespace lumeqa::app
