#pragma once

#include "MessageLayer.h"
#include "TextCodec.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <functional>
#include <string>

namespace lumeqa::test {

// A window of the message layer that hands every message to a function (which may look at the
// payload while the send lasts).
class CallbackWindow : public platform::MessageReceiver {
  public:
    using Handler = std::function<void(platform::UINT, platform::WPARAM, platform::LPARAM)>;

    explicit CallbackWindow(Handler handler, QWidget* widget = nullptr)
        : handler_(std::move(handler)) {
        handle = platform::RegisterWindow(this, widget);
    }
    ~CallbackWindow() override { platform::UnregisterWindow(handle); }

    platform::LRESULT WindowProc(platform::UINT m, platform::WPARAM w,
                                 platform::LPARAM l) override {
        handler_(m, w, l);
        return 0;
    }

    platform::HWND handle = 0;

  private:
    Handler handler_;
};

inline std::string Gb(const char* utf8) {
    return platform::Utf8ToGb18030(utf8);
}

inline std::string Utf8(const std::string& gb) {
    return platform::Gb18030ToUtf8(gb);
}

// A mouse move with the given buttons held, as the window system delivers it to a widget.
inline void MoveMouse(QWidget* widget, QPoint at, Qt::MouseButtons held = Qt::NoButton) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton,
                     held, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace lumeqa::test
