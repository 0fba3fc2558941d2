#include "ClipboardWatch.h"

#include "AppSettings.h"
#include "ClipboardService.h"
#include "HotkeyLibrary.h"
#include "KeySynthesizer.h"
#include "MessageLayer.h"
#include "ProgramState.h"
#include "ReplaceConversion.h"

namespace lumeqa::app {

ClipboardWatch::ClipboardWatch(Engine& engine, const AppSettings& settings, ProgramState& state,
                               Services services, Window window)
    : engine_(engine), settings_(settings), state_(state), services_(services),
      window_(std::move(window)), hotkeyTarget_(services.windows, services.keys) {}

ClipboardWatch::~ClipboardWatch() {
    Leave();
}

void ClipboardWatch::Start() {
    services_.clipboard.Watch([this] { OnClipboardChange(); });
    watching_ = true;
    if (services_.hotkeys) {
        services_.hotkeys->SetInstallHook_Key(settings_.AcceKey, settings_.CtrlKey);
        services_.hotkeys->SetInstallHook_Flag(1, window_.handle);
    }
    // What is on the clipboard now counts as its first change.
    OnClipboardChange();
}

void ClipboardWatch::Stop() {
    if (!watching_)
        return;
    if (services_.hotkeys)
        services_.hotkeys->SetInstallHook_Flag(0, 0);
    Leave();
}

void ClipboardWatch::Leave() {
    if (!watching_)
        return;
    services_.clipboard.Unwatch();
    watching_ = false;
}

void ClipboardWatch::OnClipboardChange() {
    if (skipClipboardChange_) {
        skipClipboardChange_ = false;
        return;
    }
    if (!services_.clipboard.HasText())
        return;
    std::string text = services_.clipboard.Text();
    if (text.empty())
        return;
    *window_.input = std::move(text);
    window_.showStrings();
    if (hotkeyFetchOnly_) {
        // The target stays recorded: the next text is converted and pasted into it.
        hotkeyFetchOnly_ = false;
        return;
    }
    ReplaceFromClipboard();
}

bool ClipboardWatch::ReplaceFromClipboard() {
    ReplaceConversion(engine_, settings_, state_).Run(*window_.input, *window_.result);
    window_.showStrings();
    if (replaceTarget_ == 0)
        return false;
    if (services_.windows.IsOwnWindow(replaceTarget_)) {
        replaceTarget_ = 0;
        return false;
    }
    services_.windows.Activate(replaceTarget_);
    // The program's own write is not taken as new text.
    skipClipboardChange_ = true;
    services_.clipboard.SetText(*window_.result);
    services_.keys.SendPaste(targetIsTerminal_);
    echo_.Sent(capture::HotkeyTarget::PasteKey, capture::KeystrokeEcho::Clock::now());
    replaceTarget_ = 0;
    platform::SetTimer(window_.handle, ClearTimer, ClearDelayMs);
    return true;
}

void ClipboardWatch::OnHotkey(platform::WPARAM which) {
    const auto now = capture::KeystrokeEcho::Clock::now();
    // The copy or paste keystroke of an earlier hotkey, seen by the hook as the hotkey again.
    if (which == 0 && echo_.Absorb(settings_.AcceKey, settings_.CtrlKey, now))
        return;
    const capture::HotkeyTarget::Target target = hotkeyTarget_.CopySelection();
    replaceTarget_ = target.window;
    targetIsTerminal_ = target.terminal;
    if (replaceTarget_ == 0)
        return;
    echo_.Sent(capture::HotkeyTarget::CopyKey, now);
    hotkeyFetchOnly_ = which != 0;
}

void ClipboardWatch::OnClearTimer() {
    platform::KillTimer(window_.handle, ClearTimer);
    services_.clipboard.Clear();
}

} // namespace lumeqa::app
