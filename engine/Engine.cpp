#include "Engine.h"

#include "ConversionPass.h"
#include "DataFileAccess.h"
#include "Gb18030.h"
#include "KanaPass.h"
#include "OrvenaPass.h"
#include "PhraseMatcher.h"
#include "PhraseRecords.h"
#include "ReadingLookup.h"
#include "SyllableRenderer.h"

namespace lumeqa {

void Engine::LoadDictionaries(const std::string& workingDirectory, const LoadSettings& settings) {
    LoadDictionariesFrom(JoinDataPath(workingDirectory, "dat"), settings);
}

void Engine::LoadDictionariesFrom(const std::string& dataFolder, const LoadSettings& settings) {
    dataFolder_ = dataFolder;
    phraseTableFile_ = lumeqa::PhraseTableFile(settings.Big5System);
    loader_.LoadDictionaries(stores_, dataFolder, settings, files_, messages_);
    indexesStale_ = true;
}

ConversionResult Engine::Convert(const ConversionRequest& request, std::string_view text) {
    std::string segmented;
    if (request.Segments() && SegmentText(text, segmented))
        text = segmented;
    ConversionResult result;
    switch (request.ChosenPass) {
    case ConversionRequest::Pass::Kana:
        KanaPass(*this, request, result).Run(text);
        break;
    case ConversionRequest::Pass::Orvena:
        OrvenaPass(*this, request, result).Run(text);
        break;
    case ConversionRequest::Pass::Standard:
        ConversionPass(*this, request, result).Run(text);
        break;
    }
    return result;
}

void Engine::LoadSandhiWordsIfEmpty(const std::string& workingDirectory) {
    if (!stores_.SandhiWords.empty())
        return;
    DictionaryLoader::LoadSandhiWords(stores_, JoinDataPath(workingDirectory, "dat"), files_);
    indexesStale_ = true;
}

void Engine::BuildIndexes() {
    readingIndex_.Build(stores_.ReadingTable);
    orvenaReadingIndex_.Build(stores_.OrvenaReadingTable);
    wubiIndex_.Build(stores_.WubiTable);

    std::vector<std::pair<uint16_t, std::string_view>> bodies;
    bodies.reserve(stores_.PhraseMap.size());
    for (const auto& [key, value] : stores_.PhraseMap)
        if (key.size() == 2 && !value.empty())
            bodies.emplace_back(CharCode(key), value);
    phraseIndex_.Build(bodies);

    // The Orvena phrase index is built at the first lookup that needs it.
    orvenaPhrasesStale_ = true;

    sandhiIndex_.Build(stores_.SandhiWords);
    orvenaRepeatIndex_.Build(stores_.OrvenaReadingTable);

    defaultIndex_.Build(stores_.ReadingTable, readingIndex_);
    characterFlags_.assign(65536, 0);
    for (uint32_t code = 0x8000; code < 65536; ++code) {
        uint8_t flags = 0;
        if (readingIndex_.Find(static_cast<unsigned char>(code >> 8),
                               static_cast<unsigned char>(code & 0xFF)) != CharIndex::None)
            flags |= InReadingTable;
        if (phraseIndex_.Has(static_cast<uint16_t>(code)))
            flags |= HasPhrases;
        characterFlags_[code] = flags;
    }
    // 一七八不
    for (uint16_t code : {uint16_t{0xD2BB}, uint16_t{0xC6DF}, uint16_t{0xB0CB}, uint16_t{0xB2BB}})
        characterFlags_[code] |= IsYiQiBaBu;
    sandhiIndex_.ForEachFirstCharacter(
        [&](uint16_t code) { characterFlags_[code] |= StartsSandhiWord; });
    modalParticles_.Build(stores_.ModalParticles);
    modalParticles_.ForEachCharacter(
        [&](uint16_t code) { characterFlags_[code] |= IsModalParticle; });
    indexesStale_ = false;
}

std::string_view Engine::ModalParticleReadingAt(std::string_view text, size_t pos,
                                                bool acrossSpace) {
    if (pos + 2 > text.size())
        return {};
    const bool ends = ClauseEndsAt(text, pos + 2) ||
                      (acrossSpace && text[pos + 2] == ' ' && ClauseEndsAt(text, pos + 3));
    if (!ends)
        return {};
    const std::string_view character = text.substr(pos, 2);
    if (literal_)
        return ModalParticleReadingLiteral(stores_.ModalParticles, character);
    EnsureIndexes();
    return modalParticles_.Reading(CharCode(character));
}

const PhraseIndex& Engine::OrvenaPhraseIndex() {
    EnsureIndexes();
    if (!orvenaPhrasesStale_)
        return orvenaPhraseIndex_;
    // The Orvena candidate texts: every record of a character, in table order, in one walk.
    std::vector<std::pair<uint16_t, std::string>> orvena;
    std::string_view table = stores_.OrvenaPhraseTable;
    std::vector<int32_t> slot(65536, -1);
    ForEachPhraseRecord(table, [&](const PhraseRecord& r) {
        uint16_t code = CharCode(r.character);
        if (slot[code] < 0) {
            slot[code] = static_cast<int32_t>(orvena.size());
            orvena.emplace_back(code, std::string());
        }
        orvena[static_cast<size_t>(slot[code])].second.append(
            table.substr(r.dot, r.recordEnd - r.dot));
        return true;
    });
    orvenaPhraseIndex_.BuildOwned(std::move(orvena));
    orvenaPhrasesStale_ = false;
    return orvenaPhraseIndex_;
}

size_t Engine::IndexMemoryBytes() {
    OrvenaPhraseIndex();
    return 3 * 65536 * sizeof(uint32_t) + phraseIndex_.MemoryBytes() +
           orvenaPhraseIndex_.MemoryBytes();
}

size_t Engine::FindCharacter(Table table, std::string_view character) {
    const std::string& text =
        table == Table::Reading ? stores_.ReadingTable : stores_.OrvenaReadingTable;
    // The index holds double-byte characters; anything else is searched for in the table.
    if (literal_ || character.size() != 2 || !gb::IsHigh(static_cast<unsigned char>(character[0])))
        return gb::FindWholeChar(text, character, 0);
    EnsureIndexes();
    const CharIndex& index = table == Table::Reading ? readingIndex_ : orvenaReadingIndex_;
    uint32_t j = index.Find(static_cast<unsigned char>(character[0]),
                            static_cast<unsigned char>(character[1]));
    return j == CharIndex::None ? NoPosition : j;
}

bool Engine::OccursAgain(Table table, std::string_view character, size_t j) {
    const std::string& text =
        table == Table::Reading ? stores_.ReadingTable : stores_.OrvenaReadingTable;
    if (literal_ || character.size() != 2 || table != Table::OrvenaReading)
        return j + character.size() <= text.size() &&
               gb::FindWholeChar(text, character, j + character.size()) != std::string::npos;
    EnsureIndexes();
    return orvenaRepeatIndex_.Repeated(static_cast<unsigned char>(character[0]),
                                       static_cast<unsigned char>(character[1]));
}

bool Engine::ReadingAt(Table table, size_t j, size_t characterLength,
                       std::string_view& reading) const {
    std::string_view text =
        table == Table::Reading ? stores_.ReadingTable : stores_.OrvenaReadingTable;
    size_t begin = j + characterLength;
    if (begin > text.size())
        return false;
    size_t lf = text.find('\n', begin);
    if (lf == std::string_view::npos)
        return false;
    reading = text.substr(begin, lf - begin);
    return true;
}

bool Engine::DefaultReading(Table table, std::string_view character, std::string_view& reading) {
    size_t j = FindCharacter(table, character);
    return j != NoPosition && ReadingAt(table, j, character.size(), reading);
}

bool Engine::WubiField(std::string_view character, std::string_view& field) {
    if (literal_ || character.size() != 2 || !gb::IsHigh(static_cast<unsigned char>(character[0])))
        return WubiFieldLiteral(stores_.WubiTable, character, field);
    EnsureIndexes();
    return WubiFieldIndexed(stores_.WubiTable, wubiIndex_, character, field);
}

bool Engine::MatchPhrase(int mode, std::string_view character, std::string_view text, size_t pos,
                         std::string& reading, std::string& next, std::string* polyphones,
                         PhraseWindow* where) {
    if (character.size() != 2)
        return false;
    CandidateText candidate;
    std::string literalBody;
    const PhraseIndex* index = nullptr;
    // The index answers for double-byte characters, the only ones the passes look up.
    if (literal_ || !gb::IsHigh(static_cast<unsigned char>(character[0]))) {
        if (mode == 0) {
            const std::string& value = MapValue(stores_.PhraseMap, std::string(character));
            if (value.empty())
                return false;
            candidate.body = value;
        } else {
            literalBody = OrvenaCandidateBody(stores_.OrvenaPhraseTable, character);
            if (literalBody.empty())
                return false;
            candidate.body = literalBody;
        }
    } else {
        EnsureIndexes();
        index = mode == 0 ? &phraseIndex_ : &OrvenaPhraseIndex();
        uint16_t code = CharCode(character);
        if (!index->Has(code))
            return false;
        candidate = index->Candidate(code);
    }
    if (polyphones)
        polyphones->append(character);

    const bool reduplicated = pos + 4 <= text.size() && text.substr(pos + 2, 2) == character;
    if (!index) {
        WindowHit hit = SearchWindows(
            text, pos, [&](std::string_view w) { return FindCountingHitLiteral(candidate, w); });
        if (hit.offset == PhraseIndex::NotFound)
            return false;
        if (where)
            *where = {pos - hit.back, hit.length};
        return ReadingOfHit(candidate, hit, reduplicated, reading, next);
    }
    const uint16_t code = CharCode(character);
    const WindowHit hit = index->FindAround(code, text, pos);
    if (hit.offset == PhraseIndex::NotFound)
        return false;
    if (where)
        *where = {pos - hit.back, hit.length};
    std::string_view lineReading;
    if (!index->LineReading(code, hit, lineReading)) {
        next.clear();
        return false;
    }
    if (reduplicated)
        AppendReadingAfterHit(candidate, hit, next);
    reading.assign(lineReading);
    return true;
}

uint32_t Engine::MatchPhraseNumber(uint16_t code, std::string_view text, size_t pos,
                                   std::string& polyphones) {
    EnsureIndexes();
    if (!phraseIndex_.Has(code))
        return PhraseIndex::NoReading;
    polyphones.push_back(text[pos]);
    polyphones.push_back(text[pos + 1]);
    return phraseIndex_.ReadingNumber(phraseIndex_.FindAround(code, text, pos));
}

uint32_t Engine::MatchPhraseNumber(uint16_t code, std::string_view text, size_t pos,
                                   PhraseWindow& where, std::string& polyphones) {
    EnsureIndexes();
    if (!phraseIndex_.Has(code))
        return PhraseIndex::NoReading;
    polyphones.push_back(text[pos]);
    polyphones.push_back(text[pos + 1]);
    const WindowHit hit = phraseIndex_.FindAround(code, text, pos);
    if (hit.offset != PhraseIndex::NotFound)
        where = {pos - hit.back, hit.length};
    return phraseIndex_.ReadingNumber(hit);
}

bool Engine::ListReadings(std::string_view character, uint32_t options, bool orvena,
                          std::string& list) {
    list.clear();
    if (orvena) {
        const std::string& table = stores_.OrvenaReadingTable;
        size_t from = 0;
        while (true) {
            size_t at = gb::FindWholeChar(table, character, from);
            if (at == std::string::npos)
                break;
            size_t lf = table.find('\n', at + character.size());
            if (lf == std::string::npos)
                break;
            std::string reading(gb::Trim(
                std::string_view(table).substr(at + character.size(), lf - at - character.size())));
            RenderReading(reading, options, stores_.ZhuyinMap, orvena);
            if (!list.empty())
                list.push_back('\n');
            list.append(reading);
            list.push_back(' ');
            list.append(character);
            from = lf + 1;
        }
        return !list.empty();
    }
    std::string_view v = MapValue(stores_.PhraseMap, std::string(character));
    while (!v.empty() && gb::IsSpace(static_cast<unsigned char>(v.front())))
        v.remove_prefix(1);
    if (v.empty())
        return false;
    size_t start = 0;
    while (start <= v.size()) {
        size_t lf = v.find('\n', start);
        size_t end = lf == std::string_view::npos ? v.size() : lf;
        std::string_view line = gb::Trim(v.substr(start, end - start));
        size_t space = line.find(' ');
        std::string reading(line.substr(0, space));
        RenderReading(reading, options, stores_.ZhuyinMap, orvena);
        if (!list.empty())
            list.push_back('\n');
        list.append(reading);
        if (space != std::string_view::npos)
            list.append(line.substr(space));
        if (lf == std::string_view::npos)
            break;
        start = lf + 1;
    }
    return !list.empty();
}

bool Engine::SandhiListed(std::string_view window) {
    if (window.size() != 4)
        return false;
    if (literal_)
        return SandhiWordListedLiteral(stores_.SandhiWords, window);
    EnsureIndexes();
    return sandhiIndex_.Contains(window);
}

bool Engine::ThirdToneSandhi(bool on, std::string_view window, std::string& reading) {
    if (!on || window.size() != 4)
        return false;
    bool listed = SandhiListed(window);
    if (listed)
        ApplyThirdToneChange(reading);
    return listed;
}

char Engine::DefaultTone(std::string_view character) {
    std::string_view reading;
    if (!literal_ && character.size() == 2 &&
        gb::IsHigh(static_cast<unsigned char>(character[0]))) {
        const uint32_t number = DefaultReadingNumber(CharCode(character));
        if (number == DefaultReadingIndex::None)
            return 0;
        reading = defaultIndex_.Reading(number);
    } else {
        if (!DefaultReading(Table::Reading, character, reading))
            return 0;
        reading = gb::Trim(reading);
    }
    if (reading.empty() || reading.back() < '0' || reading.back() > '5')
        return 0;
    return reading.back();
}

char Engine::ToneAt(std::string_view character, std::string_view text, long pos) {
    if (pos >= 0 && character.size() == 2 && static_cast<size_t>(pos) + 2 <= text.size() &&
        text.substr(static_cast<size_t>(pos), 2) == character) {
        // The lookup is the pass's own: it notes no polyphone.
        std::string_view trimmed;
        std::string reading, next;
        if (!literal_ && gb::IsHigh(static_cast<unsigned char>(character[0]))) {
            EnsureIndexes();
            const uint16_t code = CharCode(character);
            if (phraseIndex_.Has(code)) {
                const uint32_t number = phraseIndex_.ReadingNumber(
                    phraseIndex_.FindAround(code, text, static_cast<size_t>(pos)));
                if (number != NoReading)
                    trimmed = PhraseReading(number);
            }
        } else if (MatchPhrase(0, character, text, static_cast<size_t>(pos), reading, next,
                               nullptr)) {
            trimmed = gb::Trim(reading);
        }
        // A neutral tone in the phrase (一个 yi2 ge5) leaves the character's own tone, which
        // decides the rule.
        if (!trimmed.empty() && trimmed.back() >= '1' && trimmed.back() <= '4')
            return trimmed.back();
    }
    return DefaultTone(character);
}

int Engine::YiQiBaBuNumber(bool ruleOn, std::string_view window, std::string_view text,
                           long previousPos, long nextPos) {
    if (window.size() != 4)
        return -1;
    int index = YiQiBaBuIndex(window.substr(0, 2));
    if (index < 0)
        return -1;
    std::string_view nextChar = window.substr(2, 2);
    const char t = ToneAt(nextChar, text, nextPos);
    if (t == 0)
        return -1;
    std::string_view previousChar;
    if (previousPos >= 0)
        previousChar = text.substr(static_cast<size_t>(previousPos), 2);
    if (index == 0 && YiInNumber(previousChar, nextChar))
        return YiQiBaBuRuleNumber(index, false, t, false); // yi1
    bool repeated = previousPos >= 0 && previousChar == nextChar;
    return YiQiBaBuRuleNumber(index, ruleOn, t, repeated);
}

bool Engine::YiInNumberAt(std::string_view text, size_t pos) const {
    if (pos + 2 > text.size() || YiQiBaBuIndex(text.substr(pos, 2)) != 0)
        return false;
    std::string_view previous, next;
    if (pos >= 2)
        previous = text.substr(pos - 2, 2);
    if (pos + 4 <= text.size())
        next = text.substr(pos + 2, 2);
    return YiInNumber(previous, next);
}

void Engine::NotePolyphone(std::string_view character, std::string& polyphones) {
    if (character.size() != 2)
        return;
    bool has = false;
    if (literal_ || !gb::IsHigh(static_cast<unsigned char>(character[0]))) {
        has = !MapValue(stores_.PhraseMap, std::string(character)).empty();
    } else {
        EnsureIndexes();
        has = phraseIndex_.Has(CharCode(character));
    }
    if (has)
        polyphones.append(character);
}

bool Engine::YiQiBaBuReading(bool ruleOn, std::string_view window, std::string& reading,
                             std::string_view text, long previousPos, long nextPos) {
    const int number = YiQiBaBuNumber(ruleOn, window, text, previousPos, nextPos);
    if (number < 0)
        return false;
    reading = YiQiBaBuRuleReading(number);
    return true;
}

} // namespace lumeqa
