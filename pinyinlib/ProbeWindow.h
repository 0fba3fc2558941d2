#pragma once

#include "MessageReceiver.h"

#include <QRect>

#include <functional>
#include <memory>

class QWidget;

namespace lumeqa::pinyinlib {

// The probe window "VantaleoSmall": a 1×1 popup at (−1, −1), out of sight, whose handle the
// capture engine reports to. It covers the probe strip for a moment while the engine is armed.
class ProbeWindow final : public platform::MessageReceiver {
  public:
    using Procedure =
        std::function<platform::LRESULT(platform::UINT, platform::WPARAM, platform::LPARAM)>;

    explicit ProbeWindow(Procedure procedure);
    ~ProbeWindow() override;
    ProbeWindow(const ProbeWindow&) = delete;
    ProbeWindow& operator=(const ProbeWindow&) = delete;

    platform::HWND Handle() const { return handle_; }
    // Covers a strip (at least one pixel wide), without activating or repainting.
    void Cover(int left, int top, int width, int height);
    // Back to (−1, −1), 1×1, repainted.
    void MoveAway();
    QRect Geometry() const;

    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam,
                                 platform::LPARAM lParam) override;

  private:
    Procedure procedure_;
    std::unique_ptr<QWidget> widget_;
    platform::HWND handle_ = 0;
};

} // namespace lumeqa::pinyinlib
