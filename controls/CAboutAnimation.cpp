#include "CAboutAnimation.h"

#include "CAboutState.h"

#include <QWidget>

namespace lumeqa::controls {

CAboutAnimation::CAboutAnimation(CAboutState& state, QWidget& window)
    : state_(state), window_(window) {
    timer_.setInterval(IntervalMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &CAboutAnimation::Tick);
}

void CAboutAnimation::Start() {
    state_.SwitchText();
    y_ = window_.height() - 100;
    shown_ = false;
    steps_ = 0;
    timer_.start();
}

void CAboutAnimation::Stop() {
    timer_.stop();
}

void CAboutAnimation::Tick() {
    if (state_.Paused())
        return;
    shownY_ = y_;
    shown_ = true;
    ++steps_;
    window_.update();
    --y_;
    if (y_ < -CAboutState::LineSpacing * state_.LineCount())
        y_ = window_.height() - 50;
}

} // namespace lumeqa::controls
