#include "CSplitterBar.h"

#include "MessageLayer.h"
#include "NotifyTarget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>

namespace lumeqa::controls {

namespace {

const QColor LinePen(200, 200, 200);
const QColor InnerFill(200, 220, 220);

} // namespace

CSplitterBar::CSplitterBar(QWidget* parent, QRect rect, int controlId)
    : QWidget(parent), controlId_(controlId), vertical_(rect.width() < rect.height()) {
    if (vertical_)
        rect.setWidth(Thickness);
    else
        rect.setHeight(Thickness);
    setGeometry(rect);
    setObjectName(QString::number(controlId));
    setProperty("controlId", controlId);
    setCursor(vertical_ ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    const int centre = Centre();
    minimum_ = centre;
    maximum_ = centre;
    handle_ = platform::RegisterWindow(this, this);
}

CSplitterBar::~CSplitterBar() {
    platform::UnregisterWindow(handle_);
    delete band_.data();
}

platform::LRESULT CSplitterBar::WindowProc(platform::UINT, platform::WPARAM, platform::LPARAM) {
    return 0;
}

void CSplitterBar::SetRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
}

int CSplitterBar::Centre() const {
    const QRect r = geometry();
    return vertical_ ? r.left() + r.width() / 2 : r.top() + r.height() / 2;
}

int CSplitterBar::Clamp(int value) const {
    // Minimum first, then maximum: an inverted range gives the maximum.
    if (value < minimum_)
        value = minimum_;
    if (value > maximum_)
        value = maximum_;
    return value;
}

void CSplitterBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    // A raised edge, then a frame of the line colour round the inside.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    const QRect inner = r.adjusted(1, 1, -1, -1);
    if (inner.isEmpty())
        return;
    painter.fillRect(inner, InnerFill);
    painter.setPen(LinePen);
    painter.drawRect(inner.adjusted(0, 0, -1, -1));
}

void CSplitterBar::ShowLine() {
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    if (!band_)
        band_ = new QRubberBand(QRubberBand::Line, parent);
    // Two lines, one pixel either side of the drag line, across the bar's length.
    const QRect r = geometry();
    if (vertical_)
        band_->setGeometry(line_ - 1, r.top(), 3, r.height());
    else
        band_->setGeometry(r.left(), line_ - 1, r.width(), 3);
    band_->show();
    band_->raise();
}

void CSplitterBar::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    start_ = Centre();
    line_ = start_;
    ShowLine();
}

void CSplitterBar::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) {
        const QPoint p = mapToParent(event->position().toPoint());
        line_ = Clamp(vertical_ ? p.x() : p.y());
        ShowLine();
    }
    QWidget::mouseMoveEvent(event);
}

void CSplitterBar::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_ && event->button() == Qt::LeftButton) {
        if (band_)
            band_->hide();
        dragging_ = false;
        const platform::HWND target = NotifyTarget(owner_, this);
        if (target && platform::IsWindow(target)) {
            const int distance = line_ - start_;
            if (vertical_)
                move(line_ - width() / 2, y());
            else
                move(x(), line_ - height() / 2);
            messages::NMSPLITTER record;
            record.hdr.hwndFrom = handle_;
            record.hdr.idFrom = static_cast<platform::UINT_PTR>(controlId_);
            record.hdr.code = SplitterMoved;
            record.distance = distance;
            messages::SendSplitterMoved(target, record);
        }
    }
    QWidget::mouseReleaseEvent(event);
}

void CSplitterBar::hideEvent(QHideEvent* event) {
    // A bar hidden during a drag drops it.
    dragging_ = false;
    if (band_)
        band_->hide();
    QWidget::hideEvent(event);
}

} // namespace lumeqa::controls
