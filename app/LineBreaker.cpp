#include "LineBreaker.h"

#include "Gb18030.h"

namespace lumeqa::app {

void LineBreaker::InsertLineBreaks(std::string_view source, std::string& destination) const {
    int count = 0;
    size_t pos = 0;
    while (pos < source.size()) {
        const auto byte = static_cast<unsigned char>(source[pos]);
        if (gb::IsHigh(byte)) {
            // A double-byte or four-byte character (or a first byte at the very end), copied
            // whole; it takes two columns.
            const size_t length = gb::CharLength(source, pos);
            destination.append(source.substr(pos, length));
            pos += length;
            count += 2;
            if (count >= splitLine_) {
                destination += "\r\n";
                count = 0;
            }
        } else {
            destination += source[pos];
            ++pos;
            if (byte == '\n' || byte == '\r') {
                count = 0;
            } else if (++count >= splitLine_) {
                destination += "\r\n";
                count = 0;
            }
        }
    }
}

} // namespace lumeqa::app
