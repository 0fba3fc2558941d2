#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumeqa::pinyinlib {

// What the capture cycle asks of the desktop: where the cursor is and which window lies there.
class Desktop {
  public:
    struct Point {
        int x = 0;
        int y = 0;
    };
    struct WindowInfo {
        std::vector<std::string> classNames; // a window may go by more than one class name
        int left = 0;                        // screen rectangle, right and bottom exclusive
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    virtual ~Desktop() = default;
    virtual std::optional<Point> CursorPosition() = 0;
    virtual std::optional<WindowInfo> WindowAt(Point point) = 0;
};

} // namespace lumeqa::pinyinlib
