#include "PinyinModule.h"

#include "DlEngineLibrary.h"
#include "MessageBoxService.h"
#include "MessageLayer.h"
#include "QtMessageBoxes.h"
#include "RecordKeySource.h"
#include "X11Desktop.h"

#include <QString>

namespace lumeqa::pinyinlib {

namespace {

constexpr const char* CaptureStartError = "取词初始化错误 error.";
constexpr const char* TipClassError = "初始化错误";
constexpr const char* Caption = "Vantaleo";

platform::MessageBoxService& RealMessageBoxes() {
    static platform::QtMessageBoxes boxes;
    return boxes;
}

// Ends the library's work when the process ends, as the classic library does when it is
// detached.
struct ModuleDetach {
    ~ModuleDetach() { PinyinModule::Instance().Detach(); }
};

} // namespace

PinyinModule::PinyinModule(Parts parts)
    : messageBoxes_(parts.messageBoxes ? parts.messageBoxes : &RealMessageBoxes()),
      keys_(std::move(parts.keys)), tip_(data_, captureOn_),
      capture_(data_, classes_, std::move(parts.engine), std::move(parts.desktop)) {}

PinyinModule::~PinyinModule() {
    RemoveHook();
    capture_.Stop();
    tip_.Destroy();
}

PinyinModule& PinyinModule::Instance() {
    // Made once and never destroyed: at the end of the process the Qt objects it holds may
    // outlive the application object. ModuleDetach does what must be done then.
    static PinyinModule* module = [] {
        Parts parts;
        parts.engine = std::make_unique<DlEngineLibrary>();
        parts.desktop = std::make_unique<X11Desktop>();
        parts.keys = std::make_unique<RecordKeySource>();
        return new PinyinModule(std::move(parts));
    }();
    static ModuleDetach detach;
    return *module;
}

void PinyinModule::Warn(const char* utf8Text) {
    messageBoxes_->MessageBox(nullptr, QString::fromUtf8(utf8Text), QString::fromUtf8(Caption),
                              platform::MB_OK | platform::MB_ICONWARNING);
}

std::int32_t PinyinModule::CreateFlyWin(platform::HWND host, platform::ColorRef background,
                                        platform::ColorRef text) {
    host_ = host;
    tip_.SetHost(host);
    tip_.SetBackColor(background);
    tip_.SetTextColor(text);
    tip_.MakeFont(20);
    if (!classes_.Register(TipClassName)) {
        // The class is still registered: the earlier tip window, if any, stays in use.
        Warn(TipClassError);
        return 0;
    }
    tip_.Create(background);
    return 1;
}

std::int32_t PinyinModule::DestoryFlyWin() {
    tip_.Destroy();
    return classes_.Unregister(TipClassName) ? 1 : 0;
}

platform::ColorRef PinyinModule::SetColorText(platform::ColorRef color) {
    tip_.SetTextColor(color);
    return color;
}

platform::ColorRef PinyinModule::SetColorBack(platform::ColorRef color) {
    tip_.SetBackColor(color);
    return color;
}

std::uintptr_t PinyinModule::SetFontSize(std::int32_t pixels) {
    tip_.SetLineHeight(pixels);
    tip_.MakeFont(pixels);
    return tip_.FontHandle();
}

platform::LRESULT PinyinModule::TipProcedure(platform::HWND window, platform::UINT message,
                                             platform::WPARAM wParam, platform::LPARAM lParam) {
    if (window == 0 || window != tip_.Handle())
        return 0;
    return tip_.WindowProc(message, wParam, lParam);
}

std::int32_t PinyinModule::SetGetWord(std::uintptr_t instance) {
    callerInstance_ = instance;
    capture_.SetNotifyWindow(tip_.Handle());
    if (!capture_.Start()) {
        Warn(CaptureStartError);
        return 0;
    }
    captureOn_ = true;
    InstallHook();
    return 1;
}

void PinyinModule::StopGetWord() {
    captureOn_ = false;
    capture_.Stop();
    RemoveHook();
    tip_.Hide();
}

void PinyinModule::SetInstallHookFlag(std::int32_t flag, std::uintptr_t instance,
                                      platform::HWND host) {
    hotkeysOn_ = flag;
    if (flag != 0) {
        callerInstance_ = instance;
        host_ = host;
        tip_.SetHost(host);
        InstallHook();
    } else {
        RemoveHook();
    }
}

std::int32_t PinyinModule::SetHotkey1(std::int32_t key, std::int32_t modifier) {
    hotkeys_.key1 = key;
    hotkeys_.modifier1 = modifier;
    return key;
}

std::int32_t PinyinModule::SetHotkey2(std::int32_t key, std::int32_t modifier) {
    hotkeys_.key2 = key;
    hotkeys_.modifier2 = modifier;
    return key;
}

void PinyinModule::InstallHook() {
    if (hookInstalled_ || !keys_)
        return;
    // Silent when it cannot be installed: the features then see no keys.
    hookInstalled_ = keys_->Install([this](const KeyRecord& record) { OnKey(record); });
    keyState_.Clear();
    if (hookInstalled_)
        for (const KeyRecord& down : keys_->KeysDown())
            keyState_.Apply(down);
}

void PinyinModule::RemoveHook() {
    if (hookInstalled_ && keys_)
        keys_->Remove();
    hookInstalled_ = false;
}

void PinyinModule::OnKey(const KeyRecord& record) {
    if (!hookInstalled_)
        return;
    const ModifierState before = keyState_.Modifiers();
    keyState_.Apply(record);
    switch (HookProcedure(record, hotkeysOn_ != 0, hotkeys_, before)) {
    case HookAction::Hotkey1:
        platform::SendMessage(host_, platform::WM_HOOK_HOTKEY, 0, 0);
        break;
    case HookAction::Hotkey2:
        platform::SendMessage(host_, platform::WM_HOOK_HOTKEY, 1, 0);
        break;
    case HookAction::StartCapture:
        capture_.CaptureAtCursor();
        break;
    case HookAction::None:
        break;
    }
}

void PinyinModule::Detach() {
    if (!captureOn_)
        return;
    capture_.ReleaseEngine();
    if (hookInstalled_ && keys_)
        keys_->Abandon();
    hookInstalled_ = false;
}

} // namespace lumeqa::pinyinlib
