#include "LineScroll.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QWheelEvent>

#include <cmath>

namespace lumeqa::controls {

namespace {

// The height of the text line at document height y, or of the box's font without one.
int LineHeightAt(const QTextEdit& box, qreal y) {
    const QTextDocument* doc = box.document();
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QRectF r = layout->blockBoundingRect(b);
        if (y >= r.bottom() && b.next().isValid())
            continue;
        const QTextLayout* lines = b.layout();
        for (int i = 0; lines && i < lines->lineCount(); ++i) {
            QTextLine line = lines->lineAt(i);
            if (y < r.top() + line.rect().bottom() || i + 1 == lines->lineCount())
                return static_cast<int>(std::lround(line.height()));
        }
        break;
    }
    return QFontMetrics(box.font()).lineSpacing();
}

} // namespace

void ScrollOneLine(QTextEdit& box, bool up) {
    QScrollBar* bar = box.verticalScrollBar();
    int step = LineHeightAt(box, bar->value());
    if (step < 1)
        step = 1;
    bar->setValue(up ? bar->value() - step : bar->value() + step);
}

void ApplyWheelRule(QTextEdit& box, const QWheelEvent& event) {
    // A step without a vertical part (sideways, or the empty start and end of a touchpad
    // gesture) is not a wheel step of the rule.
    int delta = event.angleDelta().y();
    if (delta == 0)
        return;
    int n = delta * 10 / 120;
    ScrollOneLine(box, n > 0);
}

} // namespace lumeqa::controls
