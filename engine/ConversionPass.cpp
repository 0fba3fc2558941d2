#include "ConversionPass.h"

#include "Engine.h"
#include "Gb18030.h"
#include "LayoutEmitter.h"
#include "Options.h"
#include "ReadingLookup.h"
#include "Services.h"
#include "SyllableRenderer.h"

namespace lumeqa {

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
    engine_.PassCache().Reset();
    flags_ = engine_.CharacterFlagTable();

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
    LayoutEmitter::BeforeAsciiByte(options_, c, !previousAscii_, result, secondLine_);
    previousAscii_ = true;
    if (options_ & OptSegment)
        engine_.FlushWord(options_, result, secondLine_);
    LayoutEmitter::PlaceAsciiByte(options_, c, result, secondLine_);
}

void ConversionPass::EndOfPass(std::string& result) {
    if (options_ & OptSegment)
        engine_.FlushWord(options_, result, secondLine_);
    LayoutEmitter::EndTwoLineText(options_, result, secondLine_);
}

std::string_view ConversionPass::FinishedDictionaryReading(std::string& reading,
                                                           std::string_view window) {
    gb::TrimInPlace(reading);
    engine_.ThirdToneSandhi(window, reading);
    if (engine_.LiteralSearches()) {
        RenderStoredReading(reading);
        FinishForms(reading);
        return reading;
    }
    RenderCache& cache = engine_.PassCache();
    if (const std::string* done = cache.GetReading(reading))
        return *done;
    std::string stored = reading;
    RenderStoredReading(reading);
    FinishForms(reading);
    cache.PutReading(stored, reading);
    return reading;
}

void ConversionPass::FinishDictionaryReading(std::string& reading, std::string_view window) {
    gb::TrimInPlace(reading);
    engine_.ThirdToneSandhi(window, reading);
    RenderStoredReading(reading);
}

void ConversionPass::RenderStoredReading(std::string& reading) {
    if (options_ & OptZhuyin)
        reading = ToZhuyin(reading, options_, engine_.Stores().ZhuyinMap);
    else if (options_ & OptToneMarks)
        reading = PlaceToneMark(std::move(reading));
    ApplyToneDigit(reading, options_);
    if ((options_ & OptCapitalize) && !reading.empty() && reading[0] >= 'a' && reading[0] <= 'z')
        reading[0] = static_cast<char>(reading[0] - 32);
}

void ConversionPass::FinishForms(std::string& reading) {
    ApplyCaseAndForms(reading, options_);
    if (options_ & OptInitialsOnly)
        ApplyInitialsOnly(reading);
    if (engine_.NeedReplace)
        ApplyReplaceList(engine_.ReplaceList, reading);
}

void ConversionPass::Emit(std::string_view character, std::string_view reading,
                          std::string& result) {
    LayoutEmitter::SpaceBeforeSyllable(options_, previousAscii_, result, secondLine_);
    previousAscii_ = false;
    if (options_ & (TwoLineLayouts | LayoutHanziLeft | LayoutPinyinLeft | OptSegment))
        engine_.EmitCharacter(options_, character, reading, result, secondLine_);
    else
        result.append(reading); // readings only
    LayoutEmitter::SpaceAfterSyllable(options_, result, secondLine_);
}

void ConversionPass::DoubleByte(std::string_view text, size_t& i, std::string& result) {
    const size_t length = gb::CharLength(text, i);
    std::string_view character = text.substr(i, length);
    if (length != 2) {
        // Four-byte sequences (and a lead byte with nothing after it) have no data and are
        // copied through whole.
        Emit(character, character, result);
        i += length;
        return;
    }
    const uint16_t code = CharCode(character);
    RenderCache& cache = engine_.PassCache();
    std::string_view cached;

    const bool literal = engine_.LiteralSearches();
    if (engine_.WubiOutput != 0) {
        if (literal || !cache.Get(code, cached)) {
            std::string reading(character);
            std::string_view field;
            if (engine_.WubiField(character, field))
                reading.assign(WubiCode(field, engine_.WubiOutput));
            FinishForms(reading);
            cache.Put(code, reading);
            cache.Get(code, cached);
        }
        Emit(character, cached, result);
        i += 2;
        return;
    }

    std::string_view window;
    if (i + 4 <= text.size() && gb::IsHigh(static_cast<unsigned char>(text[i + 2])))
        window = text.substr(i, 4);

    // Characters whose reading does not depend on their neighbours are rendered once a pass;
    // so is the default reading of a polyphonic character whose phrases do not match here.
    const uint8_t flags = literal ? 0 : flags_[code];
    const bool ruleMayApply = (flags & Engine::IsYiQiBaBu) && !window.empty();
    const bool sandhiMayApply = engine_.ThirdToneOn && engine_.SandhiListed(window);
    std::string& phraseReading = phraseReading_;
    std::string& next = nextReading_;
    phraseReading.clear();
    next.clear();
    bool matched = false, matchTried = false;
    bool defaultFromCache = false;
    if (!literal) {
        if (!(flags & Engine::InReadingTable)) {
            defaultFromCache = true;
        } else if (!ruleMayApply && !sandhiMayApply) {
            if (flags & Engine::HasPhrases) {
                matched = engine_.MatchPhrase(0, character, text, i, phraseReading, next);
                matchTried = true;
            }
            defaultFromCache = !matched;
        }
    }
    if (defaultFromCache) {
        if (!cache.Get(code, cached)) {
            std::string reading(character);
            std::string_view line;
            if ((flags & Engine::InReadingTable) &&
                engine_.DefaultReading(Engine::Table::Reading, character, line)) {
                reading.assign(line);
                FinishDictionaryReading(reading, window);
            }
            FinishForms(reading);
            cache.Put(code, reading);
            cache.Get(code, cached);
        }
        Emit(character, cached, result);
        i += 2;
        return;
    }

    std::string reading(character);
    if (literal && engine_.FindCharacter(Engine::Table::Reading, character) == Engine::NoPosition) {
        FinishForms(reading);
        Emit(character, reading, result);
        i += 2;
        return;
    }
    bool fromDictionary = true;
    if (!matchTried)
        matched = engine_.MatchPhrase(0, character, text, i, phraseReading, next);
    if (matched) {
        reading.swap(phraseReading);
    } else if (!window.empty() &&
               engine_.YiQiBaBuReading(window, reading, text, static_cast<long>(i) - 2)) {
        // the rule's reading
    } else {
        std::string_view line;
        if (engine_.DefaultReading(Engine::Table::Reading, character, line))
            reading.assign(line);
        else
            fromDictionary = false;
    }
    if (fromDictionary) {
        Emit(character, FinishedDictionaryReading(reading, window), result);
    } else {
        FinishForms(reading);
        Emit(character, reading, result);
    }

    if (!next.empty() && i + 4 <= text.size()) {
        std::string_view second = text.substr(i + 2, 2);
        Emit(second, FinishedDictionaryReading(next, window), result);
        i += 4;
        return;
    }
    i += 2;
}

} // namespace lumeqa
