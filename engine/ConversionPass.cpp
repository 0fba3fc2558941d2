#include "ConversionPass.h"

#include "Engine.h"
#include "Gb18030.h"
#include "LayoutEmitter.h"
#include "Options.h"
#include "OutputText.h"
#include "ReadingLookup.h"
#include "Services.h"
#include "SyllableRenderer.h"
#include "ToneSandhi.h"

#include <optional>

namespace lumeqa {

void ConversionPass::Emit(std::string_view character, std::string_view reading,
                          std::string& result) {
    lastAsItself_ = reading == character;
    if (!out_) {
        EmitInLayout(character, reading, result);
        return;
    }
    // The readings-only layout: the reading with the spaces of OptAddSpaces.
    if (previousAscii_) {
        if (spaces_ && !out_->Empty() && out_->Back() != '\n' && out_->Back() != ' ')
            out_->Push(' ');
        previousAscii_ = false;
    }
    out_->Append(reading);
    if (spaces_)
        out_->Push(' ');
}

void ConversionPass::Glue(std::string_view character, std::string& result) {
    if (out_) {
        // The readings alone (no words): the space after a syllable moves behind the character.
        const bool spaceAfter = spaces_ && !previousAscii_ && !out_->Empty() && out_->Back() == ' ';
        if (spaceAfter)
            out_->PopBack();
        out_->Append(character);
        if (spaceAfter)
            out_->Push(' ');
        return;
    }
    layout_.GlueCharacter(options_, previousAscii_, character, result, secondLine_);
}

void ConversionPass::EmitInLayout(std::string_view character, std::string_view reading,
                                  std::string& result) {
    if (previousAscii_) {
        LayoutEmitter::SpaceBeforeSyllable(options_, true, result, secondLine_);
        previousAscii_ = false;
    }
    if (readingsOnly_)
        result.append(reading);
    else
        layout_.EmitCharacter(options_, character, reading, result, secondLine_);
    LayoutEmitter::SpaceAfterSyllable(options_, result, secondLine_);
}

void ConversionPass::Run(std::string_view input) {
    ProgressService* progress = engine_.Progress();
    if (progress)
        progress->Show();
    std::string& result = conversion_.Text;
    result.clear();
    secondLine_.clear();
    conversion_.PolyphonesFound.clear();
    result.reserve(input.size() * 3);
    if (IsTwoLineLayout(options_))
        secondLine_.reserve(input.size() * 3);
    conversion_.PolyphonesFound.reserve(input.size());

    std::string folded;
    std::string_view text = input;
    if ((options_ & OptTraditional) && engine_.Folding() &&
        engine_.Folding()->ToSimplified(std::string(input), folded))
        text = folded;
    engine_.PassCache().Reset();
    std::optional<OutputText> out;
    if (readingsOnly_) {
        out.emplace(result, text.size() * 3);
        out_ = &*out;
    }
    flags_ = engine_.CharacterFlagTable();
    const bool wubi = request_.WubiOutput != 0;
    if ((options_ & OptSegment) && !wubi) {
        segmented_.emplace(engine_, conversion_.PolyphonesFound);
        segmented_->Build(text);
    }
    if (request_.ThirdTone && !wubi)
        plan_.emplace(engine_, request_.YiQiBaBu, conversion_.PolyphonesFound,
                      segmented_ ? &*segmented_ : nullptr);
    // The polyphonic characters whose default reading is cached and whose reading only a phrase
    // changes: in the reading table, with phrases, not one of 一七八不 nor a modal particle
    // and, with third-tone sandhi on, starting no listed word. Wubi output has no such
    // characters.
    polyphoneMask_ = static_cast<uint8_t>(Engine::InReadingTable | Engine::HasPhrases |
                                          Engine::IsYiQiBaBu | Engine::IsModalParticle |
                                          (request_.ThirdTone ? Engine::StartsSandhiWord : 0));
    polyphoneTag_ =
        !wubi ? static_cast<uint8_t>(Engine::InReadingTable | Engine::HasPhrases) : uint8_t{0xFF};

    const RenderCache& cache = engine_.PassCache();
    // With third-tone sandhi over whole stretches every character goes through DoubleByte,
    // which asks the plan.
    const bool cacheOn = !engine_.LiteralSearches() && !plan_;
    const size_t size = text.size();
    const size_t tenth = size / 10;
    int step = 1;
    size_t i = 0;
    // Where the last character the cluster joiner took ends. The joiner takes only the
    // characters that may belong to a cluster; any other character between clears it.
    size_t clusterEnd = 0;
    while (i < size) {
        if (step <= 9 && i > static_cast<size_t>(step) * tenth) {
            ++step;
            if (progress)
                progress->SetPosition(step);
        }
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!gb::IsHigh(c)) {
            if (!ClusterJoiner::IsPlainAscii(c))
                JoinerTakes(std::string_view(text).substr(i, 1), i, clusterEnd);
            AsciiByte(c, result);
            asciiBefore_ = asciiEnd_;
            asciiEnd_ = ++i;
            continue;
        }
        // A two-byte character (not the start of a four-byte one).
        const bool pair = i + 1 < size && !gb::IsDigitByte(static_cast<unsigned char>(text[i + 1]));
        if (cacheOn && pair) {
            // A two-byte character the pass has seen: done here when its finished reading
            // holds wherever it stands, or when it is a polyphonic character that only a
            // phrase can change (then the phrase's reading or its cached default reading).
            const uint16_t code = CharCode(std::string_view(text).substr(i, 2));
            uint8_t tag = 0;
            std::string_view reading;
            bool padded = false;
            if (cache.Peek(code, tag, reading, padded) && (tag & RenderCache::HasReading)) {
                if (!(tag & ContextFree)) {
                    if ((tag & polyphoneMask_) != polyphoneTag_ ||
                        (i + 4 <= size && text[i + 2] == text[i] && text[i + 3] == text[i + 1])) {
                        DoubleByte(text, i, result);
                        continue;
                    }
                    const uint32_t number = PhraseNumber(code, text, i);
                    if (number != Engine::NoReading) {
                        reading = FinishedNumberedReading(RenderCache::Numbers::Phrase, number);
                        padded = false;
                    }
                }
                lastAsItself_ = false; // a character with a reading is not placed as itself
                if (out_) {
                    // Emit, written out (and with the padded copy): most characters end here.
                    if (previousAscii_) {
                        if (spaces_ && !out_->Empty() && out_->Back() != '\n' &&
                            out_->Back() != ' ')
                            out_->Push(' ');
                        previousAscii_ = false;
                    }
                    if (padded)
                        out_->AppendPadded(reading.data(), reading.size());
                    else
                        out_->Append(reading);
                    if (spaces_)
                        out_->Push(' ');
                } else {
                    EmitInLayout(std::string_view(text).substr(i, 2), reading, result);
                }
                i += 2;
                continue;
            }
        }
        // Characters with a reading neither continue a cluster nor are placed as themselves,
        // so the joiner is asked only here, after the cached ones.
        if (!pair || !ClusterJoiner::IsPlainPair(c)) {
            const size_t length = pair ? 2 : gb::CharLength(text, i);
            const std::string_view character = std::string_view(text).substr(i, length);
            if (JoinerTakes(character, i, clusterEnd) && lastAsItself_) {
                Glue(character, result);
                i += length;
                continue;
            }
        }
        DoubleByte(text, i, result);
    }
    EndOfPass(result);
    if (progress)
        progress->Hide();
}

