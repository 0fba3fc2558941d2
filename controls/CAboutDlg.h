#pragma once

#include "CDialog.h"

namespace lumeqa::controls {

class CAboutAnimation;
class CAboutState;

// The About box (template 100, "关于Lumeqa"): green text scrolling up one pixel every 30 ms on
// black. A left click pauses or resumes it; a right click switches between the program text and
// the dedication; a right double click while the program text is shown leaves one line of its
// own. Closing the box stops the animation at once; the next opening starts it again on the same
// surface, with the program text. Run it with DoModal().
class CAboutDlg : public lumeqa::platform::CDialog {
    Q_OBJECT

  public:
    // With the state the program's About boxes share.
    explicit CAboutDlg(QWidget* parent = nullptr);
    // With a state of its own (which must outlive the box).
    CAboutDlg(QWidget* parent, CAboutState& state);
    ~CAboutDlg() override;

    CAboutState& State() const { return state_; }
    const CAboutAnimation& Animation() const { return *animation_; }
    CAboutAnimation& Animation() { return *animation_; }

  protected:
    bool OnInitDialog() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void Close();

    CAboutState& state_;
    CAboutAnimation* animation_ = nullptr;
};

} // namespace lumeqa::controls
