#include "ProgressBarLink.h"

#include <QProgressBar>

namespace lumeqa::app {

void ProgressBarLink::Show() {
    if (!bar_)
        return;
    bar_->show();
    bar_->raise();
    bar_->repaint();
}

void ProgressBarLink::SetPosition(int position) {
    if (!bar_)
        return;
    bar_->setValue(position);
    bar_->repaint();
}

void ProgressBarLink::Hide() {
    if (bar_)
        bar_->hide();
}

} // namespace lumeqa::app