bool ConversionPass::JoinerTakes(std::string_view character, size_t at, size_t& clusterEnd) {
    if (clusterEnd != at)
        joiner_.Clear();
    clusterEnd = at + character.size();
    return joiner_.Next(character);
}

void ConversionPass::AsciiByte(unsigned char c, std::string& result) {
    lastAsItself_ = true;
    if (out_) {
        // The readings alone: no second line, no words.
        if (!previousAscii_ && spaces_ && (c == ',' || c == '.' || c == '!' || c == '&') &&
            !out_->Empty() && out_->Back() == ' ')
            out_->PopBack();
        previousAscii_ = true;
        if (!(options_ & OptHanziOnly) || c == '\n')
            out_->Push(static_cast<char>(c));
        return;
    }
    LayoutEmitter::BeforeAsciiByte(options_, c, !previousAscii_, result, secondLine_);
    previousAscii_ = true;
    if (options_ & OptSegment)
        layout_.FlushWord(options_, result, secondLine_);
    LayoutEmitter::PlaceAsciiByte(options_, c, result, secondLine_);
}

void ConversionPass::EndOfPass(std::string& result) {
    if (out_) {
        out_->Finish();
        out_ = nullptr;
    }
    if (options_ & OptSegment)
        layout_.FlushWord(options_, result, secondLine_);
    LayoutEmitter::EndTwoLineText(options_, result, secondLine_);
}

