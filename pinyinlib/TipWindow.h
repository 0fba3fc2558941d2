#pragma once

#include "CaptureData.h"
#include "ColorRef.h"
#include "MessageReceiver.h"
#include "TipReplyBuffer.h"
#include "TipWidget.h"

#include <QFont>
#include <QRect>

#include <cstddef>
#include <memory>
#include <string_view>

namespace lumeqa::pinyinlib {

// The tip window "OrlinWndClass" and its state: the font and line height, the colours, the text
// the main window gave for the last capture and the hide timer. On WM_GETWORD_READY it asks the
// host window to convert the captured text (WM_GETWORD_CONVERT), sizes and places itself above
// the cursor, paints the reply and hides ten seconds later; a click dismisses it at once.
//
// Its geometry is that of the classic window: a tip of no area (0×0) is hidden.
class TipWindow final : public platform::MessageReceiver {
  public:
    TipWindow(CaptureData& capture, const bool& captureOn);
    ~TipWindow() override;
    TipWindow(const TipWindow&) = delete;
    TipWindow& operator=(const TipWindow&) = delete;

    // Makes the window (visible, of no area) with the class background of `background`.
    void Create(platform::ColorRef background);
    void Destroy();
    bool Exists() const { return handle_ != 0; }
    platform::HWND Handle() const { return handle_; }

    void SetHost(platform::HWND host) { host_ = host; }
    void SetTextColor(platform::ColorRef color) { textColor_ = color; }
    void SetBackColor(platform::ColorRef color) { backColor_ = color; }
    // The tip font: bold "宋体" of the pixel height (0 is the face's default size).
    void MakeFont(int pixels);
    void SetLineHeight(int pixels) { lineHeight_ = pixels; }
    std::uintptr_t FontHandle() const { return reinterpret_cast<std::uintptr_t>(font_.get()); }

    // The hide routine: 0×0 at (0, 0), the hide timer stopped.
    void Hide();
    void StopTimer();

    // The tip window procedure.
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam,
                                 platform::LPARAM lParam) override;

    QRect Geometry() const { return geometry_; }
    const char* Text() const { return text_.data(); }
    int LineHeight() const { return lineHeight_; }
    const QFont& Font() const { return *font_; }
    bool TimerRunning() const { return timer_ != 0; }
    QWidget* Widget() const { return widget_.get(); }

    static constexpr std::size_t CapturedLimit = 256; // captured texts this long are not shown
    static constexpr platform::UINT_PTR HideTimer = 3;
    static constexpr platform::UINT HideAfterMs = 10000;

  private:
    void ShowCaptured();
    void LayOut();
    void Paint(QPainter& painter);
    void Place(const QRect& geometry, bool raise);
    std::string_view Reply() const;

    CaptureData& capture_; // the placement adjusts its anchor
    const bool& captureOn_;
    platform::HWND host_ = 0;
    platform::ColorRef textColor_ = 0;
    platform::ColorRef backColor_ = 0;
    platform::ColorRef classBackground_ = 0;
    int lineHeight_ = 0;
    std::unique_ptr<QFont> font_;
    messages::TipReplyBuffer text_{}; // the host's reply, zero-terminated
    std::unique_ptr<TipWidget> widget_;
    platform::HWND handle_ = 0;
    QRect geometry_;
    platform::UINT_PTR timer_ = 0;
};

} // namespace lumeqa::pinyinlib
