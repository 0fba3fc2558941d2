#pragma once

#include "WindowMessages.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <map>
#include <vector>

class QWidget;

namespace lumeqa::controls {
class CSplitterBar;
}

namespace lumeqa::platform {
class CDialog;
}

namespace lumeqa::app {

// The main window's layout in pixels: the boxes stretched to the window's width when it is
// enlarged (maximised), the option area and the button row moved down with the bottom edge,
// the option area hidden by the collapse button, the boundary between the boxes moved by the
// splitter. Positions are client coordinates; a rectangle's bottom is the first row below it.
class MainLayout {
  public:
    // Distances of the layout, in pixels.
    static constexpr int BoxMargin = 15; // client width minus box width
    static constexpr int BoxGap = 10;    // input box to result box, result box to buttons
    static constexpr int ButtonsAboveBottom = 170;
    static constexpr int CollapsedButtonsAboveBottom = 10;
    static constexpr QSize CollapseButtonSize{35, 13};
    static constexpr int CollapseButtonGap = 2;
    static constexpr int BarHeight = 8; // progress bar and splitter under the input box
    static constexpr int SplitterMinimum = 70;
    static constexpr int SplitterOpeningMaximum = 300;

    explicit MainLayout(platform::CDialog& window) : window_(window) {}

    // Once the controls exist and the window has its opening size: records that size, the
    // boxes' rectangles and where each option-area control stands.
    void Open(QSize client, controls::CSplitterBar* splitter);

    // Lays the window out for a client area of cx x cy; `force` redoes it even when the size
    // did not change and keeps the option controls where they are.
    void Layout(int cx, int cy, bool force);
    // The size notification (WM_SIZE).
    void OnSize(platform::WPARAM kind, int cx, int cy);
    // The collapse button: hides or shows the option area at the current size.
    void ToggleCollapse();
    // The splitter was dragged by `distance` pixels (down positive).
    void SplitterMoved(int distance);

    bool Collapsed() const { return collapsed_; }
    QSize InitialSize() const { return initial_; }
    QSize SavedSize() const { return saved_; }
    QRect InputRect() const { return inputRect_; }
    QRect ResultRect() const { return resultRect_; }

    // Records the boxes' current rectangles.
    void RecordBoxes();

    static bool InOptionArea(int id);
    static bool InButtonRow(int id);

  private:
    QWidget* Control(int id) const;
    void ShowOptionArea(bool shown);
    void MoveOptionArea(int below);
    void PlaceButtonRow(int bottom);
    void PlaceBoxes(int width);
    void PlaceCollapseButton();
    void Finish();
    void SetCollapseImage();

    platform::CDialog& window_;
    controls::CSplitterBar* splitter_ = nullptr;
    QSize initial_;
    QSize saved_; // 0 x 0 when the last layout was not an enlarged one
    bool collapsed_ = false;
    QRect inputRect_;
    QRect resultRect_;
    // Where each option-area control stood when the window opened.
    std::map<int, QPoint> optionHome_;
    // The option-area controls hidden with the area, to be shown again with it; controls
    // hidden for another reason (the kana look) stay hidden.
    std::vector<QWidget*> hiddenWithArea_;
};

} // namespace lumeqa::app
