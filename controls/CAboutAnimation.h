#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace lumeqa::controls {

class CAboutState;

// The scrolling of the About box, on the user-interface thread: every 30 ms, unless paused, the
// surface is shown at height y of the box and y goes up one pixel; once y is above
// -30 * (number of lines), it starts again at the box's height - 50. It starts at the box's
// height - 100, after switching the text.
class CAboutAnimation : public QObject {
    Q_OBJECT

  public:
    static constexpr int IntervalMs = 30;

    CAboutAnimation(CAboutState& state, QWidget& window);

    void Start();
    void Stop();
    bool IsRunning() const { return timer_.isActive(); }

    // One step, as the timer makes it.
    void Tick();
    // Where the next step shows the surface.
    int NextY() const { return y_; }
    // Where the surface is shown; false before the first step after a start.
    bool HasShown() const { return shown_; }
    int ShownY() const { return shownY_; }
    // Steps made since the start, paused ones not counted.
    int Steps() const { return steps_; }

  private:
    CAboutState& state_;
    QWidget& window_;
    QTimer timer_;
    int y_ = 0;
    int shownY_ = 0;
    bool shown_ = false;
    int steps_ = 0;
};

} // namespace lumeqa::controls
