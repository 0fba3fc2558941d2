#pragma once

#include "CharIndex.h"
#include "ConversionRequest.h"
#include "ConversionResult.h"
#include "DefaultReadingIndex.h"
#include "DictionaryLoader.h"
#include "DictionaryStores.h"
#include "ModalParticles.h"
#include "Options.h"
#include "PhraseIndex.h"
#include "RenderCache.h"
#include "RepeatedCharIndex.h"
#include "ReplaceList.h"
#include "ToneSandhi.h"
#include "WordLists.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lumeqa {

class DataFiles;
class MessageService;
class ProgressService;
class ReverseConversion;
class TraditionalFolding;

// The conversion engine: the dictionary stores with their lookup indexes, and the one entry that
// converts a text as a request asks (Convert). What a conversion is asked and what it gives are
// values of their own; the engine keeps none of them. One engine object per application (and
// per test).
class Engine {
  public:
    Engine() = default;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Services of the host; each may be absent.
    void SetMessageService(MessageService* messages) { messages_ = messages; }
    void SetTraditionalFolding(TraditionalFolding* folding) { folding_ = folding; }
    void SetProgressService(ProgressService* progress) { progress_ = progress; }
    // The Japanese reverse conversion of the kana pass; without it no run has a reading.
    void SetReverseConversion(ReverseConversion* service) { reverse_ = service; }
    ReverseConversion* Reverse() const { return reverse_; }
    // The engine's way to its data files; without it nothing is read (every scrambled file
    // reports NoAccess, the word lists do not load) and nothing is written.
    void SetDataFiles(DataFiles* files) { files_ = files; }
    DataFiles* Files() const { return files_; }

    // Fills the stores from the "dat" folder of the working directory (the third-tone word list
    // only with third-tone sandhi on in the settings).
    void LoadDictionaries(const std::string& workingDirectory, const LoadSettings& settings);
    // The same from a data folder given directly.
    void LoadDictionariesFrom(const std::string& dataFolder, const LoadSettings& settings);
    // Reads the third-tone word list when it is still empty (the switch turned on later).
    void LoadSandhiWordsIfEmpty(const std::string& workingDirectory);
    const std::string& DataFolder() const { return dataFolder_; }
    // How the scrambled data files fared at the last load.
    const DictionaryLoader& Loader() const { return loader_; }
    // The file of the data folder the phrase table was loaded from (the one a Big5 system
    // loads, or the other), where the phrase map is saved.
    const char* PhraseTableFile() const { return phraseTableFile_; }

    const DictionaryStores& Stores() const { return stores_; }
    // Write access to the stores; the lookup indexes are rebuilt before the next lookup.
    DictionaryStores& MutableStores() {
        indexesStale_ = true;
        return stores_;
    }

    // Converts a text (GB18030) as the request asks: segmented first when it says so, then
    // through the pass it names. The text is not changed; the result is the conversion's own.
    ConversionResult Convert(const ConversionRequest& request, std::string_view text);

    // The replacement list applied to every reading (loaded data, not a switch of one
    // conversion).
    bool NeedReplace = false;
    lumeqa::ReplaceList ReplaceList;

    // Lookups. With literal searches on, each answers by scanning the stores as they are, the
    // reference the indexes are checked against.
    void SetLiteralSearches(bool on) { literal_ = on; }
    bool LiteralSearches() const { return literal_; }

