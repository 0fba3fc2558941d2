#pragma once

#include "WindowMessages.h"
#include "lumeqa_msg_export.h"

#include <QObject>

#include <functional>
#include <map>
#include <utility>

namespace lumeqa::platform {

// The part of the message layer that runs on the Qt event loop: posted messages, delivered in
// the order they were posted, and timers by (window, ID), each delivered as WM_TIMER with the
// ID in wParam until it is killed. Delivery goes through the function given, which finds the
// window (and drops the message when the window is gone).
class LUMEQA_MSG_EXPORT MessageDispatcher : public QObject {
    Q_OBJECT

  public:
    using Deliver = std::function<void(HWND, UINT, WPARAM, LPARAM)>;

    explicit MessageDispatcher(Deliver deliver, QObject* parent = nullptr);
    ~MessageDispatcher() override;

    // Queues a message; safe to call from any thread.
    void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // Starts (or restarts, with the new interval) the timer `id` of a window. Intervals below
    // 10 ms are raised to 10 ms.
    void SetTimer(HWND window, UINT_PTR id, UINT milliseconds);
    // False when the window has no such timer.
    bool KillTimer(HWND window, UINT_PTR id);
    void KillTimers(HWND window);

  protected:
    bool event(QEvent* e) override;
    void timerEvent(QTimerEvent* e) override;

  private:
    Deliver deliver_;
    std::map<std::pair<HWND, UINT_PTR>, int> timers_; // (window, ID) -> Qt timer
    std::map<int, std::pair<HWND, UINT_PTR>> byQtTimer_;
};

} // namespace lumeqa::platform
