#include "LayoutEmitter.h"

#include "Gb18030.h"
#include "Options.h"
#include "TextMetrics.h"

namespace lumeqa {

void RemoveLastCharacter(std::string& s) {
    size_t last = 0;
    for (size_t p = 0; p < s.size(); p += gb::CharLength(s, p))
        last = p;
    s.resize(last);
}

bool LayoutEmitter::IsWordBreakPunctuation(std::string_view character) {
    // 、。！；，：？＂“”＃＄％＆＇（）＊＋－．／：；＜＝＞？＠［＼］＾＿｀｛｜｝～
    static constexpr std::string_view Punctuation =
        "\xA1\xA2\xA1\xA3\xA3\xA1\xA3\xBB\xA3\xAC\xA3\xBA\xA3\xBF\xA3\xA2\xA1\xB0\xA1\xB1\xA3\xA3"
        "\xA1\xE7\xA3\xA5\xA3\xA6\xA3\xA7\xA3\xA8\xA3\xA9\xA3\xAA\xA3\xAB\xA3\xAD\xA3\xAE\xA3\xAF"
        "\xA3\xBA\xA3\xBB\xA3\xBC\xA3\xBD\xA3\xBE\xA3\xBF\xA3\xC0\xA3\xDB\xA3\xDC\xA3\xDD\xA3\xDE"
        "\xA3\xDF\xA3\xE0\xA3\xFB\xA3\xFC\xA3\xFD\xA1\xAB";
    if (character.size() != 2)
        return false;
    for (size_t i = 0; i + 1 < Punctuation.size(); i += 2)
        if (Punctuation.substr(i, 2) == character)
            return true;
    return false;
}

void LayoutEmitter::EndTwoLineRow(uint32_t options, std::string& result, std::string& secondLine) {
    if (options & LayoutPinyinAbove) {
        result.append(secondLine);
    } else {
        result.pop_back(); // the line feed just appended
        if (!result.empty() && result.back() == '\r')
            result.pop_back();
        const size_t lf = result.rfind('\n');
        const size_t lineStart = lf == std::string::npos ? 0 : lf + 1;
        result.insert(lineStart, secondLine);
        result.append("\r\n");
    }
    secondLine.clear();
}

void LayoutEmitter::EndTwoLineText(uint32_t options, std::string& result, std::string& secondLine) {
    if (!secondLine.empty()) {
        if (options & LayoutPinyinAbove) {
            if (result.empty() || result.back() != '\n')
                result.append("\r\n");
            result.append(secondLine);
        } else if (options & LayoutHanziAbove) {
            if (!result.empty() && result.back() == '\n') {
                result.pop_back();
                if (!result.empty() && result.back() == '\r')
                    result.pop_back();
            }
            secondLine.append("\r\n");
            const size_t lf = result.rfind('\n');
            const size_t lineStart = lf == std::string::npos ? 0 : lf + 1;
            result.insert(lineStart, secondLine);
        }
    }
    secondLine.clear();
}

void LayoutEmitter::DropSpaceBeforePunctuation(uint32_t options, std::string& result,
                                               std::string& secondLine) {
    if (result.empty() || result.back() != ' ')
        return;
    result.pop_back();
    if (IsTwoLineLayout(options)) {
        // The space was added to both lines; anything else is found by walking the line.
        if (!secondLine.empty() && secondLine.back() == ' ')
            secondLine.pop_back();
        else
            RemoveLastCharacter(secondLine);
    }
}

void LayoutEmitter::BeforeAsciiByte(uint32_t options, unsigned char c, bool afterSyllable,
                                    std::string& result, std::string& secondLine) {
    if (afterSyllable && (options & OptAddSpaces) && (c == ',' || c == '.' || c == '!' || c == '&'))
        DropSpaceBeforePunctuation(options, result, secondLine);
}

void LayoutEmitter::PlaceAsciiByte(uint32_t options, unsigned char c, std::string& result,
                                   std::string& secondLine) {
    const bool twoLine = IsTwoLineLayout(options);
    if (!(options & OptHanziOnly) || c == '\n') {
        result.push_back(static_cast<char>(c));
        if (twoLine)
            secondLine.push_back(static_cast<char>(c));
    }
    if (c == '\n' && twoLine)
        EndTwoLineRow(options, result, secondLine);
}

void LayoutEmitter::EmitPair(uint32_t options, std::string_view hanzi, std::string_view reading,
                             std::string& result, std::string& secondLine) {
    if (IsTwoLineLayout(options)) {
        result.append(reading);
        secondLine.append(hanzi);
        const int w = DisplayWidth(reading);
        const int b = DisplayWidth(hanzi);
        if (w < b)
            result.append(static_cast<size_t>(b - w), ' ');
        else if (w > b)
            secondLine.append(static_cast<size_t>(w - b), ' ');
    } else if (options & LayoutHanziLeft) {
        result.append(hanzi);
        if (!gb::EqualsIgnoreAsciiCase(reading, hanzi)) {
            result.append(markLeft_);
            result.append(reading);
            result.append(markRight_);
        }
    } else if (options & LayoutPinyinLeft) {
        result.append(reading);
        if (!gb::EqualsIgnoreAsciiCase(reading, hanzi)) {
            result.append(markLeft_);
            result.append(hanzi);
            result.append(markRight_);
        }
    } else {
        result.append(reading);
    }
}

void LayoutEmitter::EmitCharacter(uint32_t options, std::string_view character,
                                  std::string_view reading, std::string& result,
                                  std::string& secondLine) {
    if (options & OptSegment) {
        // Punctuation and characters without a reading belong to no word: they end the word
        // before them and stand alone, outside the separators of the next one.
        if (IsWordBreakPunctuation(character) || gb::EqualsIgnoreAsciiCase(reading, character)) {
            FlushWord(options, result, secondLine);
            EmitPair(options, character, reading, result, secondLine);
            return;
        }
        wordPinyin_.append(reading);
        wordHanzi_.append(character);
        wordPending_ = true;
        return;
    }
    EmitPair(options, character, reading, result, secondLine);
}

void LayoutEmitter::FlushWord(uint32_t options, std::string& result, std::string& secondLine) {
    if (wordPending_ || !wordHanzi_.empty() || !wordPinyin_.empty())
        EmitPair(options, wordHanzi_, wordPinyin_, result, secondLine);
    wordPinyin_.clear();
    wordHanzi_.clear();
    wordPending_ = false;
}

void LayoutEmitter::GlueCharacter(uint32_t options, bool afterAscii, std::string_view character,
                                  std::string& result, std::string& secondLine) {
    const bool twoLine = IsTwoLineLayout(options);
    // After ASCII text the pass put no space; after a syllable it did, unless it collects words.
    const bool spaceAfter = (options & OptAddSpaces) && !(options & OptSegment) && !afterAscii &&
                            !result.empty() && result.back() == ' ';
    if (spaceAfter) {
        result.pop_back();
        if (twoLine && !secondLine.empty() && secondLine.back() == ' ')
            secondLine.pop_back();
    }
    if (afterAscii) {
        // Where the ASCII text went: the result and, in a two-line layout, the second line.
        result.append(character);
        if (twoLine)
            secondLine.append(character);
    } else {
        EmitCharacter(options, character, character, result, secondLine);
    }
    if (spaceAfter)
        SpaceAfterSyllable(options, result, secondLine);
}

} // namespace lumeqa
