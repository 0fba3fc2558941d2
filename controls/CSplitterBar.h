#pragma once

#include "MessageReceiver.h"
#include "SplitterMessages.h"
#include "WindowMessages.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

class QRubberBand;

namespace lumeqa::controls {

// The bar between the two text boxes (control 1095).
//
// It is vertical (moves sideways) when the rectangle it is made with is narrower than tall,
// else horizontal (moves up and down); that rectangle is cut to 5 pixels across the movement.
// Pressing the left button on it shows a drag line at its centre; moving the mouse moves the
// line to the mouse, kept within the range (the parent's client coordinates); releasing moves
// the bar's centre onto the line and tells the owner the distance. Until SetRange the range is
// the bar's own centre, so the bar cannot move. The owner hears of a drag through the splitter
// notification (SplitterMessages.h).
//
// The bar has a handle of the message layer (the notification's hwndFrom).
class CSplitterBar : public QWidget, public lumeqa::platform::MessageReceiver {
    Q_OBJECT

  public:
    static constexpr lumeqa::platform::UINT SplitterMoved = lumeqa::messages::SplitterMoved;
    static constexpr int Thickness = 5;

    CSplitterBar(QWidget* parent, QRect rect, int controlId);
    ~CSplitterBar() override;

    void SetRange(int minimum, int maximum);
    int RangeMinimum() const { return minimum_; }
    int RangeMaximum() const { return maximum_; }
    // The window told of drags; without one, the nearest ancestor window with a handle. With
    // neither, a drag ends without moving the bar.
    void SetNotifyWindow(lumeqa::platform::HWND owner) { owner_ = owner; }
    lumeqa::platform::HWND NotifyWindow() const { return owner_; }

    lumeqa::platform::HWND Handle() const { return handle_; }
    bool IsVertical() const { return vertical_; }
    int ControlId() const { return controlId_; }
    bool IsDragging() const { return dragging_; }
    // The drag line's place along the movement (parent client coordinates) while dragging.
    int DragLine() const { return line_; }

    lumeqa::platform::LRESULT WindowProc(lumeqa::platform::UINT message,
                                         lumeqa::platform::WPARAM wParam,
                                         lumeqa::platform::LPARAM lParam) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    int Centre() const;
    int Clamp(int value) const;
    void ShowLine();

    lumeqa::platform::HWND handle_ = 0;
    lumeqa::platform::HWND owner_ = 0;
    int controlId_ = 0;
    bool vertical_ = false;
    int minimum_ = -1;
    int maximum_ = -1;
    bool dragging_ = false;
    int start_ = 0;
    int line_ = 0;
    QPointer<QRubberBand> band_;
};

} // namespace lumeqa::controls
