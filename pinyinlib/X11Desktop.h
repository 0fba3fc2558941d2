#pragma once

#include "Desktop.h"
#include "X11Windows.h"

namespace lumeqa::pinyinlib {

// The X11 desktop: the pointer, and the top-level window of a program under a point, which goes
// by both names of its WM_CLASS.
class X11Desktop final : public Desktop {
  public:
    std::optional<Point> CursorPosition() override;
    std::optional<WindowInfo> WindowAt(Point point) override;

  private:
    platform::X11Windows windows_;
};

} // namespace lumeqa::pinyinlib
