#pragma once

#include "CaptureCycle.h"
#include "CaptureData.h"
#include "ColorRef.h"
#include "HookProcedure.h"
#include "KeySource.h"
#include "KeyState.h"
#include "TipWindow.h"
#include "WindowClasses.h"
#include "WindowMessages.h"

#include <cstdint>
#include <memory>

namespace lumeqa::platform {
class MessageBoxService;
}

namespace lumeqa::pinyinlib {

// The library's state and the work behind its exports: the tip window, the capture cycle, the
// one keyboard hook shared by screen capture and the hotkeys, and the two hotkeys. The exports
// work on Instance(), which lives until the process ends; tests may make modules of their own
// with fakes for the engine, the desktop, the key events and the message boxes.
class PinyinModule {
  public:
    struct Parts {
        std::unique_ptr<EngineLibrary> engine;
        std::unique_ptr<Desktop> desktop;
        std::unique_ptr<KeySource> keys;
        platform::MessageBoxService* messageBoxes = nullptr; // null: real message boxes
    };

    explicit PinyinModule(Parts parts);
    ~PinyinModule();
    PinyinModule(const PinyinModule&) = delete;
    PinyinModule& operator=(const PinyinModule&) = delete;

    // The library's own module, with the real engine, desktop, key events and message boxes.
    static PinyinModule& Instance();

    std::int32_t CreateFlyWin(platform::HWND host, platform::ColorRef background,
                              platform::ColorRef text);
    std::int32_t DestoryFlyWin();
    platform::ColorRef SetColorText(platform::ColorRef color);
    platform::ColorRef SetColorBack(platform::ColorRef color);
    std::uintptr_t SetFontSize(std::int32_t pixels);
    platform::LRESULT TipProcedure(platform::HWND window, platform::UINT message,
                                   platform::WPARAM wParam, platform::LPARAM lParam);
    std::int32_t SetGetWord(std::uintptr_t instance);
    void StopGetWord();
    std::int32_t IsGetWord() const { return captureOn_ ? 1 : 0; }
    void SetInstallHookFlag(std::int32_t flag, std::uintptr_t instance, platform::HWND host);
    std::int32_t SetHotkey1(std::int32_t key, std::int32_t modifier);
    std::int32_t SetHotkey2(std::int32_t key, std::int32_t modifier);

    // The end of the process: with capture on, the engine is released and the hook removed.
    // The windows and timers go with the application object.
    void Detach();

    // For tests.
    const TipWindow& Tip() const { return tip_; }
    TipWindow& Tip() { return tip_; }
    const CaptureCycle& Capture() const { return capture_; }
    CaptureData& Data() { return data_; }
    bool HookInstalled() const { return hookInstalled_; }
    bool HotkeysOn() const { return hotkeysOn_ != 0; }
    const Hotkeys& Keys() const { return hotkeys_; }
    platform::HWND Host() const { return host_; }

  private:
    void InstallHook();
    void RemoveHook();
    void OnKey(const KeyRecord& record);
    void Warn(const char* utf8Text);

    platform::MessageBoxService* messageBoxes_;
    std::unique_ptr<KeySource> keys_;
    WindowClasses classes_;
    CaptureData data_;
    bool captureOn_ = false;
    TipWindow tip_;
    CaptureCycle capture_;
    platform::HWND host_ = 0;
    std::uintptr_t callerInstance_ = 0;
    bool hookInstalled_ = false;
    std::int32_t hotkeysOn_ = 0;
    Hotkeys hotkeys_;
    KeyState keyState_;
};

} // namespace lumeqa::pinyinlib
