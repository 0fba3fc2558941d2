#include "CDialog.h"

#include "ControlNotifications.h"
#include "ControlText.h"
#include "DialogColors.h"
#include "FontFaces.h"
#include "MessageLayer.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QPixmap>
#include <QResizeEvent>

namespace lumeqa::platform {

namespace {

Qt::WindowFlags FlagsFor(const DialogTemplate& t) {
    Qt::WindowFlags flags = Qt::CustomizeWindowHint;
    flags |= (t.Has(DialogMinimizeBox) || t.Has(DialogMaximizeBox)) ? Qt::Window : Qt::Dialog;
    if (t.Has(DialogCaption))
        flags |= Qt::WindowTitleHint;
    else
        flags |= Qt::FramelessWindowHint;
    if (t.Has(DialogSysMenu))
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (t.Has(DialogMinimizeBox))
        flags |= Qt::WindowMinimizeButtonHint;
    if (t.Has(DialogMaximizeBox))
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

} // namespace

CDialog::CDialog(int templateId, QWidget* parent)
    : QDialog(parent), template_(DialogTemplate::Load(templateId)) {}

CDialog::CDialog(DialogTemplate dialogTemplate, QWidget* parent)
    : QDialog(parent), template_(std::move(dialogTemplate)) {}

CDialog::~CDialog() {
    if (handle_)
        UnregisterWindow(handle_);
}

bool CDialog::Create() {
    if (created_)
        return true;
    if (!template_)
        return false;
    const DialogTemplate& t = *template_;
    handle_ = RegisterWindow(this, this);
    setWindowFlags(FlagsFor(t));
    setWindowTitle(t.caption);
    QFont font = FontFaces::DialogFont(t.fontFace, t.fontPointSize);
    setFont(font);
    units_ = BaseUnitsOf(font);
    DialogColors::ApplyTo(this);
    QSize client = DialogToPixels(t.size, units_);
    if (!t.Has(DialogThickFrame) && !t.Has(DialogMaximizeBox))
        setFixedSize(client);
    else
        resize(client);

    DialogBuilder builder(units_);
    builder.SetFactory(
        [this](const ControlTemplate& c, QWidget* parent) { return CreateControl(c, parent); });
    controls_ = builder.Build(t, this);
    for (const DialogBuilder::Control& c : controls_) {
        byId_.try_emplace(c.control->id, c.widget);
        ConnectControlNotifications(c.widget, c.control->id, handle_);
    }
    created_ = true;
    OnInitDialog();
    return true;
}

int CDialog::DoModal() {
    if (!Create())
        return -1;
    return exec();
}

void CDialog::EndDialog(int result) {
    QDialog::done(result);
}

QWidget* CDialog::Control(int id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

QString CDialog::ItemText(int id) const {
    return ControlText(Control(id));
}

void CDialog::SetItemText(int id, const QString& text) {
    SetControlText(Control(id), text);
}

bool CDialog::IsChecked(int id) const {
    auto* button = ControlAs<QAbstractButton>(id);
    return button && button->isChecked();
}

void CDialog::SetChecked(int id, bool checked) {
    auto* button = ControlAs<QAbstractButton>(id);
    if (!button || !button->isCheckable())
        return;
    QButtonGroup* group = button->group();
    if (!checked && group && group->exclusive()) {
        group->setExclusive(false);
        button->setChecked(false);
        group->setExclusive(true);
        return;
    }
    button->setChecked(checked);
}

void CDialog::EnableControl(int id, bool enabled) {
    if (QWidget* w = Control(id))
        w->setEnabled(enabled);
}

void CDialog::ShowControl(int id, bool shown) {
    if (QWidget* w = Control(id))
        w->setVisible(shown);
}

void CDialog::SetBitmap(int id, const QPixmap& bitmap) {
    SetButtonBitmap(Control(id), bitmap);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (HandleMessage(message, wParam, lParam, result))
        return result;
    return DefWindowProc(message, wParam, lParam);
}

bool CDialog::HandleMessage(UINT, WPARAM, LPARAM, LRESULT&) {
    return false;
}

QWidget* CDialog::CreateControl(const ControlTemplate&, QWidget*) {
    return nullptr;
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND &&
        (HIWORD(wParam) == CommandFromMenu || HIWORD(wParam) == CommandFromAccelerator)) {
        if (LOWORD(wParam) == IDOK)
            OnOK();
        else if (LOWORD(wParam) == IDCANCEL)
            OnCancel();
    }
    return 0;
}

void CDialog::accept() {
    if (!handle_)
        return QDialog::accept();
    SendMessage(handle_, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

void CDialog::reject() {
    if (!handle_)
        return QDialog::reject();
    SendMessage(handle_, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

void CDialog::SendSize() {
    if (!created_)
        return;
    WPARAM kind = isMinimized() ? SIZE_MINIMIZED : isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
    QSize s = kind == SIZE_MINIMIZED ? QSize(0, 0) : size();
    SendMessage(handle_, WM_SIZE, kind, MAKELPARAM(s.width(), s.height()));
}

void CDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    SendSize();
}

void CDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        SendSize();
}

void CDialog::contextMenuEvent(QContextMenuEvent* event) {
    if (!handle_)
        return QDialog::contextMenuEvent(event);
    QPoint p = event->globalPos();
    SendMessage(handle_, WM_CONTEXTMENU, handle_, MAKELPARAM(p.x(), p.y()));
    event->accept();
}

} // namespace lumeqa::platform
