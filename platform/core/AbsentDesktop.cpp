#include "AbsentDesktop.h"

namespace lumeqa::platform {

std::optional<PointedWindow> AbsentDesktop::WindowUnderPointer() {
    return std::nullopt;
}

bool AbsentDesktop::IsOwnWindow(DesktopWindow) {
    return false;
}

bool AbsentDesktop::Activate(DesktopWindow) {
    return false;
}

bool AbsentDesktop::AltDown() {
    return false;
}

void AbsentDesktop::ReleaseAlt() {}

void AbsentDesktop::SendCopy(bool) {}

void AbsentDesktop::SendPaste(bool) {}

} // namespace lumeqa::platform
