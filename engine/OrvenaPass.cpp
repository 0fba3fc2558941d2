#include "OrvenaPass.h"

#include "ConversionPass.h"
#include "Engine.h"
#include "Gb18030.h"
#include "LayoutEmitter.h"
#include "Options.h"
#include "ReplaceList.h"
#include "Services.h"

namespace lumeqa {

namespace {

bool IsAsciiAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

unsigned char Upper(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c;
}

unsigned char Lower(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

} // namespace

void OrvenaPass::Run(std::string_view input) {
    std::string& result = conversion_.Text;
    result.clear();
    secondLine_.clear();
    conversion_.PolyphonesFound.clear();
    std::string folded;
    std::string_view text = input;
    if ((options_ & OptTraditional) && engine_.Folding() &&
        engine_.Folding()->ToSimplified(std::string(input), folded))
        text = folded;
    result.reserve(text.size() * 3);
    secondLine_.reserve(text.size() * 3);
    conversion_.PolyphonesFound.reserve(text.size());

    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t length = gb::CharLength(text, i);
        const std::string_view character = text.substr(i, length);
        if (joiner_.Next(character) && lastAsItself_) {
            // It continues the grapheme cluster of a character placed as it stands.
            layout_.GlueCharacter(options_, previousAscii_, character, result, secondLine_);
            i += length;
        } else if (!gb::IsHigh(c)) {
            AsciiByte(c, result);
            ++i;
        } else {
            DoubleByte(text, i, result);
        }
    }
    EndOfPass(result);
}

void OrvenaPass::AsciiByte(unsigned char c, std::string& result) {
    lastAsItself_ = true;
    LayoutEmitter::BeforeAsciiByte(options_, c, !previousAscii_, result, secondLine_);
    previousAscii_ = true;
    if (options_ & OptSegment)
        layout_.FlushWord(options_, result, secondLine_);

    if (options_ & OptCapitalize) {
        if (capitaliseNext_)
            c = Upper(c);
    }
    if (options_ & OptUpperCase)
        c = Upper(c);
    if (!(options_ & (OptCapitalize | OptUpperCase)))
        c = Lower(c);
    capitaliseNext_ = !IsAsciiAlnum(c);

    LayoutEmitter::PlaceAsciiByte(options_, c, result, secondLine_);
}

void OrvenaPass::EndOfPass(std::string& result) {
    if (options_ & OptSegment)
        layout_.FlushWord(options_, result, secondLine_);
    LayoutEmitter::EndTwoLineText(options_, result, secondLine_);
}

void OrvenaPass::FinishTableReading(std::string& reading) const {
    gb::TrimInPlace(reading);
    if ((options_ & OptCapitalize) && !reading.empty())
        reading[0] = static_cast<char>(Upper(static_cast<unsigned char>(reading[0])));
}

void OrvenaPass::EmitWithReading(std::string_view character, std::string& reading,
                                 std::string& result, bool finishForms) {
    if (finishForms) {
        if (options_ & OptUpperCase)
            gb::ToUpperAscii(reading);
        else if (!(options_ & OptCapitalize))
            gb::ToLowerAscii(reading);
        if ((options_ & OptInitialsOnly) && !reading.empty() &&
            !gb::IsHigh(static_cast<unsigned char>(reading[0])))
            reading.resize(1);
        if (engine_.NeedReplace)
            ApplyReplaceList(engine_.ReplaceList, reading);
    }
    lastAsItself_ = reading == character;
    LayoutEmitter::SpaceBeforeSyllable(options_, previousAscii_, result, secondLine_);
    previousAscii_ = false;
    layout_.EmitCharacter(options_, character, reading, result, secondLine_);
    LayoutEmitter::SpaceAfterSyllable(options_, result, secondLine_);
    capitaliseNext_ = true;
}

void OrvenaPass::DoubleByte(std::string_view text, size_t& i, std::string& result) {
    const size_t length = gb::CharLength(text, i);
    const std::string_view character = text.substr(i, length);
    std::string reading(character);
    if (length != 2) {
        // Four-byte sequences (and a lead byte with nothing after it) have no data and are
        // copied through whole.
        EmitWithReading(character, reading, result, false);
        i += length;
        return;
    }

    const size_t j = engine_.FindCharacter(Engine::Table::OrvenaReading, character);
    if (j == Engine::NoPosition) {
        EmitWithReading(character, reading, result, true);
        i += 2;
        return;
    }
    if (engine_.OccursAgain(Engine::Table::OrvenaReading, character, j))
        conversion_.PolyphonesFound.append(character);

    std::string phraseReading, next;
    if (engine_.MatchPhrase(1, character, text, i, phraseReading, next,
                            &conversion_.PolyphonesFound)) {
        reading.swap(phraseReading);
        FinishTableReading(reading);
    } else {
        std::string_view line;
        if (engine_.ReadingAt(Engine::Table::OrvenaReading, j, 2, line)) {
            reading.assign(line);
            FinishTableReading(reading);
        }
    }
    EmitWithReading(character, reading, result, true);

    if (!next.empty() && i + 4 <= text.size()) {
        const std::string_view second = text.substr(i + 2, 2);
        FinishTableReading(next);
        EmitWithReading(second, next, result, true);
        i += 4;
        return;
    }
    i += 2;
}

} // namespace lumeqa
