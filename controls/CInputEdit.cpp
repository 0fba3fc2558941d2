#include "CInputEdit.h"

#include "GbTextMap.h"
#include "LineScroll.h"
#include "MessageLayer.h"
#include "NotifyTarget.h"
#include "PlainTextGb.h"

#include <QKeyEvent>
#include <QWheelEvent>

namespace lumeqa::controls {

CInputEdit::CInputEdit(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
}

std::string CInputEdit::TextGb() const {
    return GbTextMap(*document()).Text();
}

void CInputEdit::SetTextGb(const std::string& gb) {
    setPlainText(PlainTextFromGb(gb));
}

void CInputEdit::keyPressEvent(QKeyEvent* event) {
    const bool enter =
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    QTextEdit::keyPressEvent(event);
    if (enter)
        platform::SendMessage(NotifyTarget(owner_, this), platform::WM_CONVERT_ENTER, 0, 0);
}

void CInputEdit::wheelEvent(QWheelEvent* event) {
    ApplyWheelRule(*this, *event);
    QTextEdit::wheelEvent(event);
}

} // namespace lumeqa::controls
