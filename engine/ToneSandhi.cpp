#include "ToneSandhi.h"

#include "Gb18030.h"

#include <algorithm>
#include <cstring>

namespace lumeqa {

static uint32_t Key(std::string_view four) {
    uint32_t k = 0;
    std::memcpy(&k, four.data(), 4);
    return k;
}

void SandhiWordIndex::Build(std::string_view words) {
    keys_.clear();
    for (size_t p = 0; p + 4 <= words.size(); p += gb::CharLength(words, p))
        keys_.push_back(Key(words.substr(p, 4)));
    std::sort(keys_.begin(), keys_.end());
    keys_.erase(std::unique(keys_.begin(), keys_.end()), keys_.end());
}

bool SandhiWordIndex::Contains(std::string_view window) const {
    if (window.size() != 4)
        return false;
    return std::binary_search(keys_.begin(), keys_.end(), Key(window));
}

bool SandhiWordListedLiteral(std::string_view words, std::string_view window) {
    return window.size() == 4 && gb::FindWholeChar(words, window, 0) != std::string_view::npos;
}

void ApplyThirdToneChange(std::string& reading) {
    std::replace(reading.begin(), reading.end(), '3', '2');
}

int YiQiBaBuIndex(std::string_view character) {
    static constexpr std::string_view Chars = "\xD2\xBB\xC6\xDF\xB0\xCB\xB2\xBB"; // 一七八不
    if (character.size() != 2)
        return -1;
    for (int k = 0; k < 4; ++k)
        if (Chars.substr(static_cast<size_t>(2 * k), 2) == character)
            return k;
    return -1;
}

std::string YiQiBaBuRule(int index, bool on, char t, bool repeated) {
    switch (index) {
    case 0: // 一
        if (repeated)
            return "yi5";
        if (!on)
            return "yi1";
        if (t == '4')
            return "yi2";
        if (t == '0' || t == '5')
            return "yi1";
        return "yi4";
    case 1: // 七
        return on && t == '4' ? "qi2" : "qi1";
    case 2: // 八
        return on && t == '4' ? "ba2" : "ba1";
    case 3: // 不
        if (repeated)
            return "bu5";
        return on && t == '4' ? "bu2" : "bu4";
    default:
        return {};
    }
}

} // namespace lumeqa
