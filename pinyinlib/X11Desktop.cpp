#include "X11Desktop.h"

namespace lumeqa::pinyinlib {

std::optional<Desktop::Point> X11Desktop::CursorPosition() {
    std::optional<platform::ScreenPoint> p = windows_.PointerPosition();
    if (!p)
        return std::nullopt;
    return Point{p->x, p->y};
}

std::optional<Desktop::WindowInfo> X11Desktop::WindowAt(Point point) {
    platform::X11Windows::Window window = windows_.ClientWindowAt({point.x, point.y});
    if (window == 0)
        return std::nullopt;
    WindowInfo info;
    if (std::optional<platform::WindowClassName> name = windows_.ClassOf(window)) {
        info.classNames.push_back(name->instance);
        info.classNames.push_back(name->className);
    }
    if (std::optional<platform::ScreenRect> r = windows_.RectOf(window)) {
        info.left = r->left;
        info.top = r->top;
        info.right = r->right;
        info.bottom = r->bottom;
    }
    return info;
}

} // namespace lumeqa::pinyinlib
