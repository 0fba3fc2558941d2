// The library's exports: plain C functions over the library's state.
#include "Pinyin.h"

#include "ColorRef.h"
#include "PinyinModule.h"
#include "WindowMessages.h"

#include <type_traits>

using lumeqa::pinyinlib::PinyinModule;
namespace platform = lumeqa::platform;

// The exports' C types are those of the message layer: handles, message parameters and colours
// pass through unchanged.
static_assert(std::is_same_v<PinyinWindow, platform::HWND>);
static_assert(std::is_same_v<PinyinColor, platform::ColorRef>);
static_assert(std::is_same_v<uint32_t, platform::UINT>);
static_assert(std::is_same_v<uintptr_t, platform::WPARAM>);
static_assert(std::is_same_v<intptr_t, platform::LPARAM>);
static_assert(std::is_same_v<intptr_t, platform::LRESULT>);

namespace {

PinyinModule& Module() {
    return PinyinModule::Instance();
}

} // namespace

extern "C" {

int32_t CreateFlyWin(PinyinWindow host, PinyinColor background, PinyinColor text) {
    return Module().CreateFlyWin(host, background, text);
}

int32_t DestoryFlyWin(void) {
    return Module().DestoryFlyWin();
}

PinyinColor SetColor_Text(PinyinColor text) {
    return Module().SetColorText(text);
}

PinyinColor SetColor_Back(PinyinColor background) {
    return Module().SetColorBack(background);
}

uintptr_t SetFont_Size(int32_t pixels) {
    return Module().SetFontSize(pixels);
}

intptr_t MHWndProc(PinyinWindow window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    return Module().TipProcedure(window, message, wParam, lParam);
}

int32_t SetGetWord(PinyinInstance instance) {
    return Module().SetGetWord(instance);
}

int32_t StopGetWord(void) {
    Module().StopGetWord();
    return 0;
}

int32_t IsGetWord(void) {
    return Module().IsGetWord();
}

int32_t SetInstallHook_Flag(int32_t flag, PinyinInstance instance, PinyinWindow host) {
    Module().SetInstallHookFlag(flag, instance, host);
    return 0;
}

int32_t SetInstallHook_Key(int32_t key, int32_t modifier) {
    return Module().SetHotkey1(key, modifier);
}

int32_t SetInstallHook_ReplaceKey(int32_t key, int32_t modifier) {
    return Module().SetHotkey2(key, modifier);
}

} // extern "C"
