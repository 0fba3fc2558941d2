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

namespace {

uint16_t Code(std::string_view character) {
    if (character.size() != 2)
        return 0;
    return static_cast<uint16_t>(static_cast<unsigned char>(character[0]) << 8 |
                                 static_cast<unsigned char>(character[1]));
}

// 〇零一二三四五六七八九十百千万亿
bool IsNumeral(uint16_t code) {
    switch (code) {
    case 0xA996:
    case 0xC1E3:
    case 0xD2BB:
    case 0xB6FE:
    case 0xC8FD:
    case 0xCBC4:
    case 0xCEE5:
    case 0xC1F9:
    case 0xC6DF:
    case 0xB0CB:
    case 0xBEC5:
    case 0xCAAE:
    case 0xB0D9:
    case 0xC7A7:
    case 0xCDF2:
    case 0xD2DA:
        return true;
    default:
        return false;
    }
}

constexpr uint16_t Di = 0xB5DA;  // 第
constexpr uint16_t Hao = 0xBAC5; // 号
constexpr uint16_t Yue = 0xD4C2; // 月
constexpr uint16_t Ri = 0xC8D5;  // 日

} // namespace

bool YiInNumber(std::string_view previous, std::string_view next) {
    const uint16_t before = Code(previous), after = Code(next);
    if (IsNumeral(before) || IsNumeral(after))
        return true;
    if (before == Di || after == Hao)
        return true;
    return before == Yue && after == Ri;
}

namespace {

// The readings the rule gives, by number.
constexpr std::string_view RuleReadings[YiQiBaBuRuleCount] = {
    "yi1", "yi2", "yi4", "yi5", "qi1", "qi2", "ba1", "ba2", "bu2", "bu4", "bu5"};

} // namespace

int YiQiBaBuRuleNumber(int index, bool on, char t, bool repeated) {
    switch (index) {
    case 0: // 一
        if (repeated)
            return 3; // yi5
        if (!on)
            return 0; // yi1
        if (t == '4')
            return 1; // yi2
        if (t == '0' || t == '5')
            return 0; // yi1
        return 2;     // yi4
    case 1:           // 七
        return on && t == '4' ? 5 : 4;
    case 2: // 八
        return on && t == '4' ? 7 : 6;
    case 3: // 不
        if (repeated)
            return 10; // bu5
        return on && t == '4' ? 8 : 9;
    default:
        return -1;
    }
}

std::string_view YiQiBaBuRuleReading(int number) {
    return RuleReadings[number];
}

std::string YiQiBaBuRule(int index, bool on, char t, bool repeated) {
    const int number = YiQiBaBuRuleNumber(index, on, t, repeated);
    return number < 0 ? std::string() : std::string(YiQiBaBuRuleReading(number));
}

} // namespace lumeqa
