#pragma once

#include <QWidget>

#include <functional>

namespace lumeqa::pinyinlib {

// The widget of the tip window: it paints and reports clicks through the functions its owner
// gives it.
class TipWidget final : public QWidget {
  public:
    std::function<void(QPainter&)> paint;
    std::function<void()> leftButtonDown;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace lumeqa::pinyinlib
