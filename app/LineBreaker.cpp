#include "LineBreaker.h"

namespace lumeqa::app {

void LineBreaker::InsertLineBreaks(std::string_view source, std::string& destination) const {
    int count = 0;
    size_t pos = 0;
    while (pos < source.size()) {
        const auto byte = static_cast<unsigned char>(source[pos]);
        if (byte >= 0x80) {
            destination.append(source.substr(pos, 2));
            pos += 2;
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
