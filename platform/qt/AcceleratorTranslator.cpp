#include "AcceleratorTranslator.h"

#include "MessageLayer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace lumeqa::platform {

AcceleratorTranslator::AcceleratorTranslator(AcceleratorTable table, HWND owner, QObject* parent)
    : QObject(parent), table_(std::move(table)), owner_(owner) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

AcceleratorTranslator::~AcceleratorTranslator() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool AcceleratorTranslator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    // A key press not taken by its widget travels up to the parents; translate it only where it
    // starts: at the focus widget, or at the window when nothing has the focus.
    auto* widget = static_cast<QWidget*>(watched);
    QWidget* focus = QApplication::focusWidget();
    if (focus ? widget != focus : !widget->isWindow())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (auto command = table_.CommandFor(key->keyCombination())) {
        const unsigned id = static_cast<unsigned>(*command) & 0xFFFFu;
        SendMessage(owner_, WM_COMMAND, MAKEWPARAM(id, CommandFromAccelerator), 0);
    }
    return false;
}

} // namespace lumeqa::platform
