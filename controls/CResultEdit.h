#pragma once

#include "GbTextMap.h"
#include "WindowMessages.h"

#include <QColor>
#include <QPoint>
#include <QTextCharFormat>
#include <QTextEdit>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QFont;

namespace lumeqa::controls {

// The result box (control 1001): rich text the user may edit. Its positions are byte positions
// of its GB18030 text as TextGb() returns it: an ASCII character takes one, a double-byte
// character two, a four-byte character four, a line break ("\r\n") two.
//
// Client coordinates are those of the box's viewport (the text area inside the frame), where
// its mouse events arrive.
//
// The hover rule: on a mouse move, unless the left button was pressed in the box and not yet
// released, or editPolyphones() says no, p = CharFromPos(point); when the text at p starts with
// a double-byte character whose colour is polyphoneColor(), *duoYinPos becomes p and the owner
// gets WM_DUOYIN_HOVER (DuoYinMessages.h) with the character and the point in client
// coordinates; then the caret moves to p (empty selection).
//
// The wheel rule is that of CInputEdit. The box keeps the document it was made with (its byte
// positions follow that document's changes).
class CResultEdit : public QTextEdit {
    Q_OBJECT

  public:
    explicit CResultEdit(QWidget* parent = nullptr);

    // The window told of hovers; without one, the nearest ancestor window with a handle.
    void SetNotifyWindow(lumeqa::platform::HWND owner) { owner_ = owner; }
    lumeqa::platform::HWND NotifyWindow() const { return owner_; }

    // The plain text as GB18030, line breaks as "\r\n". Setting it gives the whole text the
    // default format (SetDefaultFormat) and puts the caret at the start.
    std::string TextGb() const;
    void SetTextGb(const std::string& gb);
    // Byte length of TextGb().
    int TextLength() const;

    // The selection in byte positions, anchor first. A position inside a character (or between
    // the two bytes of a line break) means that character's start; a negative position or one
    // past the end means the end. SetSel(p, p) places the caret.
    void SetSel(int start, int end);
    // start <= end.
    void GetSel(int& start, int& end) const;
    // Replaces the selection by the text, which takes the format at the selection's start; the
    // caret ends after it.
    void ReplaceSel(const std::string& gb);
    // The byte position of the character under a point in client coordinates. Left of a line's
    // first character: that character; right of a line's end: the line break (or the end of the
    // text) for the last line of a paragraph, the last character for a wrapped line. Above the
    // text: the first line; below it: the last.
    int CharFromPos(QPoint clientPoint) const;

    // The text colour of the byte range [start, end); CharColor(pos) is the colour the character
    // at pos is drawn in (the box's text colour when it has none of its own); a line break and
    // the end of the text have the default colour.
    void SetCharColor(int start, int end, QColor c);
    // The same for many ranges at once, laid out once (much faster for many ranges).
    void SetCharColors(const std::vector<std::pair<int, int>>& ranges, QColor c);
    QColor CharColor(int pos) const;
    // The font and text colour of the whole text (other colours removed) and of what is typed
    // or set next.
    void SetDefaultFormat(const QFont& f, QColor text);

    // Off: no wrap, scroll bars as needed, the box scrolls sideways. On: lines wrap at the box's
    // width.
    void SetWrap(bool on);
    bool Wraps() const;

    void SetHoverContext(std::function<bool()> editPolyphones,
                         std::function<QColor()> polyphoneColor, int* duoYinPos);

    // Between byte positions and the document's positions (QTextCursor positions).
    int ByteToDocPos(int bytePos) const;
    int DocToBytePos(int docPos) const;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    const GbTextMap& Map() const;
    void Hover(QPoint clientPoint);

    lumeqa::platform::HWND owner_ = 0;
    bool buttonDown_ = false;
    bool formatting_ = false; // own format changes do not touch the text map
    QTextCharFormat defaultFormat_;
    std::function<bool()> editPolyphones_;
    std::function<QColor()> polyphoneColor_;
    int* duoYinPos_ = nullptr;
    mutable std::optional<GbTextMap> map_;
};

} // namespace lumeqa::controls
