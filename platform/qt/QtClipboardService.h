#pragma once

#include "ClipboardService.h"

#include <QMetaObject>

namespace lumeqa::platform {

// The clipboard service on Qt's clipboard: its text as UTF-8 outside, GB18030 inside; its
// change signal is the change notification (Qt reports the program's own writes at once,
// inside the call that makes them).
class QtClipboardService : public ClipboardService {
  public:
    QtClipboardService() = default;
    ~QtClipboardService() override;
    QtClipboardService(const QtClipboardService&) = delete;
    QtClipboardService& operator=(const QtClipboardService&) = delete;

    bool HasText() override;
    std::string Text() override;
    void SetText(const std::string& gb) override;
    void Clear() override;
    void Watch(std::function<void()> changed) override;
    void Unwatch() override;

  private:
    QMetaObject::Connection connection_;
};

} // namespace lumeqa::platform
