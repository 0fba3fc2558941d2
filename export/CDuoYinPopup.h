#pragma once

#include "WindowMessages.h"

#include <QColor>
#include <QFont>
#include <QWidget>

#include <string>

namespace lumeqa::platform {
class MessageBoxService;
}

namespace lumeqa::exports {

// The polyphone chooser popup: a frameless, slightly translucent window over the result box
// that shows a tip line and one line per reading of a character. A left click on a reading
// line hands the reading to the owner (WM_DUOYIN_APPLY, sent) and hides the popup; a click on
// the tip line only hides it; a right click copies the list to the clipboard. It never hides by
// itself: the owner's timer does that.
class CDuoYinPopup : public QWidget {
    Q_OBJECT

  public:
    // The opacity of the window, out of 255.
    static constexpr int Alpha = 89 * 255 / 100;

    CDuoYinPopup(platform::HWND owner, platform::MessageBoxService& boxes,
                 QWidget* parent = nullptr);

    // The line pitch and font height in pixels, the background and the text colour. The font is
    // made anew.
    void SetLook(int fontSize, QColor back, QColor text);
    void RecreateFont(int fontSize);

    // Shows the tip and the reading list (GB18030: the character's two bytes, then the entries
    // separated by LF) near the screen point, on top, without taking the focus.
    void ShowList(const std::string& tip, const std::string& list, QPoint screenPoint);
    void HidePopup() { hide(); }

    const std::string& List() const { return list_; }
    int FontSize() const { return fontSize_; }
    const QFont& PopupFont() const { return font_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    platform::HWND owner_;
    platform::MessageBoxService& boxes_;
    int fontSize_ = 20;
    QColor back_;
    QColor text_;
    QFont font_;
    std::string tip_;
    std::string list_;
};

} // namespace lumeqa::exports