std::string_view ConversionPass::FinishedDictionaryReading(std::string& reading,
                                                           std::string_view window, bool change) {
    gb::TrimInPlace(reading);
    engine_.ThirdToneSandhi(request_.ThirdTone, window, reading);
    if (change)
        ApplyThirdToneChange(reading);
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

std::string_view ConversionPass::FinishedRuleReading(int rule) {
    std::optional<std::string>& done = ruleReadings_[static_cast<size_t>(rule)];
    if (!done) {
        std::string reading(YiQiBaBuRuleReading(rule));
        RenderStoredReading(reading);
        FinishForms(reading);
        done = std::move(reading);
    }
    return *done;
}

std::string_view ConversionPass::FinishedNumberedReading(RenderCache::Numbers list,
                                                         uint32_t number) {
    RenderCache& cache = engine_.PassCache();
    std::string_view done;
    if (!cache.GetNumbered(list, number, done)) {
        std::string reading(list == RenderCache::Numbers::Phrase
                                ? engine_.PhraseReading(number)
                                : engine_.NumberedDefaultReading(number));
        RenderStoredReading(reading);
        FinishForms(reading);
        cache.PutNumbered(list, number, reading);
        if (!cache.GetNumbered(list, number, done)) {
            numberedSpare_ = std::move(reading); // too much text to keep
            return numberedSpare_;
        }
    }
    return done;
}

void ConversionPass::RenderStoredReading(std::string& reading) {
    if (options_ & OptZhuyin)
        reading = ToZhuyin(reading, options_, engine_.Stores().ZhuyinMap);
    else if (options_ & OptToneMarks)
        reading = PlaceToneMark(std::move(reading));
    ApplyToneDigit(reading, options_);
    if (options_ & OptCapitalize)
        CapitalizeReading(reading);
}

void ConversionPass::FinishForms(std::string& reading) {
    ApplyCaseAndForms(reading, options_);
    if (options_ & OptInitialsOnly)
        ApplyInitialsOnly(reading);
    if (engine_.NeedReplace)
        ApplyReplaceList(engine_.ReplaceList, reading);
}

bool ConversionPass::ContextFreeFlags(uint8_t flags) const {
    if (!(flags & Engine::InReadingTable))
        return true;
    if (flags & (Engine::HasPhrases | Engine::IsYiQiBaBu | Engine::IsModalParticle))
        return false;
    return !(request_.ThirdTone && (flags & Engine::StartsSandhiWord));
}

std::string_view ConversionPass::ParticleReading(std::string_view text, size_t i, uint8_t flags) {
    const bool literal = engine_.LiteralSearches();
    if (!literal && !(flags & Engine::IsModalParticle))
        return {};
    // After a character with a reading: a particle alone (哇！) keeps its own. Before it stands
    // an ASCII byte, a four-byte character (whose last byte is a digit byte; no table has one),
    // or a double-byte character; in segmented text the space between two words comes first.
    const bool segmented = (options_ & OptSegment) != 0;
    size_t end = i; // of the character before
    if (segmented && asciiEnd_ == i && i >= 3 && text[i - 1] == ' ' && asciiBefore_ != i - 1)
        end = i - 1;
    else if (asciiEnd_ == i)
        return {};
    if (end < 2 || gb::IsDigitByte(static_cast<unsigned char>(text[end - 1])))
        return {};
    const std::string_view previous = text.substr(end - 2, 2);
    const bool previousRead =
        literal ? engine_.FindCharacter(Engine::Table::Reading, previous) != Engine::NoPosition
                : (flags_[CharCode(previous)] & Engine::InReadingTable) != 0;
    return previousRead ? engine_.ModalParticleReadingAt(text, i, segmented) : std::string_view();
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
    const bool literal = engine_.LiteralSearches();

    // What the pass learnt of the character earlier: with a reading that holds whatever the
    // neighbours, the character is done.
    uint8_t tag = 0;
    std::string_view cached;
    bool hasReading = false;
    const bool known = !literal && cache.Find(code, tag, cached, hasReading);
    const bool planned = PlannedChange(text, i);
    if (known && (tag & ContextFree) && hasReading && !planned) {
        Emit(character, cached, result);
        i += 2;
        return;
    }

    if (request_.WubiOutput != 0) {
        std::string reading(character);
        std::string_view field;
        if (engine_.WubiField(character, field))
            reading.assign(WubiCode(field, request_.WubiOutput));
        FinishForms(reading);
        if (!literal)
            cache.Put(code, reading, ContextFree);
        Emit(character, reading, result);
        i += 2;
        return;
    }

    std::string_view window;
    if (i + 4 <= text.size() && gb::IsHigh(static_cast<unsigned char>(text[i + 2])))
        window = text.substr(i, 4);

    // 一 in a number reads yi1, before any phrase (when it has a reading at all).
    constexpr uint8_t yiFlags = Engine::IsYiQiBaBu | Engine::InReadingTable;
    if ((literal || (flags_[code] & yiFlags) == yiFlags) && engine_.YiInNumberAt(text, i) &&
        (!literal ||
         engine_.FindCharacter(Engine::Table::Reading, character) != Engine::NoPosition)) {
        engine_.NotePolyphone(character, conversion_.PolyphonesFound);
        if (!known && !literal)
            cache.PutTag(code, flags_[code]);
        Emit(character, FinishedRuleReading(0), result);
        i += 2;
        return;
    }

    // Characters whose reading does not depend on their neighbours are rendered once a pass;
    // so is the default reading of a polyphonic character whose phrases do not match here.
    const uint8_t flags = literal ? 0 : known ? static_cast<uint8_t>(tag & FlagBits) : flags_[code];
    // The rule of 一七八不 looks at the next character; in segmented text that may be the first
    // of the next word, after the space between them.
    std::string_view ruleWindow = window;
    bool acrossSpace = false;
    if (window.empty() && (options_ & OptSegment) && i + 5 <= text.size() && text[i + 2] == ' ' &&
        gb::IsHigh(static_cast<unsigned char>(text[i + 3])) && gb::CharLength(text, i + 3) == 2) {
        ruleWindow_.assign(character);
        ruleWindow_.append(text.substr(i + 3, 2));
        ruleWindow = ruleWindow_;
        acrossSpace = true;
    }
    const long nextPos = static_cast<long>(i) + (acrossSpace ? 3 : 2);
    long previousPos = static_cast<long>(i) - 2;
    if ((options_ & OptSegment) && i >= 3 && text[i - 1] == ' ' &&
        gb::IsHigh(static_cast<unsigned char>(text[i - 3])))
        previousPos = static_cast<long>(i) - 3;
    const bool ruleMayApply = (flags & Engine::IsYiQiBaBu) && !ruleWindow.empty();
    const bool sandhiMayApply =
        planned || (request_.ThirdTone && (literal || (flags & Engine::StartsSandhiWord)) &&
                    engine_.SandhiListed(window));
    std::string& phraseReading = phraseReading_;
    std::string& next = nextReading_;
    phraseReading.clear();
    next.clear();
    bool matched = false, matchTried = false;
    bool defaultFromCache = false;
    if (!literal) {
        if (!(flags & Engine::InReadingTable)) {
            defaultFromCache = true;
        } else if (!sandhiMayApply) {
            const bool doubled =
                i + 4 <= text.size() && text[i + 2] == text[i] && text[i + 3] == text[i + 1];
            if (flags & Engine::HasPhrases) {
                if (!doubled) {
                    // No reading can follow the phrase: the match gives one reading, finished
                    // once a pass.
                    const uint32_t number = PhraseNumber(code, text, i);
                    if (number != Engine::NoReading) {
                        if (!known)
                            cache.PutTag(code, flags);
                        Emit(character,
                             FinishedNumberedReading(RenderCache::Numbers::Phrase, number), result);
                        i += 2;
                        return;
                    }
                } else {
                    matched = Phrase(character, text, i, phraseReading, next);
                }
                matchTried = true;
            }
            if (!matched && ruleMayApply) {
                const int rule = engine_.YiQiBaBuNumber(request_.YiQiBaBu, ruleWindow, text,
                                                        previousPos, nextPos);
                if (rule >= 0) {
                    if (!known)
                        cache.PutTag(code, flags);
                    Emit(character, FinishedRuleReading(rule), result);
                    i += 2;
                    return;
                }
            }
            if (!matched && (flags & Engine::IsModalParticle)) {
                const std::string_view light = ParticleReading(text, i, flags);
                if (!light.empty()) {
                    if (!known)
                        cache.PutTag(code, flags);
                    phraseReading.assign(light);
                    Emit(character, FinishedDictionaryReading(phraseReading, window, false),
                         result);
                    i += 2;
                    return;
                }
            }
            defaultFromCache = !matched;
        }
        if (!known && !defaultFromCache)
            cache.PutTag(code, flags);
    }
    if (defaultFromCache) {
        if (hasReading) {
            Emit(character, cached, result);
            i += 2;
            return;
        }
        std::string reading(character);
        std::string_view finished;
        const uint32_t number = (flags & Engine::InReadingTable)
                                    ? engine_.DefaultReadingNumber(code)
                                    : DefaultReadingIndex::None;
        if (number != DefaultReadingIndex::None) {
            // Characters that share a reading share its finished form.
            finished = FinishedNumberedReading(RenderCache::Numbers::Default, number);
        } else {
            FinishForms(reading);
            finished = reading;
        }
        // Placed before it is kept: keeping it may move the text it points into.
        Emit(character, finished, result);
        cache.Put(code, finished,
                  static_cast<uint8_t>(flags | (ContextFreeFlags(flags) ? ContextFree : 0)));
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
        matched = Phrase(character, text, i, phraseReading, next);
    if (matched) {
        reading.swap(phraseReading);
    } else if (!ruleWindow.empty() &&
               engine_.YiQiBaBuReading(request_.YiQiBaBu, ruleWindow, reading, text, previousPos,
                                       nextPos)) {
        // the rule's reading
    } else if (const std::string_view light = ParticleReading(text, i, flags); !light.empty()) {
        reading.assign(light); // a modal particle at the end of a clause
    } else {
        std::string_view line;
        if (engine_.DefaultReading(Engine::Table::Reading, character, line))
            reading.assign(line);
        else
            fromDictionary = false;
    }
    if (fromDictionary) {
        Emit(character, FinishedDictionaryReading(reading, window, planned), result);
    } else {
        FinishForms(reading);
        Emit(character, reading, result);
    }

    if (!next.empty() && i + 4 <= text.size()) {
        std::string_view second = text.substr(i + 2, 2);
        Emit(second, FinishedDictionaryReading(next, window, PlannedChange(text, i + 2)), result);
        i += 4;
        return;
    }
    i += 2;
}

} // namespace lumeqa
