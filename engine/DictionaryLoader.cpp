#include "DictionaryLoader.h"

#include "DataFileAccess.h"
#include "Gb18030.h"
#include "PhraseRecords.h"

#include <array>
#include <vector>

namespace lumeqa {

void ReplaceFullWidthSpaces(std::string& text) {
    gb::ReplaceAllWholeChar(text, "\xA1\xA1", " "); // "　"
}

namespace {

// The place of a two-byte key in a table of all of them.
size_t Slot(const std::array<char, 2>& key) {
    return static_cast<size_t>(static_cast<unsigned char>(key[0])) << 8 |
           static_cast<unsigned char>(key[1]);
}

} // namespace

void BuildPhraseMap(const std::string& phraseTable, StringMap& phraseMap) {
    phraseMap.clear();
    // The values are kept as long as the tables: each is made at its final size, which leaves
    // no trail of outgrown buffers in the heap. The bodies are found first, then copied.
    const std::string_view table(phraseTable);
    struct Piece {
        std::string_view body;
        std::array<char, 2> character;
    };
    std::vector<Piece> pieces;
    std::vector<size_t> sizes(65536, 0); // of each value, by the two bytes of its character
    size_t characters = 0;
    ForEachPhraseRecord(table, [&](const PhraseRecord& r) {
        std::string_view body = gb::Trim(
            table.substr(r.bodyBegin, r.bodyEnd > r.bodyBegin ? r.bodyEnd - r.bodyBegin : 0));
        if (body.empty())
            return false; // skipped
        pieces.push_back({body, {r.character[0], r.character[1]}});
        size_t& size = sizes[Slot(pieces.back().character)];
        characters += size == 0 ? 1 : 0;
        size += 1 + body.size();
        return true;
    });
    phraseMap.reserve(characters);
    for (const Piece& piece : pieces) {
        std::string& value = phraseMap[std::string(piece.character.data(), piece.character.size())];
        if (value.empty())
            value.reserve(sizes[Slot(piece.character)]);
        value.push_back('\n');
        value.append(piece.body);
    }
}

void ParseZhuyinLines(const std::string& text, StringMap& zhuyinMap) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t lf = text.find('\n', start);
        size_t end = lf == std::string::npos ? text.size() : lf;
        std::string_view line = gb::Trim(std::string_view(text).substr(start, end - start));
        size_t tab = line.find('\t');
        if (tab != std::string_view::npos)
            zhuyinMap[std::string(line.substr(0, tab))] = std::string(line.substr(tab + 1));
        if (lf == std::string::npos)
            break;
        start = lf + 1;
    }
}

const DataFileStatus* DictionaryLoader::FileStatus(std::string_view name) const {
    for (const DataFileStatus& status : statuses_)
        if (status.name == name)
            return &status;
    return nullptr;
}

const char* ReadingTableFile(bool big5System) {
    return big5System ? "e6.dat" : "e3.dat";
}

const char* PhraseTableFile(bool big5System) {
    return big5System ? "e5.dat" : "e2.dat";
}

void DictionaryLoader::LoadSandhiWords(DictionaryStores& stores, const std::string& dataFolder,
                                       DataFiles* files) {
    ReadTextFile(files, "shangshengbiandiao.txt", stores.SandhiWords, dataFolder);
}

void DictionaryLoader::LoadDictionaries(DictionaryStores& stores, const std::string& dataFolder,
                                        const LoadSettings& settings, DataFiles* files,
                                        MessageService* messages) {
    struct Source {
        std::string* table;
        Table slot;
        const char* scrambled;
        const char* text;
    };
    const Source sources[] = {
        {&stores.ReadingTable, Reading, ReadingTableFile(settings.Big5System), "shengpizi.txt"},
        {&stores.PhraseTable, Phrase, PhraseTableFile(settings.Big5System), "duoyinzi.txt"},
        {&stores.OrvenaReadingTable, OrvenaReading, "e8.dat", "shengpizi_yueyu.txt"},
        {&stores.OrvenaPhraseTable, OrvenaPhrase, "e7.dat", "duoyinzi_yueyu.txt"},
    };

    // The shipped part of each table as it stands: what a missing file leaves in place.
    std::string shipped[TableCount];
    for (const Source& s : sources) {
        const std::string& table = *s.table;
        size_t prefix = std::min(prefixLength_[s.slot], table.size());
        shipped[s.slot] = table.substr(prefix);
    }
    statuses_.clear();
    for (const Source& s : sources)
        statuses_.push_back(
            ReadScrambledFile(files, shipped[s.slot], dataFolder, s.scrambled, messages));
    statuses_.push_back(ReadScrambledFile(files, stores.KanaTable, dataFolder, "e1.dat", messages));
    statuses_.push_back(ReadScrambledFile(files, stores.WubiTable, dataFolder, "e9.dat", messages));

    for (const Source& s : sources) {
        std::string text;
        ReadTextFile(files, s.text, text, dataFolder);
        ReplaceFullWidthSpaces(text);
        prefixLength_[s.slot] = text.size();
        *s.table = std::move(text) + shipped[s.slot];
    }

    BuildPhraseMap(stores.PhraseTable, stores.PhraseMap);

    std::string zhuyin;
    statuses_.push_back(ReadScrambledFile(files, zhuyin, dataFolder, "e4.dat", messages));
    ParseZhuyinLines(zhuyin, stores.ZhuyinMap);

    // Without the list no particle changes its reading.
    stores.ModalParticles.clear();
    ReadTextFile(files, ModalParticleFile, stores.ModalParticles, dataFolder);

    if (settings.ThirdToneSandhi)
        LoadSandhiWords(stores, dataFolder, files);
}

} // namespace lumeqa
