#include "MessageDispatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimerEvent>

#include <climits>

namespace lumeqa::platform {

namespace {

const QEvent::Type PostedMessageType = static_cast<QEvent::Type>(QEvent::registerEventType());

class PostedMessage : public QEvent {
  public:
    PostedMessage(HWND w, UINT m, WPARAM wp, LPARAM lp)
        : QEvent(PostedMessageType), window(w), message(m), wParam(wp), lParam(lp) {}
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

} // namespace

MessageDispatcher::MessageDispatcher(Deliver deliver, QObject* parent)
    : QObject(parent), deliver_(std::move(deliver)) {}

MessageDispatcher::~MessageDispatcher() = default;

void MessageDispatcher::Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    QCoreApplication::postEvent(this, new PostedMessage(window, message, wParam, lParam));
}

bool MessageDispatcher::event(QEvent* e) {
    if (e->type() == PostedMessageType) {
        auto* m = static_cast<PostedMessage*>(e);
        deliver_(m->window, m->message, m->wParam, m->lParam);
        return true;
    }
    return QObject::event(e);
}

void MessageDispatcher::SetTimer(HWND window, UINT_PTR id, UINT milliseconds) {
    KillTimer(window, id);
    UINT ms = milliseconds < 10 ? 10 : milliseconds;
    int qtTimer = startTimer(ms > INT_MAX ? INT_MAX : static_cast<int>(ms));
    if (qtTimer == 0)
        return;
    timers_[{window, id}] = qtTimer;
    byQtTimer_[qtTimer] = {window, id};
}

bool MessageDispatcher::KillTimer(HWND window, UINT_PTR id) {
    auto it = timers_.find({window, id});
    if (it == timers_.end())
        return false;
    killTimer(it->second);
    byQtTimer_.erase(it->second);
    timers_.erase(it);
    return true;
}

void MessageDispatcher::KillTimers(HWND window) {
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->first.first == window) {
            killTimer(it->second);
            byQtTimer_.erase(it->second);
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
}

void MessageDispatcher::timerEvent(QTimerEvent* e) {
    auto it = byQtTimer_.find(e->timerId());
    if (it == byQtTimer_.end())
        return;
    auto [window, id] = it->second;
    deliver_(window, WM_TIMER, static_cast<WPARAM>(id), 0);
}

} // namespace lumeqa::platform
