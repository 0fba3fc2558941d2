#pragma once

class QTextEdit;
class QWheelEvent;

namespace lumeqa::controls {

// Scrolls a text box by one text line: the height of the line at the top of its view.
void ScrollOneLine(QTextEdit& box, bool up);

// The wheel rule of the two text boxes, before their usual wheel handling: for a vertical step
// delta, n = delta * 10 / 120 (truncated); one line up when n > 0, else one line down. A step
// without a vertical part is left alone.
void ApplyWheelRule(QTextEdit& box, const QWheelEvent& event);

} // namespace lumeqa::controls
