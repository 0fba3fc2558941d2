#pragma once

#include <QPoint>

class QTextEdit;

namespace lumeqa::controls {

// The document position of the character under a point of a text box's viewport: the character
// whose cell holds the point (not the nearest gap between two, as a click places the caret).
// Left of a line: its first character. Right of a line's end: the paragraph's end for the last
// line of a paragraph, the line's last character for a wrapped line. Above or below the text:
// the first or last line.
int CharacterAt(const QTextEdit& box, QPoint viewportPoint);

} // namespace lumeqa::controls
