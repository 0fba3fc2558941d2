#include "CResultEdit.h"

#include "CharacterHitTest.h"
#include "DuoYinMessages.h"
#include "LineScroll.h"
#include "NotifyTarget.h"
#include "PlainTextGb.h"
#include "TextCodec.h"

#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWheelEvent>

#include <string_view>

namespace lumeqa::controls {

namespace {

bool StartsDoubleByte(const std::string& gb, size_t at) {
    if (at + 1 >= gb.size())
        return false;
    auto lead = static_cast<unsigned char>(gb[at]);
    auto second = static_cast<unsigned char>(gb[at + 1]);
    return lead >= 0x81 && lead <= 0xFE && !(second >= 0x30 && second <= 0x39);
}

} // namespace

CResultEdit::CResultEdit(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    viewport()->setMouseTracking(true);
    defaultFormat_ = currentCharFormat();
    connect(document(), &QTextDocument::contentsChange, this, [this](int, int, int) {
        if (!formatting_)
            map_.reset();
    });
}

const GbTextMap& CResultEdit::Map() const {
    if (!map_)
        map_.emplace(*document());
    return *map_;
}

std::string CResultEdit::TextGb() const {
    return Map().Text();
}

void CResultEdit::SetTextGb(const std::string& gb) {
    // The text box would give the new text the format at the caret (a coloured character,
    // say); the box's default format is meant.
    setCurrentCharFormat(defaultFormat_);
    setPlainText(PlainTextFromGb(gb));
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    formatting_ = true;
    all.setCharFormat(defaultFormat_);
    formatting_ = false;
    setCurrentCharFormat(defaultFormat_);
}

int CResultEdit::TextLength() const {
    return Map().ByteLength();
}

int CResultEdit::ByteToDocPos(int bytePos) const {
    return Map().DocOf(bytePos);
}

int CResultEdit::DocToBytePos(int docPos) const {
    return Map().ByteOf(docPos);
}

void CResultEdit::SetSel(int start, int end) {
    QTextCursor c(document());
    c.setPosition(ByteToDocPos(start));
    c.setPosition(ByteToDocPos(end), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void CResultEdit::GetSel(int& start, int& end) const {
    QTextCursor c = textCursor();
    start = DocToBytePos(c.selectionStart());
    end = DocToBytePos(c.selectionEnd());
}

void CResultEdit::ReplaceSel(const std::string& gb) {
    QTextCursor c = textCursor();
    QTextCursor at(document());
    at.setPosition(c.selectionStart());
    if (c.hasSelection())
        at.movePosition(QTextCursor::NextCharacter);
    QTextCharFormat format = at.charFormat();
    c.insertText(PlainTextFromGb(gb), format);
    setTextCursor(c);
}

int CResultEdit::CharFromPos(QPoint clientPoint) const {
    return DocToBytePos(CharacterAt(*this, clientPoint));
}

void CResultEdit::SetCharColor(int start, int end, QColor color) {
    SetCharColors({{start, end}}, color);
}

void CResultEdit::SetCharColors(const std::vector<std::pair<int, int>>& ranges, QColor color) {
    QTextCharFormat f;
    f.setForeground(color);
    QTextCursor c(document());
    formatting_ = true;
    c.beginEditBlock();
    for (const auto& [start, end] : ranges) {
        const int from = ByteToDocPos(start);
        const int to = ByteToDocPos(end);
        if (from >= to)
            continue;
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        c.mergeCharFormat(f);
    }
    c.endEditBlock();
    formatting_ = false;
}

QColor CResultEdit::CharColor(int pos) const {
    const int at = ByteToDocPos(pos);
    QTextCharFormat format;
    QTextBlock block = document()->findBlock(at);
    bool found = false;
    for (auto it = block.begin(); !it.atEnd() && !found; ++it) {
        QTextFragment f = it.fragment();
        if (f.contains(at)) {
            format = f.charFormat();
            found = true;
        }
    }
    if (!found)
        format = defaultFormat_; // a line break or the end of the text
    if (format.foreground().style() != Qt::NoBrush)
        return format.foreground().color();
    return palette().color(QPalette::Text);
}

void CResultEdit::SetDefaultFormat(const QFont& f, QColor text) {
    QTextCharFormat format;
    format.setFont(f);
    format.setForeground(text);
    defaultFormat_ = format;
    document()->setDefaultFont(f);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    formatting_ = true;
    all.setCharFormat(format);
    formatting_ = false;
    setCurrentCharFormat(format);
}

void CResultEdit::SetWrap(bool on) {
    if (on) {
        setLineWrapMode(QTextEdit::WidgetWidth);
        return;
    }
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

bool CResultEdit::Wraps() const {
    return lineWrapMode() != QTextEdit::NoWrap;
}

void CResultEdit::SetHoverContext(std::function<bool()> editPolyphones,
                                  std::function<QColor()> polyphoneColor, int* duoYinPos) {
    editPolyphones_ = std::move(editPolyphones);
    polyphoneColor_ = std::move(polyphoneColor);
    duoYinPos_ = duoYinPos;
}

void CResultEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        buttonDown_ = true;
    QTextEdit::mousePressEvent(event);
}

void CResultEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        buttonDown_ = false;
    QTextEdit::mouseReleaseEvent(event);
}

void CResultEdit::mouseMoveEvent(QMouseEvent* event) {
    if (!buttonDown_ && editPolyphones_ && editPolyphones_())
        Hover(event->position().toPoint());
    QTextEdit::mouseMoveEvent(event);
}

void CResultEdit::Hover(QPoint clientPoint) {
    const int p = CharFromPos(clientPoint);
    const std::string& text = Map().Text();
    const size_t at = static_cast<size_t>(p);
    if (polyphoneColor_ && StartsDoubleByte(text, at) &&
        CharColor(p).rgb() == polyphoneColor_().rgb()) {
        if (duoYinPos_)
            *duoYinPos_ = p;
        messages::SendDuoYinHover(NotifyTarget(owner_, this), std::string_view(text).substr(at, 2),
                                  messages::HoverPoint{clientPoint.x(), clientPoint.y()});
    }
    // The send may have changed the text; the caret goes to p as it stands now.
    QTextCursor c(document());
    c.setPosition(ByteToDocPos(p));
    setTextCursor(c);
}

void CResultEdit::wheelEvent(QWheelEvent* event) {
    ApplyWheelRule(*this, *event);
    QTextEdit::wheelEvent(event);
}

} // namespace lumeqa::controls
