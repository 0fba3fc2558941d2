#include "CaptureCycle.h"

#include "MessageLayer.h"
#include "ProbeStrip.h"
#include "TextClasses.h"
#include "WindowClasses.h"

#include <string_view>

namespace lumeqa::pinyinlib {

CaptureCycle::CaptureCycle(CaptureData& data, WindowClasses& classes,
                           std::unique_ptr<EngineLibrary> engine, std::unique_ptr<Desktop> desktop)
    : data_(data), classes_(classes), engine_(std::move(engine)), desktop_(std::move(desktop)) {}

CaptureCycle::~CaptureCycle() {
    Stop();
}

bool CaptureCycle::Start() {
    if (!engine_.Bind())
        return false;
    if (!probe_) {
        // The class may remain registered from an earlier start; that is no failure.
        classes_.Register(ProbeClassName);
        probe_ = std::make_unique<ProbeWindow>(
            [this](platform::UINT m, platform::WPARAM w, platform::LPARAM l) {
                return ProbeProcedure(m, w, l);
            });
    }
    if (probe_->Handle() == 0) {
        probe_.reset();
        engine_.Release();
        return false;
    }
    hasString_ = platform::RegisterWindowMessage("BL_HASSTRING");
    if (hasString_ == 0) {
        engine_.Release();
        return false;
    }
    return true;
}

void CaptureCycle::Stop() {
    engine_.Release();
    KillProbeTimer();
    probe_.reset();
    pending_ = false;
}

void CaptureCycle::KillProbeTimer() {
    if (probe_)
        platform::KillTimer(probe_->Handle(), ProbeTimer);
    probeTimer_ = 0;
}

void CaptureCycle::CaptureAtCursor() {
    if (!probe_ || !engine_.Bound() || !desktop_)
        return;
    std::optional<Desktop::Point> cursor = desktop_->CursorPosition();
    if (!cursor)
        return;
    data_.anchorX = cursor->x;
    data_.anchorY = cursor->y;

    bool known = false;
    int left = 0, right = 0;
    if (std::optional<Desktop::WindowInfo> window = desktop_->WindowAt(*cursor)) {
        for (const std::string& name : window->classNames)
            known = known || IsKnownTextClass(std::string_view(name).substr(0, ClassNameLimit));
        left = window->left;
        right = window->right;
    }
    const ProbeStrip strip = ProbeStripFor(known, left, right, cursor->x);

    probe_->Cover(strip.left, cursor->y - 1, strip.width, 1);
    pending_ = true;
    engine_.Arm(probe_->Handle(), cursor->x, cursor->y);
    probe_->MoveAway();
    // An engine that answered during the call has ended this capture already.
    if (pending_ && probe_) {
        platform::SetTimer(probe_->Handle(), ProbeTimer, ProbeTimeoutMs);
        probeTimer_ = ProbeTimer;
    }
}

void CaptureCycle::FetchText() {
    engine_.GetText(data_.text, static_cast<std::int32_t>(CaptureData::TextSize), &data_.extra);
    data_.text[CaptureData::TextSize - 1] = '\0';
}

platform::LRESULT CaptureCycle::ProbeProcedure(platform::UINT message, platform::WPARAM wParam,
                                               platform::LPARAM) {
    if (message == platform::WM_TIMER && wParam == ProbeTimer) {
        TimeOut();
        return 0;
    }
    if (hasString_ != 0 && message == hasString_ && pending_) {
        pending_ = false;
        KillProbeTimer();
        engine_.Disarm();
        if (wParam == 0)
            FetchText();
        platform::PostMessage(notify_, platform::WM_GETWORD_READY, 0, 0);
        return 0;
    }
    return 0;
}

void CaptureCycle::TimeOut() {
    if (pending_) {
        pending_ = false;
        engine_.Disarm();
        FetchText();
    }
    KillProbeTimer();
    platform::PostMessage(notify_, platform::WM_GETWORD_READY, 0, 0);
}

} // namespace lumeqa::pinyinlib
