#pragma once

#include "WindowMessages.h"

#include <QTextEdit>

#include <string>

namespace lumeqa::controls {

// The input box (control 1000): the text to convert, typed, pasted or dropped by the user.
//
// Enter (either Return key, with or without Shift) is handled as usual first, so the line break
// is in the text; then the owner gets WM_CONVERT_ENTER (wParam 0, lParam 0), sent. The mouse
// wheel (vertical steps only) first scrolls one line, up when delta * 10 / 120 is positive and
// down otherwise, then does its usual scrolling.
class CInputEdit : public QTextEdit {
    Q_OBJECT

  public:
    explicit CInputEdit(QWidget* parent = nullptr);

    // The window told of Enter; without one, the nearest ancestor window with a handle.
    void SetNotifyWindow(lumeqa::platform::HWND owner) { owner_ = owner; }
    lumeqa::platform::HWND NotifyWindow() const { return owner_; }

    // The plain text as GB18030, line breaks as "\r\n".
    std::string TextGb() const;
    void SetTextGb(const std::string& gb);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    lumeqa::platform::HWND owner_ = 0;
};

} // namespace lumeqa::controls
