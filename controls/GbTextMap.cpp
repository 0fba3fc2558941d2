#include "GbTextMap.h"

#include "TextCodec.h"

#include <QString>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace lumeqa::controls {

namespace {

// The length of the GB18030 character that starts at `i`.
int CharLength(const std::string& gb, size_t i) {
    auto lead = static_cast<unsigned char>(gb[i]);
    if (lead < 0x80 || i + 1 >= gb.size())
        return 1;
    auto second = static_cast<unsigned char>(gb[i + 1]);
    if (second >= 0x30 && second <= 0x39)
        return i + 3 < gb.size() ? 4 : static_cast<int>(gb.size() - i);
    return 2;
}

bool IsBreak(QChar c) {
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

} // namespace

GbTextMap::GbTextMap(const QTextDocument& document) {
    // The document's own characters, one per position: the blocks' texts and a paragraph
    // separator between two blocks.
    QString raw;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        if (b != document.begin())
            raw += QChar::ParagraphSeparator;
        raw += b.text();
    }
    QString plain;
    plain.reserve(raw.size() + raw.size() / 8);
    for (QChar c : raw) {
        if (IsBreak(c))
            plain += QStringLiteral("\r\n");
        else if (c == QChar::Nbsp)
            plain += u' ';
        else
            plain += c;
    }
    text_ = platform::Utf8ToGb18030(plain.toUtf8().toStdString());

    // Every character (a surrogate pair is one, an unpaired surrogate too) has one GB18030
    // character, so the two are walked side by side.
    byteOf_.reserve(static_cast<size_t>(raw.size()) + 1);
    size_t at = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        byteOf_.push_back(static_cast<int>(std::min(at, text_.size())));
        QChar c = raw[i];
        if (IsBreak(c)) {
            at += 2;
            continue;
        }
        if (c.isHighSurrogate() && i + 1 < raw.size() && raw[i + 1].isLowSurrogate()) {
            byteOf_.push_back(static_cast<int>(std::min(at, text_.size())));
            ++i;
        }
        if (at < text_.size())
            at += static_cast<size_t>(CharLength(text_, at));
    }
    byteOf_.push_back(static_cast<int>(text_.size()));
}

int GbTextMap::ByteOf(int docPos) const {
    if (docPos <= 0)
        return 0;
    if (docPos >= DocLength())
        return ByteLength();
    return byteOf_[static_cast<size_t>(docPos)];
}

int GbTextMap::DocOf(int bytePos) const {
    if (bytePos < 0 || bytePos >= ByteLength())
        return DocLength();
    // The last position whose character starts at or before the byte; the low half of a pair
    // shares its character's start, so the first of equal entries is taken.
    auto it = std::upper_bound(byteOf_.begin(), byteOf_.end(), bytePos);
    int start = *(it - 1);
    auto first = std::lower_bound(byteOf_.begin(), byteOf_.end(), start);
    return static_cast<int>(first - byteOf_.begin());
}

} // namespace lumeqa::controls
