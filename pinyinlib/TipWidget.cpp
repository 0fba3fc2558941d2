#include "TipWidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace lumeqa::pinyinlib {

void TipWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (paint)
        paint(painter);
}

void TipWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && leftButtonDown)
        leftButtonDown();
    event->accept();
}

} // namespace lumeqa::pinyinlib
