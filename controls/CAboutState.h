#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>

namespace lumeqa::controls {

// What the About boxes of one run share: the surface the lines are drawn on (as wide as the box
// and 30 pixels taller, made at the first opening and kept), the lines shown, whether the
// scrolling is paused, whether the program text is shown, and the opening count (0 before the
// first opening, ClosedCount after a box was closed).
class CAboutState {
  public:
    static constexpr int LineSpacing = 30;
    static constexpr int ClosedCount = 999;
    static const QColor& TextColor();

    // The state of the program's About boxes.
    static CAboutState& Shared();

    bool HasSurface() const { return !surface_.isNull(); }
    const QImage& Surface() const { return surface_; }
    // Makes the surface for a box of this size, black.
    void CreateSurface(QSize window);
    // How many surfaces were made.
    int SurfacesMade() const { return surfacesMade_; }

    const QStringList& Lines() const { return lines_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    bool Paused() const { return paused_; }
    bool ProgramTextShown() const { return programTextShown_; }

    void TogglePause() { paused_ = !paused_; }
    // The program text after the dedication and the other way round; the scrolling goes on.
    void SwitchText();
    // While the program text is shown: the single wish line instead. The scrolling goes on.
    void ShowWishLine();

    int OpenCount() const { return openCount_; }
    void CountOpening() { ++openCount_; }
    // A box was closed: the next opening starts the animation again, with the program text.
    void Closed();

  private:
    void SetLines(QStringList lines);
    void Redraw();

    QImage surface_;
    QStringList lines_;
    bool paused_ = false;
    bool programTextShown_ = false;
    int openCount_ = 0;
    int surfacesMade_ = 0;
};

} // namespace lumeqa::controls
