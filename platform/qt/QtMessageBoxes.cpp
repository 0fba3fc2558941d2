#include "QtMessageBoxes.h"

#include "DialogColors.h"
#include "TextCodec.h"
#include "WindowMessages.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace lumeqa::platform {

namespace {

QMessageBox::StandardButtons ButtonsFor(unsigned type) {
    switch (type & 0x0Fu) {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconFor(unsigned type) {
    switch (type & 0xF0u) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

int ResultOf(int button) {
    switch (button) {
    case QMessageBox::Cancel:
        return IDCANCEL;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return IDOK;
    }
}

} // namespace

int QtMessageBoxes::MessageBox(QWidget* owner, const QString& text, const QString& caption,
                               unsigned type) {
    QString title = caption.isEmpty() ? QGuiApplication::applicationDisplayName() : caption;
    QMessageBox box(IconFor(type), title, text, ButtonsFor(type), owner);
    box.setTextFormat(Qt::PlainText);
    DialogColors::ApplyTo(&box);
    return ResultOf(box.exec());
}

void QtMessageBoxes::ShowMessage(const std::string& text, const std::string& caption) {
    MessageBox(nullptr, QString::fromStdString(Gb18030ToUtf8(text)),
               QString::fromStdString(Gb18030ToUtf8(caption)), MB_OK);
}

} // namespace lumeqa::platform
