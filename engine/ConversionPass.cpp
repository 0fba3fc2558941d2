#include "ConversionPass.h"

#include "Engine.h"
#include "Gb18030.h"
#include "Options.h"
#include "ReadingLookup.h"
#include "Services.h"
#include "SyllableRenderer.h"

namespace lumeqa {

void RemoveLastCharacter(std::string& s) {
    size_t last = 0;
    for (size_t p = 0; p < s.size(); p += gb::CharLength(s, p))
        last = p;
    s.resize(last);
}

bool Engine::ConvertText(std::string& text, uint32_t options, std::string& result) {
    ConversionPass(*this, options).Run(text, result);
    return true;
}

void ConversionPass::Run(std::string& text, std::string& result) {
    ProgressService* progress = engine_.Progress();
    if (progress)
        progress->Show();
    result.clear();
    secondLine_.clear();
    engine_.PolyphonesFound.clear();
    result.reserve(text.size() * 3);
    secondLine_.reserve(text.size() * 3);
    engine_.PolyphonesFound.reserve(text.size());

    if ((options_ & OptTraditional) && engine_.Folding()) {
        std::string folded;
        if (engine_.Folding()->ToSimplified(text, folded))
            text.swap(folded);
    }
    if (options_ & OptSegment)
        engine_.ClearWord();

    const size_t tenth = text.size() / 10;
    int step = 1;
    size_t i = 0;
    while (i < text.size()) {
        if (step <= 9 && i > static_cast<size_t>(step) * tenth) {
            ++step;
            if (progress)
                progress->SetPosition(step);
        }
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (!gb::IsHigh(c)) {
            AsciiByte(c, result);
            ++i;
        } else {
            DoubleByte(text, i, result);
        }
    }
    EndOfPass(result);
    if (progress)
        progress->Hide();
}

void ConversionPass::AsciiByte(unsigned char c, std::string& result) {
    const bool twoLine = IsTwoLineLayout(options_);
    if (!previousAscii_ && (options_ & OptAddSpaces) &&
        (c == ',' || c == '.' || c == '!' || c == '&')) {
        if (!result.empty() && result.back() == ' ') {
            result.pop_back();
            if (twoLine)
                RemoveLastCharacter(secondLine_);
        }
    }
    previousAscii_ = true;
    if (options_ & OptSegment)
        engine_.FlushWord(options_, result, secondLine_);
    if (!(options_ & OptHanziOnly) || c == '\n') {
        result.push_back(static_cast<char>(c));
        if (twoLine)
            secondLine_.push_back(static_cast<char>(c));
    }
    if (c == '\n' && twoLine)
        EndOfLine(result);
}

void ConversionPass::EndOfLine(std::string& result) {
    if (options_ & LayoutPinyinAbove) {
        result.append(secondLine_);
    } else {
        result.pop_back(); // the line feed just appended
        if (!result.empty() && result.back() == '\r')
            result.pop_back();
        size_t lf = result.rfind('\n');
        size_t lineStart = lf == std::string::npos ? 0 : lf + 1;
        result.insert(lineStart, secondLine_);
        result.append("\r\n");
    }
    secondLine_.clear();
}

void ConversionPass::EndOfPass(std::string& result) {
    if (options_ & OptSegment)
        engine_.FlushWord(options_, result, secondLine_);
    if (!secondLine_.empty()) {
        if (options_ & LayoutPinyinAbove) {
            if (result.empty() || result.back() != '\n')
                result.append("\r\n");
            result.append(secondLine_);
        } else if (options_ & LayoutHanziAbove) {
            if (!result.empty() && result.back() == '\n') {
                result.pop_back();
                if (!result.empty() && result.back() == '\r')
                    result.pop_back();
            }
            secondLine_.append("\r\n");
            size_t lf = result.rfind('\n');
            size_t lineStart = lf == std::string::npos ? 0 : lf + 1;
            result.insert(lineStart, secondLine_);
        }
    }
    secondLine_.clear();
}

void ConversionPass::FinishDictionaryReading(std::string& reading, std::string_view window) {
    gb::TrimInPlace(reading);
    engine_.ThirdToneSandhi(window, reading);
    if (options_ & OptZhuyin)
        reading = ToZhuyin(reading, options_, engine_.Stores().ZhuyinMap);
    else if (options_ & OptToneMarks)
        reading = PlaceToneMark(std::move(reading));
    ApplyToneDigit(reading, options_);
    if ((options_ & OptCapitalize) && !reading.empty() && reading[0] >= 'a' && reading[0] <= 'z')
        reading[0] = static_cast<char>(reading[0] - 32);
}

void ConversionPass::EmitWithReading(std::string_view character, std::string& reading,
                                     std::string& result, bool finishForms) {
    if (finishForms) {
        ApplyCaseAndForms(reading, options_);
        if (options_ & OptInitialsOnly)
            ApplyInitialsOnly(reading);
        if (engine_.NeedReplace)
            ApplyReplaceList(engine_.ReplaceList, reading);
    }
    const bool twoLine = IsTwoLineLayout(options_);
    if ((options_ & OptAddSpaces) && previousAscii_ && !result.empty() && result.back() != '\n') {
        result.push_back(' ');
        if (twoLine)
            secondLine_.push_back(' ');
    }
    previousAscii_ = false;
    engine_.EmitCharacter(options_, character, reading, result, secondLine_);
    if ((options_ & OptAddSpaces) && !(options_ & OptSegment)) {
        result.push_back(' ');
        if (twoLine)
            secondLine_.push_back(' ');
    }
}

void ConversionPass::DoubleByte(std::string_view text, size_t& i, std::string& result) {
    const size_t length = gb::CharLength(text, i);
    std::string_view character = text.substr(i, length);
    std::string reading(character);
    if (length != 2) {
        // Four-byte sequences (and a lead byte with nothing after it) have no data and are
        // copied through whole.
        EmitWithReading(character, reading, result, false);
        i += length;
        return;
    }

    if (engine_.WubiOutput != 0) {
        std::string_view field;
        if (engine_.WubiField(character, field))
            reading.assign(WubiCode(field, engine_.WubiOutput));
        EmitWithReading(character, reading, result, true);
        i += 2;
        return;
    }

    std::string_view window;
    if (i + 4 <= text.size() && gb::IsHigh(static_cast<unsigned char>(text[i + 2])))
        window = text.substr(i, 4);

    size_t j = engine_.FindCharacter(Engine::Table::Reading, character);
    if (j == Engine::NoPosition) {
        EmitWithReading(character, reading, result, true);
        i += 2;
        return;
    }

    std::string phraseReading, next;
    bool fromDictionary = true;
    if (engine_.MatchPhrase(0, character, text, i, phraseReading, next)) {
        reading.swap(phraseReading);
    } else if (!window.empty() &&
               engine_.YiQiBaBuReading(window, reading, text, static_cast<long>(i) - 2)) {
        // the rule's reading
    } else {
        std::string_view line;
        if (engine_.ReadingAt(Engine::Table::Reading, j, 2, line))
            reading.assign(line);
        else
            fromDictionary = false;
    }
    if (fromDictionary)
        FinishDictionaryReading(reading, window);
    EmitWithReading(character, reading, result, true);

    if (!next.empty() && i + 4 <= text.size()) {
        std::string_view second = text.substr(i + 2, 2);
        FinishDictionaryReading(next, window);
        EmitWithReading(second, next, result, true);
        i += 4;
        return;
    }
    i += 2;
}

} // namespace lumeqa