    enum class Table { Reading, OrvenaReading };
    static constexpr size_t NoPosition = static_cast<size_t>(-1);
    // Offset of the first whole-character occurrence of a character in a reading table.
    size_t FindCharacter(Table table, std::string_view character);
    // The text after the character at offset j up to the next line feed, untrimmed.
    bool ReadingAt(Table table, size_t j, size_t characterLength, std::string_view& reading) const;
    // The default reading of a character, untrimmed. False when it has none.
    bool DefaultReading(Table table, std::string_view character, std::string_view& reading);
    // The same for a double-byte character of ReadingTable from the index, trimmed, as a
    // number shared by equal readings (DefaultReadingIndex::None when it has none).
    uint32_t DefaultReadingNumber(uint16_t code) {
        EnsureIndexes();
        return defaultIndex_.Number(code);
    }
    std::string_view NumberedDefaultReading(uint32_t number) const {
        return defaultIndex_.Reading(number);
    }
    // The Wubi code field of a character (both versions). False when it has no line.
    bool WubiField(std::string_view character, std::string_view& field);
    // Phrase match for the character at `pos` of text: mode 0 PhraseMap, mode 1 the Orvena
    // phrase table. Appends the character to `polyphones` (when given) when it has phrase
    // lines. `where`, when given, receives the window of a match: its start and length in the
    // text.
    struct PhraseWindow {
        size_t start = 0;
        size_t length = 0;
    };
    bool MatchPhrase(int mode, std::string_view character, std::string_view text, size_t pos,
                     std::string& reading, std::string& next, std::string* polyphones,
                     PhraseWindow* where = nullptr);
    // The phrase match of mode 0 answered from the index, for the double-byte character `code`
    // at `pos` of text when the character after it is not the same one (no reduplication):
    // the number of the matched reading, trimmed (see PhraseReading), or NoReading where
    // MatchPhrase gives false. Appends the character to `polyphones` as MatchPhrase does.
    static constexpr uint32_t NoReading = PhraseIndex::NoReading;
    uint32_t MatchPhraseNumber(uint16_t code, std::string_view text, size_t pos,
                               std::string& polyphones);
    // The same, with the window of a match.
    uint32_t MatchPhraseNumber(uint16_t code, std::string_view text, size_t pos,
                               PhraseWindow& where, std::string& polyphones);
    // A reading by its number, valid until the stores change.
    std::string_view PhraseReading(uint32_t number) const {
        return phraseIndex_.NumberedReading(number);
    }
    // All readings of a polyphonic character rendered with `options`, one per line: from the
    // Orvena reading table with `orvena`, else from the phrase lines.
    bool ListReadings(std::string_view character, uint32_t options, bool orvena, std::string& list);
    // Third-tone sandhi of a listed window (with `on`, the switch of the conversion).
    bool ThirdToneSandhi(bool on, std::string_view window, std::string& reading);
    // The reading of 一七八不 at the start of the window; `ruleOn` is the conversion's switch
    // of the rule (off, the characters keep their own readings, 一 in a number still yi1).
    // `nextPos`, when not negative, is the offset of the window's second character in text:
    // a phrase that decides that character's reading there with tone 1 to 4 gives the tone
    // the rule looks at (一重山: 重 chong2 in its phrase, not its default zhong4).
    bool YiQiBaBuReading(bool ruleOn, std::string_view window, std::string& reading,
                         std::string_view text, long previousPos, long nextPos = -1);
    // Whether the character at pos of text is 一 standing in a number, a date or an ordinal
    // (YiInNumber), where it reads yi1 whatever a phrase says.
    bool YiInNumberAt(std::string_view text, size_t pos) const;
    // Appends a character to `polyphones` when it has phrase lines, as the phrase match does.
    void NotePolyphone(std::string_view character, std::string& polyphones);
    // The same as the number of the rule's reading (YiQiBaBuRuleReading), or -1.
    int YiQiBaBuNumber(bool ruleOn, std::string_view window, std::string_view text,
                       long previousPos, long nextPos = -1);
    // The tone digit of the reading of the character at pos of text: its phrase reading there
    // when that has tone 1 to 4, else its default reading (DefaultTone).
    char ToneAt(std::string_view character, std::string_view text, long pos);
    // The last byte of a character's trimmed default reading when it is a tone digit (0 to 5),
    // else 0 (no reading, an empty one or no digit).
    char DefaultTone(std::string_view character);

