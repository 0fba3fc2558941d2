#include "ControlText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextEdit>
#include <QVariant>

namespace lumeqa::platform {

namespace {

const char* const CaptionProperty = "caption";

bool ShowsBitmap(const QWidget* w) {
    return w->property(CaptionProperty).isValid();
}

} // namespace

QString ControlText(const QWidget* w) {
    if (!w)
        return {};
    if (ShowsBitmap(w))
        return w->property(CaptionProperty).toString();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    return w->windowTitle();
}

void SetControlText(QWidget* w, const QString& text) {
    if (!w)
        return;
    if (ShowsBitmap(w)) {
        w->setProperty(CaptionProperty, text);
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setShortcut(QKeySequence::mnemonic(text));
        return;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(text);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->setPlainText(text);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentText(text);
    else if (!qobject_cast<QProgressBar*>(w))
        w->setWindowTitle(text);
}

void SetButtonBitmap(QWidget* w, const QPixmap& bitmap) {
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (!button)
        return;
    if (!ShowsBitmap(button)) {
        QString caption = button->text();
        button->setProperty(CaptionProperty, caption);
        button->setText(QString());
        button->setShortcut(QKeySequence::mnemonic(caption));
    }
    button->setIcon(QIcon(bitmap));
    button->setIconSize(bitmap.size());
}

} // namespace lumeqa::platform
