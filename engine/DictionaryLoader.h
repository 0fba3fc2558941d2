#pragma once

#include "DataFileStatus.h"
#include "DictionaryStores.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lumeqa {

class DataFiles;
class MessageService;

struct LoadSettings {
    bool Big5System = false;
    bool ThirdToneSandhi = false; // setting ShangShengBianDiao
    bool YiQiBaBu = true;         // setting YiQiBaBu
};

// Fills the stores from the files of one data folder (the "dat" folder of the working
// directory), read through `files` (see DataFileAccess.h for a null service). Remembers how
// much of each table came from its plain-text file, so that a reload puts a fresh copy of that
// file in front of the shipped text instead of stacking copies; and how each scrambled file
// fared at the last load.
class DictionaryLoader {
  public:
    void LoadDictionaries(DictionaryStores& stores, const std::string& dataFolder,
                          const LoadSettings& settings, DataFiles* files, MessageService* messages);

    // Reads the third-tone word list (when the switch is turned on with the list still empty).
    static void LoadSandhiWords(DictionaryStores& stores, const std::string& dataFolder,
                                DataFiles* files);

    // Every scrambled file of the last load, in the order read.
    const std::vector<DataFileStatus>& FileStatuses() const { return statuses_; }
    // The status of one of them by name ("e2.dat"); null when the last load did not read it.
    const DataFileStatus* FileStatus(std::string_view name) const;

  private:
    enum Table { Reading, Phrase, OrvenaReading, OrvenaPhrase, TableCount };
    // Bytes at the front of each table that came from its plain-text file at the last load.
    std::array<size_t, TableCount> prefixLength_{};
    std::vector<DataFileStatus> statuses_;
};

// The scrambled files of the reading table and of the phrase table: a Big5 system has a pair
// of its own.
const char* ReadingTableFile(bool big5System);
const char* PhraseTableFile(bool big5System);
// The plain list of modal particles with their light readings.
inline constexpr const char* ModalParticleFile = "yuqici.txt";

// Builds PhraseMap (from empty) out of the phrase records of a table.
void BuildPhraseMap(const std::string& phraseTable, StringMap& phraseMap);

// Parses the tab lines of the zhuyin file into the map.
void ParseZhuyinLines(const std::string& text, StringMap& zhuyinMap);

// Replaces every full-width space by one ASCII space.
void ReplaceFullWidthSpaces(std::string& text);

} // namespace lumeqa
