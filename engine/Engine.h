#pragma once

#include "CharIndex.h"
#include "DictionaryLoader.h"
#include "DictionaryStores.h"
#include "Options.h"
#include "PhraseIndex.h"
#include "ReplaceList.h"
#include "ToneSandhi.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lumeqa {

class MessageService;
class ProgressService;
class TraditionalFolding;

// The conversion engine: the dictionary stores, the switches of the passes and the outputs a
// pass leaves for the window. One engine object per application (and per test).
class Engine {
  public:
    Engine() = default;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Services of the host; each may be absent.
    void SetMessageService(MessageService* messages) { messages_ = messages; }
    void SetTraditionalFolding(TraditionalFolding* folding) { folding_ = folding; }
    void SetProgressService(ProgressService* progress) { progress_ = progress; }

    // Fills the stores from the "dat" folder of the working directory and takes the two sandhi
    // switches from the settings.
    void LoadDictionaries(const std::string& workingDirectory, const LoadSettings& settings);
    // The same from a data folder given directly.
    void LoadDictionariesFrom(const std::string& dataFolder, const LoadSettings& settings);
    // Reads the third-tone word list when it is still empty (the switch turned on later).
    void LoadSandhiWordsIfEmpty(const std::string& workingDirectory);
    const std::string& DataFolder() const { return dataFolder_; }

    const DictionaryStores& Stores() const { return stores_; }
    // Write access to the stores; the lookup indexes are rebuilt before the next lookup.
    DictionaryStores& MutableStores() {
        indexesStale_ = true;
        return stores_;
    }

    // Switches read by the passes.
    bool ThirdToneOn = false;
    bool YiQiBaBuOn = true;
    int WubiOutput = 0; // 0 off, 1 Wubi 86, 2 Wubi 98
    bool OrvenaOn = false;
    std::string MarkLeft = "(";
    std::string MarkRight = ")";
    bool NeedReplace = false;
    lumeqa::ReplaceList ReplaceList;

    // Outputs of the last pass.
    std::string PolyphonesFound;
    std::string WordPinyin;
    std::string WordHanzi;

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
    // The Wubi code field of a character (both versions). False when it has no line.
    bool WubiField(std::string_view character, std::string_view& field);
    // Phrase match for the character at `pos` of text: mode 0 PhraseMap, mode 1 the Orvena
    // phrase table. Appends the character to PolyphonesFound when it has phrase lines.
    bool MatchPhrase(int mode, std::string_view character, std::string_view text, size_t pos,
                     std::string& reading, std::string& next);
    // All readings of a polyphonic character rendered with `options`, one per line.
    bool ListReadings(std::string_view character, uint32_t options, std::string& list);
    bool ThirdToneSandhi(std::string_view window, std::string& reading);
    bool YiQiBaBuReading(std::string_view window, std::string& reading, std::string_view text,
                         long previousPos);

    // The standard pass.
    bool ConvertText(std::string& text, uint32_t options, std::string& result);

    // The layout emitter shared by the passes.
    void EmitCharacter(uint32_t options, std::string_view character, const std::string& reading,
                       std::string& result, std::string& secondLine);
    void FlushWord(uint32_t options, std::string& result, std::string& secondLine);
    void ClearWord();

    MessageService* Messages() const { return messages_; }
    TraditionalFolding* Folding() const { return folding_; }
    ProgressService* Progress() const { return progress_; }

    // Bytes held by the lookup indexes.
    size_t IndexMemoryBytes();

  private:
    void EnsureIndexes();

    DictionaryStores stores_;
    DictionaryLoader loader_;
    std::string dataFolder_;
    MessageService* messages_ = nullptr;
    TraditionalFolding* folding_ = nullptr;
    ProgressService* progress_ = nullptr;
    bool literal_ = false;

    bool indexesStale_ = true;
    CharIndex readingIndex_;
    CharIndex orvenaReadingIndex_;
    CharIndex wubiIndex_;
    PhraseIndex phraseIndex_;
    PhraseIndex orvenaPhraseIndex_;
    SandhiWordIndex sandhiIndex_;
    bool wordPending_ = false;
};

} // namespace lumeqa
