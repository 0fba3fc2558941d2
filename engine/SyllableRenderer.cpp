#include "SyllableRenderer.h"

#include "Gb18030.h"
#include "Options.h"
#include "PinyinLetters.h"

#include <array>
#include <string_view>

namespace lumeqa {

namespace {

struct Final {
    std::string_view text;
    int offset;
};

// Longer finals come before their tails.
constexpr std::array<Final, 37> Finals = {{
    {"iang", 1}, {"uang", 1}, {"ang", 0}, {"ing", 0}, {"ueng", 1}, {"eng", 0}, {"iong", 1},
    {"ong", 0},  {"ian", 1},  {"uan", 1}, {"en", 0},  {"in", 0},   {"uen", 1}, {"un", 0},
    {"iao", 1},  {"iou", 1},  {"uai", 1}, {"uei", 1}, {"an", 0},   {"ai", 0},  {"ei", 0},
    {"ao", 0},   {"ou", 0},   {"ia", 1},  {"ie", 1},  {"iu", 1},   {"iv", 1},  {"ua", 1},
    {"uo", 1},   {"ue", 1},   {"er", 0},  {"a", 0},   {"e", 0},    {"i", 0},   {"o", 0},
    {"u", 0},    {"v", 0},
}};

bool IsToneDigit(char c) {
    return c >= '0' && c <= '5';
}

} // namespace

std::string PlaceToneMark(std::string reading) {
    if (reading.empty())
        return reading;
    for (const Final& f : Finals) {
        size_t at = reading.find(f.text);
        if (at == std::string::npos)
            continue;
        size_t p = at + static_cast<size_t>(f.offset);
        size_t vowel = letters::PlainVowels.find(reading[p]);
        if (vowel == std::string_view::npos)
            return reading;
        char t = reading.back();
        if (t >= '1' && t <= '4') {
            size_t k = 4 * vowel + static_cast<size_t>(t - '1');
            reading.replace(p, 1, letters::ToneMarked.substr(2 * k, 2));
            // In lüe and nüe the e carries the mark and the v before it is written ü.
            if (f.text == "e" && p > 0 && reading[p - 1] == 'v')
                reading.replace(p - 1, 1, letters::PrintV);
        } else if (t == '5') {
            reading.pop_back();
        }
        return reading;
    }
    return reading;
}

std::string ToZhuyin(const std::string& reading, uint32_t options, const StringMap& zhuyinMap) {
    static constexpr std::string_view Tone2 = "\xA8\x40";   // ˊ
    static constexpr std::string_view Tone3 = "\xA1\xA6";   // ˇ
    static constexpr std::string_view Tone4 = "\xA8\x41";   // ˋ
    static constexpr std::string_view Neutral = "\xA1\xA4"; // ·
    const bool marks = (options & OptToneMarks) != 0;
    if (!reading.empty() && IsToneDigit(reading.back())) {
        char t = reading.back();
        std::string key = reading.substr(0, reading.size() - 1);
        gb::ToLowerAscii(key);
        std::string z = MapValue(zhuyinMap, key);
        if (marks) {
            if (t == '2')
                z.append(Tone2);
            else if (t == '3')
                z.append(Tone3);
            else if (t == '4')
                z.append(Tone4);
            else if (t == '0' || t == '5')
                z.insert(0, Neutral);
        }
        z.push_back(t);
        return z;
    }
    std::string key = reading;
    gb::ToLowerAscii(key);
    std::string z = MapValue(zhuyinMap, key);
    if (marks)
        z.insert(0, Neutral);
    return z;
}

void ApplyToneDigit(std::string& reading, uint32_t options) {
    const bool hasDigit = !reading.empty() && IsToneDigit(reading.back());
    if (options & OptToneDigits) {
        if (!hasDigit)
            reading.push_back('5');
    } else if (hasDigit) {
        reading.pop_back();
    }
}

void UpperCaseReading(std::string& reading) {
    gb::ToUpperAscii(reading);
    for (size_t p = 0; p < reading.size(); p += gb::CharLength(reading, p)) {
        const int number = letters::LowerVowelNumber(reading, p);
        if (number >= 0)
            reading.replace(p, 2, letters::CapitalOf(number));
    }
}

void CapitalizeReading(std::string& reading) {
    if (reading.empty())
        return;
    if (reading[0] >= 'a' && reading[0] <= 'z') {
        reading[0] = static_cast<char>(reading[0] - 32);
        return;
    }
    const int number = letters::LowerVowelNumber(reading, 0);
    if (number >= 0)
        reading.replace(0, 2, letters::CapitalOf(number));
}

void ApplyCaseAndForms(std::string& reading, uint32_t options) {
    if (options & OptUpperCase) {
        UpperCaseReading(reading);
        return;
    }
    if (!(options & OptCapitalize))
        gb::ToLowerAscii(reading);
    if (options & OptPrintForms) {
        gb::ReplaceAllWholeChar(reading, "g", letters::PrintG);
        gb::ReplaceAllWholeChar(reading, "a", letters::PrintA);
        gb::ReplaceAllWholeChar(reading, "v", letters::PrintV);
    }
}

void ApplyInitialsOnly(std::string& reading) {
    if (reading.empty())
        return;
    if (!gb::IsHigh(static_cast<unsigned char>(reading[0])))
        reading.resize(1);
    else if (letters::IsPinyinLetter(reading, 0))
        reading.resize(2);
    else if (letters::IsCapitalPinyinLetter(reading, 0))
        reading.resize(4);
}

std::string& RenderReading(std::string& reading, uint32_t options, const StringMap& zhuyinMap,
                           bool orvenaOn) {
    if (!orvenaOn) {
        if (options & OptZhuyin)
            reading = ToZhuyin(reading, options, zhuyinMap);
        else if (options & OptToneMarks)
            reading = PlaceToneMark(std::move(reading));
        ApplyToneDigit(reading, options);
    }
    if (options & OptUpperCase) {
        UpperCaseReading(reading);
    } else {
        if (options & OptCapitalize) {
            CapitalizeReading(reading);
        } else {
            gb::ToLowerAscii(reading);
        }
        if (options & OptPrintForms) {
            gb::ReplaceAllWholeChar(reading, "g", letters::PrintG);
            gb::ReplaceAllWholeChar(reading, "a", letters::PrintA);
            gb::ReplaceAllWholeChar(reading, "v", letters::PrintV);
        }
    }
    if (options & OptInitialsOnly)
        ApplyInitialsOnly(reading);
    return reading;
}

void ToneMarksToDigits(std::string& reading) {
    for (size_t p = 0; p < reading.size(); p += gb::CharLength(reading, p)) {
        if (!letters::IsPinyinLetter(reading, p))
            continue;
        size_t k = static_cast<size_t>(static_cast<unsigned char>(reading[p + 1]) - 0xA1);
        if (k >= 24)
            continue;
        reading.replace(p, 2, 1, letters::PlainVowels[k / 4]);
        reading.push_back(static_cast<char>('1' + k % 4));
        break;
    }
    gb::ReplaceAllWholeChar(reading, letters::PrintG, "g");
    gb::ReplaceAllWholeChar(reading, letters::PrintA, "a");
    gb::ReplaceAllWholeChar(reading, letters::PrintV, "v");
}

} // namespace lumeqa
