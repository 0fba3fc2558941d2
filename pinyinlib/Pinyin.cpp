// The library's exports: plain C functions over the library's state.
#include "Pinyin.h"

#include "PinyinModule.h"

using lumeqa::pinyinlib::PinyinModule;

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
