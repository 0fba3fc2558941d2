#pragma once

#include <QLineEdit>

namespace lumeqa::app {

// A one-line box that keeps the virtual-key code of the last key pressed in it and shows its
// KeyName. Typed characters are not inserted, and the box's own key handling (moving, deleting,
// the focus keys, shortcuts) does not run.
class CKeyNameEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit CKeyNameEdit(QWidget* parent = nullptr);

    int KeyCode() const { return keyCode_; }
    // Sets the code and shows its name.
    void SetKeyCode(int code);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

  private:
    int keyCode_ = 0;
};

} // namespace lumeqa::app
