#include "PY.h"

#include "DesktopTextSource.h"
#include "MessageLayer.h"
#include "TextCapture.h"

namespace {

using lumeqa::captureengine::DesktopTextSource;
using lumeqa::captureengine::TextCapture;

constexpr uint32_t CommandArm = 1000;
constexpr uint32_t CommandDisarm = 1002;

lumeqa::platform::UINT HasStringMessage() {
    static const lumeqa::platform::UINT message =
        lumeqa::platform::RegisterWindowMessage("BL_HASSTRING");
    return message;
}

TextCapture& Capture() {
    static TextCapture capture([] { return std::make_unique<DesktopTextSource>(); },
                               [](std::uintptr_t window, std::uintptr_t wParam) {
                                   lumeqa::platform::PostMessage(
                                       static_cast<lumeqa::platform::HWND>(window),
                                       HasStringMessage(),
                                       static_cast<lumeqa::platform::WPARAM>(wParam), 0);
                               });
    return capture;
}

} // namespace

extern "C" {

int32_t BL_SetFlag32(uint32_t command, uintptr_t window, int32_t x, int32_t y) {
    TextCapture& capture = Capture();
    switch (command) {
    case CommandArm:
        if (window == 0)
            return 0;
        capture.Start();
        capture.Arm(window, x, y);
        return 1;
    case CommandDisarm:
        capture.Disarm();
        return 1;
    default:
        return 0;
    }
}

int32_t BL_GetText32(char* buffer, int32_t size, int32_t* extra) {
    if (extra)
        *extra = 0;
    return static_cast<int32_t>(Capture().CopyText(buffer, size));
}

int32_t SetNHW32(void) {
    if (HasStringMessage() == 0)
        return 0;
    Capture().Start();
    return 1;
}

int32_t ResetNHW32(void) {
    // The library is never unloaded (it is linked "nodelete"), so its worker and the bus
    // connection stay for the next start; only what is pending is dropped.
    Capture().Disarm();
    return 1;
}

} // extern "C"
