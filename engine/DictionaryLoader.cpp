#include "DictionaryLoader.h"

#include "Gb18030.h"
#include "PhraseRecords.h"
#include "ScrambledFile.h"

namespace lumeqa {

void ReplaceFullWidthSpaces(std::string& text) {
    gb::ReplaceAllWholeChar(text, "\xA1\xA1", " "); // "　"
}

void BuildPhraseMap(const std::string& phraseTable, StringMap& phraseMap) {
    phraseMap.clear();
    ForEachPhraseRecord(phraseTable, [&](const PhraseRecord& r) {
        std::string_view body = gb::Trim(
            std::string_view(phraseTable)
                .substr(r.bodyBegin, r.bodyEnd > r.bodyBegin ? r.bodyEnd - r.bodyBegin : 0));
        if (body.empty())
            return false; // skipped
        std::string& value = phraseMap[std::string(r.character)];
        value.push_back('\n');
        value.append(body);
        return true;
    });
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

void DictionaryLoader::LoadSandhiWords(DictionaryStores& stores, const std::string& dataFolder) {
    ReadTextFile("shangshengbiandiao.txt", stores.SandhiWords, dataFolder);
}

void DictionaryLoader::LoadDictionaries(DictionaryStores& stores, const std::string& dataFolder,
                                        const LoadSettings& settings, MessageService* messages) {
    struct Source {
        std::string* table;
        Table slot;
        const char* scrambled;
        const char* text;
    };
    const Source sources[] = {
        {&stores.ReadingTable, Reading, settings.Big5System ? "e6.dat" : "e3.dat", "shengpizi.txt"},
        {&stores.PhraseTable, Phrase, settings.Big5System ? "e5.dat" : "e2.dat", "duoyinzi.txt"},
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
    for (const Source& s : sources)
        ReadScrambledFile(shipped[s.slot], dataFolder, s.scrambled, messages);
    ReadScrambledFile(stores.KanaTable, dataFolder, "e1.dat", messages);
    ReadScrambledFile(stores.WubiTable, dataFolder, "e9.dat", messages);

    for (const Source& s : sources) {
        std::string text;
        ReadTextFile(s.text, text, dataFolder);
        ReplaceFullWidthSpaces(text);
        prefixLength_[s.slot] = text.size();
        *s.table = std::move(text) + shipped[s.slot];
    }

    BuildPhraseMap(stores.PhraseTable, stores.PhraseMap);

    std::string zhuyin;
    ReadScrambledFile(zhuyin, dataFolder, "e4.dat", messages);
    ParseZhuyinLines(zhuyin, stores.ZhuyinMap);

    if (settings.ThirdToneSandhi)
        LoadSandhiWords(stores, dataFolder);
}

} // namespace lumeqa
