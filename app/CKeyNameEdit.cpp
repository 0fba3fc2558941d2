#include "CKeyNameEdit.h"

#include "KeyName.h"
#include "VirtualKeys.h"

#include <QKeyEvent>

namespace lumeqa::app {

CKeyNameEdit::CKeyNameEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignCenter);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void CKeyNameEdit::SetKeyCode(int code) {
    keyCode_ = code;
    setText(KeyName(code));
}

bool CKeyNameEdit::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Every key is the box's own, so no shortcut of the dialog takes it.
        event->accept();
        return true;
    case QEvent::KeyPress:
        // Tab and Backtab too, which would otherwise move the focus.
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    default:
        return QLineEdit::event(event);
    }
}

void CKeyNameEdit::keyPressEvent(QKeyEvent* event) {
    SetKeyCode(platform::VirtualKeyOf(*event));
    event->accept();
}

void CKeyNameEdit::inputMethodEvent(QInputMethodEvent* event) {
    event->accept();
}

} // namespace lumeqa::app
