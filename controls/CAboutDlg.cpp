#include "CAboutDlg.h"

#include "CAboutAnimation.h"
#include "CAboutState.h"

#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>

namespace lumeqa::controls {

namespace {

constexpr int AboutTemplate = 100;

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : CAboutDlg(parent, CAboutState::Shared()) {}

CAboutDlg::CAboutDlg(QWidget* parent, CAboutState& state)
    : CDialog(AboutTemplate, parent), state_(state), animation_(new CAboutAnimation(state, *this)) {
    animation_->setParent(this);
}

CAboutDlg::~CAboutDlg() {
    if (animation_->IsRunning())
        Close();
}

bool CAboutDlg::OnInitDialog() {
    QPalette black = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        black.setColor(group, QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    return true;
}

void CAboutDlg::showEvent(QShowEvent* event) {
    CDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (state_.OpenCount() == 0)
        state_.CreateSurface(size());
    if (state_.OpenCount() == 0 || state_.OpenCount() == CAboutState::ClosedCount) {
        animation_->Start();
        state_.CountOpening();
    }
}

void CAboutDlg::hideEvent(QHideEvent* event) {
    if (!event->spontaneous() && animation_->IsRunning())
        Close();
    CDialog::hideEvent(event);
}

void CAboutDlg::Close() {
    animation_->Stop();
    state_.Closed();
}

void CAboutDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (animation_->HasShown() && state_.HasSurface())
        painter.drawImage(QPoint(0, animation_->ShownY()), state_.Surface());
}

void CAboutDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        state_.TogglePause();
    else if (event->button() == Qt::RightButton)
        state_.SwitchText();
    CDialog::mousePressEvent(event);
}

void CAboutDlg::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is this event, not a press.
    if (event->button() == Qt::RightButton)
        state_.ShowWishLine();
}

} // namespace lumeqa::controls
