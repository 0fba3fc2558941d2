#include "PinyinLibraryLink.h"

#if LUMEQA_WITH_PINYIN
#include "Pinyin.h"
#endif

namespace lumeqa::capture {

#if LUMEQA_WITH_PINYIN

namespace {

// The program's module instance as the library is given it: an opaque non-zero value it only
// passes through.
PinyinInstance ProgramInstance() {
    static const char marker = 0;
    return reinterpret_cast<PinyinInstance>(&marker);
}

} // namespace

std::unique_ptr<PinyinLibraryLink> PinyinLibraryLink::Open() {
    return std::make_unique<PinyinLibraryLink>();
}

void PinyinLibraryLink::CreateFlyWin(platform::HWND host, platform::ColorRef background,
                                     platform::ColorRef text) {
    ::CreateFlyWin(host, background, text);
}

void PinyinLibraryLink::DestoryFlyWin() {
    ::DestoryFlyWin();
}

void PinyinLibraryLink::SetGetWord() {
    ::SetGetWord(ProgramInstance());
}

void PinyinLibraryLink::StopGetWord() {
    ::StopGetWord();
}

bool PinyinLibraryLink::IsGetWord() {
    return ::IsGetWord() != 0;
}

void PinyinLibraryLink::SetColor_Text(platform::ColorRef text) {
    ::SetColor_Text(text);
}

void PinyinLibraryLink::SetColor_Back(platform::ColorRef background) {
    ::SetColor_Back(background);
}

void PinyinLibraryLink::SetFont_Size(int pixels) {
    ::SetFont_Size(pixels);
}

void PinyinLibraryLink::SetInstallHook_Key(int key, int modifier) {
    ::SetInstallHook_Key(key, modifier);
}

void PinyinLibraryLink::SetInstallHook_Flag(int flag, platform::HWND host) {
    ::SetInstallHook_Flag(flag, flag ? ProgramInstance() : 0, flag ? host : 0);
}

#else

// Built without the library: no link, so screen capture and the hotkeys stay off.
std::unique_ptr<PinyinLibraryLink> PinyinLibraryLink::Open() {
    return nullptr;
}

void PinyinLibraryLink::CreateFlyWin(platform::HWND, platform::ColorRef, platform::ColorRef) {}
void PinyinLibraryLink::DestoryFlyWin() {}
void PinyinLibraryLink::SetGetWord() {}
void PinyinLibraryLink::StopGetWord() {}
bool PinyinLibraryLink::IsGetWord() {
    return false;
}
void PinyinLibraryLink::SetColor_Text(platform::ColorRef) {}
void PinyinLibraryLink::SetColor_Back(platform::ColorRef) {}
void PinyinLibraryLink::SetFont_Size(int) {}
void PinyinLibraryLink::SetInstallHook_Key(int, int) {}
void PinyinLibraryLink::SetInstallHook_Flag(int, platform::HWND) {}

#endif

} // namespace lumeqa::capture
