#pragma once

#include "CaptureData.h"
#include "CaptureEngine.h"
#include "Desktop.h"
#include "ProbeWindow.h"
#include "WindowMessages.h"

#include <memory>

namespace lumeqa::pinyinlib {

class WindowClasses;

// One capture at the cursor: the probe window covers the strip of text under the cursor, the
// engine is armed there, and when it reports ("BL_HASSTRING") or 200 ms have passed, the text
// is fetched into the capture data and WM_GETWORD_READY goes to the notify window. A new
// capture while one is pending simply starts over.
class CaptureCycle {
  public:
    CaptureCycle(CaptureData& data, WindowClasses& classes, std::unique_ptr<EngineLibrary> engine,
                 std::unique_ptr<Desktop> desktop);
    ~CaptureCycle();
    CaptureCycle(const CaptureCycle&) = delete;
    CaptureCycle& operator=(const CaptureCycle&) = delete;

    // Binds the engine, makes the probe window and registers the engine's message; on failure
    // releases the engine and returns false.
    bool Start();
    // Releases the engine and destroys the probe window; a pending capture is dropped.
    void Stop();
    // Releases the engine only; for the end of the process.
    void ReleaseEngine() { engine_.Release(); }

    void SetNotifyWindow(platform::HWND window) { notify_ = window; }
    void CaptureAtCursor();

    bool Pending() const { return pending_; }
    bool EngineBound() const { return engine_.Bound(); }
    platform::HWND ProbeHandle() const { return probe_ ? probe_->Handle() : 0; }
    const ProbeWindow* Probe() const { return probe_.get(); }
    platform::UINT HasStringMessage() const { return hasString_; }

    static constexpr platform::UINT_PTR ProbeTimer = 2;
    static constexpr platform::UINT ProbeTimeoutMs = 200;

  private:
    platform::LRESULT ProbeProcedure(platform::UINT message, platform::WPARAM wParam,
                                     platform::LPARAM lParam);
    void TimeOut();
    void FetchText();
    void KillProbeTimer();

    CaptureData& data_;
    WindowClasses& classes_;
    CaptureEngine engine_;
    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<ProbeWindow> probe_;
    platform::HWND notify_ = 0;
    platform::UINT hasString_ = 0;
    bool pending_ = false;
    platform::UINT_PTR probeTimer_ = 0;
};

} // namespace lumeqa::pinyinlib
