#include "TextAround.h"

#include "TextCodec.h"

#include <QChar>
#include <QString>

namespace lumeqa::captureengine {

bool TextAround::IsSeparator(char32_t c) {
    if (c == U'\'' || c == U'-')
        return false;
    const auto code = static_cast<char32_t>(c);
    return QChar::isSpace(code) || QChar::category(code) == QChar::Other_Control ||
           QChar::isPunct(code);
}

std::size_t TextAround::Gb18030Length(char32_t c) {
    if (c < 0x80)
        return 1;
    std::u32string one(1, c);
    QString text = QString::fromUcs4(one.data(), 1);
    return platform::Utf8ToGb18030(text.toStdString()).size();
}

std::u32string TextAround::Pick(std::u32string_view text, std::size_t offset,
                                std::size_t maxBytes) {
    return Pick(text, offset, maxBytes, &Gb18030Length);
}

std::u32string TextAround::Pick(std::u32string_view text, std::size_t offset, std::size_t maxBytes,
                                const ByteLength& length) {
    if (text.empty())
        return {};
    if (offset >= text.size())
        offset = text.size() - 1;
    if (IsSeparator(text[offset]))
        return {};
    // The run: [begin, end).
    std::size_t begin = offset;
    while (begin > 0 && !IsSeparator(text[begin - 1]))
        --begin;
    std::size_t end = offset + 1;
    while (end < text.size() && !IsSeparator(text[end]))
        ++end;

    // Grow a window from the character under the pointer, one character to the right and one
    // to the left in turn, while it fits.
    std::size_t first = offset;
    std::size_t last = offset + 1;
    std::size_t bytes = length(text[offset]);
    if (bytes > maxBytes)
        return {};
    bool grew = true;
    while (grew) {
        grew = false;
        if (last < end && bytes + length(text[last]) <= maxBytes) {
            bytes += length(text[last]);
            ++last;
            grew = true;
        }
        if (first > begin && bytes + length(text[first - 1]) <= maxBytes) {
            bytes += length(text[first - 1]);
            --first;
            grew = true;
        }
    }
    return std::u32string(text.substr(first, last - first));
}

} // namespace lumeqa::captureengine
