#include "TipReply.h"

#include "Gb18030.h"

#include <algorithm>
#include <cstring>

namespace lumeqa::capture {

std::string TipReply::Make(std::string_view result) {
    size_t end = result.size();
    while (end > 0 && gb::IsSpace(static_cast<unsigned char>(result[end - 1])))
        --end;
    return std::string(CutAtCharacter(result.substr(0, end), MaxBytes));
}

std::string_view TipReply::CutAtCharacter(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text;
    size_t end = 0;
    while (end < text.size()) {
        const size_t next = end + gb::CharLength(text, end);
        if (next > maxBytes)
            break;
        end = next;
    }
    return text.substr(0, end);
}

void TipReply::Write(std::string_view reply, std::span<char, BufferSize> buffer) {
    const size_t n = std::min(reply.size(), MaxBytes);
    std::memcpy(buffer.data(), reply.data(), n);
    buffer[n] = '\0';
}

} // namespace lumeqa::capture