    // What the pass needs to know of a double-byte character before it looks it up.
    enum CharacterFlag : uint8_t {
        InReadingTable = 1,   // has a line in ReadingTable
        HasPhrases = 2,       // has phrase lines (PhraseMap)
        IsYiQiBaBu = 4,       // one of 一七八不
        StartsSandhiWord = 8, // the first character of a window in the third-tone word list
        IsModalParticle = 16, // in the list of modal particles
    };
    uint8_t CharacterFlags(uint16_t code) {
        EnsureIndexes();
        return characterFlags_[code];
    }
    // The flags of every character (indexed by code), valid until the stores change.
    const uint8_t* CharacterFlagTable() {
        EnsureIndexes();
        return characterFlags_.data();
    }
    // The light reading of the modal particle at pos of text where a clause ends after it
    // (ClauseEndsAt), trimmed; empty when the character is not listed or no clause ends there.
    // Whether a character with a reading stands before it is the caller's to know.
    // `acrossSpace`: segmented text, where a space may stand between the particle and the end.
    std::string_view ModalParticleReadingAt(std::string_view text, size_t pos,
                                            bool acrossSpace = false);
    // Whether a window of two characters is in the third-tone word list.
    bool SandhiListed(std::string_view window);
    // Finished readings of context-free characters, for the pass that runs.
    RenderCache& PassCache() { return passCache_; }

    // Whether the character whose first occurrence in a reading table is at j occurs there
    // again after it.
    bool OccursAgain(Table table, std::string_view character, size_t j);

    // Word segmentation. SegmentText writes the text with the words of its Chinese runs
    // separated by spaces; false, out untouched, when the word lists cannot be loaded. The
    // lists are read from DataFolder() at the first segmentation and kept.
    bool SegmentText(std::string_view text, std::string& out);
    bool LoadWordLists();
    // Loads the word lists unless they are in memory; whether they are.
    bool EnsureWordLists() { return wordLists_.Loaded() || LoadWordLists(); }
    // Whether the 2n bytes at the start of `word` are a word of n characters (n = 2 to 5).
    bool IsWord(std::string_view word, int n) const;
    // Appends a run to out: unchanged when not Chinese, else its words joined by spaces.
    void SegmentRun(std::string_view run, bool chinese, std::string& out) const;
    const lumeqa::WordLists& WordLists() const { return wordLists_; }

    MessageService* Messages() const { return messages_; }
    TraditionalFolding* Folding() const { return folding_; }
    ProgressService* Progress() const { return progress_; }

    // Bytes held by the lookup indexes.
    size_t IndexMemoryBytes();

  private:
    void EnsureIndexes() {
        if (indexesStale_)
            BuildIndexes();
    }
    void BuildIndexes();
    const PhraseIndex& OrvenaPhraseIndex();

    DictionaryStores stores_;
    DictionaryLoader loader_;
    std::string dataFolder_;
    const char* phraseTableFile_ = lumeqa::PhraseTableFile(false);
    DataFiles* files_ = nullptr;
    MessageService* messages_ = nullptr;
    TraditionalFolding* folding_ = nullptr;
    ProgressService* progress_ = nullptr;
    ReverseConversion* reverse_ = nullptr;
    bool literal_ = false;

    bool indexesStale_ = true;
    CharIndex readingIndex_;
    DefaultReadingIndex defaultIndex_;
    CharIndex orvenaReadingIndex_;
    CharIndex wubiIndex_;
    PhraseIndex phraseIndex_;
    PhraseIndex orvenaPhraseIndex_;
    bool orvenaPhrasesStale_ = true;
    SandhiWordIndex sandhiIndex_;
    ModalParticleList modalParticles_;
    RepeatedCharIndex orvenaRepeatIndex_;
    lumeqa::WordLists wordLists_;
    std::vector<uint8_t> characterFlags_;
    RenderCache passCache_;
};

} // namespace lumeqa
