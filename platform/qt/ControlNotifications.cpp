#include "ControlNotifications.h"

#include "MessageLayer.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace lumeqa::platform {

void ConnectControlNotifications(QWidget* control, int id, HWND owner) {
    const unsigned wordId = static_cast<unsigned>(id) & 0xFFFFu;
    auto notify = [owner, wordId](UINT code) {
        SendMessage(owner, WM_COMMAND, MAKEWPARAM(wordId, code), 0);
    };
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [notify] { notify(BN_CLICKED); });
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        QObject::connect(line, &QLineEdit::textChanged, line, [notify] { notify(EN_CHANGE); });
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        QObject::connect(plain, &QPlainTextEdit::textChanged, plain,
                         [notify] { notify(EN_CHANGE); });
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        QObject::connect(combo, &QComboBox::activated, combo, [notify] { notify(CBN_SELCHANGE); });
        if (combo->isEditable())
            QObject::connect(combo, &QComboBox::editTextChanged, combo,
                             [notify] { notify(CBN_EDITCHANGE); });
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        QObject::connect(list, &QListWidget::currentRowChanged, list,
                         [notify] { notify(LBN_SELCHANGE); });
        QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                         [notify] { notify(LBN_DBLCLK); });
    }
}

} // namespace lumeqa::platform
