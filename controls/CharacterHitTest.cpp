#include "CharacterHitTest.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace lumeqa::controls {

namespace {

// The line of a block's layout at height y (block coordinates); the first above it, the last
// below it.
QTextLine LineAt(const QTextLayout& layout, qreal y) {
    const int count = layout.lineCount();
    for (int i = 0; i < count; ++i) {
        QTextLine line = layout.lineAt(i);
        if (y < line.y() + line.height())
            return line;
    }
    return count > 0 ? layout.lineAt(count - 1) : QTextLine();
}

} // namespace

int CharacterAt(const QTextEdit& box, QPoint viewportPoint) {
    const QTextDocument* doc = box.document();
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    QPointF point(viewportPoint.x() + box.horizontalScrollBar()->value(),
                  viewportPoint.y() + box.verticalScrollBar()->value());
    int nearest = layout->hitTest(point, Qt::FuzzyHit);
    if (nearest < 0)
        nearest = 0;
    QTextBlock block = doc->findBlock(nearest);
    if (!block.isValid())
        return nearest;
    const QTextLayout* lines = block.layout();
    QRectF blockRect = layout->blockBoundingRect(block);
    QTextLine line = lines ? LineAt(*lines, point.y() - blockRect.top()) : QTextLine();
    if (!line.isValid())
        return block.position();

    qreal x = point.x() - blockRect.left();
    const int lineEnd = line.textStart() + line.textLength();
    if (x >= line.x() + line.naturalTextWidth() && line.textLength() > 0) {
        if (line.lineNumber() + 1 == lines->lineCount())
            return block.position() + block.length() - 1;
        int last = lineEnd - 1;
        const QString text = block.text();
        if (last > line.textStart() && text.at(last).isLowSurrogate() &&
            text.at(last - 1).isHighSurrogate())
            --last;
        return block.position() + last;
    }
    int at = line.xToCursor(x, QTextLine::CursorOnCharacter);
    if (at > lineEnd)
        at = lineEnd;
    return block.position() + at;
}

} // namespace lumeqa::controls
