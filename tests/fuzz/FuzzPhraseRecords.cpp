// The phrase-record parser, the zhuyin tab lines and the whole load on arbitrary bytes.
//
// Input: four header bytes, then the contents of the data files separated by NUL bytes:
//   byte 0  bit 0 Big5 system, bit 1 third-tone sandhi, bit 2 the "一七八不" rule
//   byte 1  which scrambled files exist (bit k: file k of ScrambledFiles)
//   byte 2  which of them carry a wrong trailer
//   byte 3  which plain-text files exist (bit k: file k of TextFiles)
// The whole input is also parsed as phrase records and as tab lines.

#include "DictionaryLoader.h"
#include "Engine.h"
#include "FuzzSupport.h"
#include "Gb18030.h"
#include "ScrambledFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace lumeqa;
using lumeqa::fuzz::Expect;

namespace {

// The scrambled files (their order in the input) and the plain-text files.
constexpr int E3 = 0, E2 = 1, E8 = 2, E7 = 3, E1 = 4, E9 = 5, E4 = 6, ScrambledCount = 7;
constexpr int Shengpizi = 0, Duoyinzi = 1, ShengpiziYueyu = 2, DuoyinziYueyu = 3, Sandhi = 4,
              TextCount = 5;

const char* const TextFiles[TextCount] = {"shengpizi.txt", "duoyinzi.txt", "shengpizi_yueyu.txt",
                                          "duoyinzi_yueyu.txt", "shangshengbiandiao.txt"};

const char* ScrambledName(int k, bool big5) {
    static const char* const names[ScrambledCount] = {"e3.dat", "e2.dat", "e8.dat", "e7.dat",
                                                      "e1.dat", "e9.dat", "e4.dat"};
    if (big5 && k == E3)
        return "e6.dat";
    if (big5 && k == E2)
        return "e5.dat";
    return names[k];
}

bool IsHigh(unsigned char c) {
    return c >= 0x80;
}
bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

// Every full-width space that stands as a character of its own becomes one ASCII space.
std::string WithAsciiSpaces(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = 1;
        if (IsHigh(c) && i + 1 < s.size()) {
            len = 2;
            if (i + 3 < s.size() && IsDigit(static_cast<unsigned char>(s[i + 1])) &&
                IsHigh(static_cast<unsigned char>(s[i + 2])) &&
                IsDigit(static_cast<unsigned char>(s[i + 3])))
                len = 4;
        }
        if (len == 2 && c == 0xA1 && static_cast<unsigned char>(s[i + 1]) == 0xA1)
            out.push_back(' ');
        else
            out.append(s, i, len);
        i += len;
    }
    return out;
}

bool IsSpace(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

void CheckPhraseMap(const std::string& table) {
    StringMap map;
    BuildPhraseMap(table, map);
    size_t total = 0;
    for (const auto& [key, value] : map) {
        Expect(key.size() == 2, "a PhraseMap key is the two bytes after a dot");
        // (The search for the next record goes on four or five bytes after a dot, which need
        // not be a character boundary of the whole table.)
        Expect(table.find("." + key) != std::string::npos, "a PhraseMap key follows a dot");
        Expect(value.size() >= 2 && value[0] == '\n', "a value starts with a line feed and a body");
        Expect(!IsSpace(static_cast<unsigned char>(value[1])) &&
                   !IsSpace(static_cast<unsigned char>(value.back())),
               "bodies are trimmed");
        total += value.size();
    }
    Expect(total <= 2 * table.size(), "the values come from the table");

    // Building over a filled map gives the same map as building from empty.
    StringMap filled = map;
    filled["\xB0\xA1"] = "\nstale";
    BuildPhraseMap(table, filled);
    Expect(filled == map, "PhraseMap is built from empty");
}

void CheckZhuyinLines(const std::string& text) {
    StringMap map;
    ParseZhuyinLines(text, map);
    for (const auto& [key, value] : map) {
        Expect(key.find('\t') == std::string::npos && key.find('\n') == std::string::npos,
               "a key holds no TAB and no line feed");
        Expect(value.find('\n') == std::string::npos, "a value holds no line feed");
        Expect(key.empty() || !IsSpace(static_cast<unsigned char>(key[0])),
               "lines are trimmed before the TAB is looked for");
        Expect(value.empty() || !IsSpace(static_cast<unsigned char>(value.back())),
               "lines are trimmed at the end");
    }
}

struct Files {
    bool big5, thirdTone, yiQiBaBu;
    uint8_t present, corrupt, textPresent;
    std::vector<std::string> parts; // ScrambledCount scrambled texts, then TextCount texts

    const std::string& ScrambledText(int k) const { return parts[static_cast<size_t>(k)]; }
    const std::string& PlainText(int k) const {
        return parts[ScrambledCount + static_cast<size_t>(k)];
    }
    bool Readable(int k) const { return (present >> k & 1) && !(corrupt >> k & 1); }
    bool Damaged(int k) const { return (present >> k & 1) && (corrupt >> k & 1); }
    bool TextPresent(int k) const { return textPresent >> k & 1; }
    int ExpectedMessages() const {
        int n = 0;
        for (int k = 0; k < ScrambledCount; ++k)
            n += Damaged(k);
        return n;
    }

    void Write(const fuzz::ScratchFolder& folder) const {
        for (int k = 0; k < ScrambledCount; ++k) {
            const std::string name = std::string("dat/") + ScrambledName(k, big5);
            if (!(present >> k & 1)) {
                folder.Remove(name);
                continue;
            }
            std::string image = scramble::Encode(ScrambledText(k));
            if (corrupt >> k & 1)
                image[image.size() - 4] ^= 0x01;
            folder.Write(name, image);
        }
        // The files of the other system must not be read.
        const std::string decoy = scramble::Encode(".\xB0\xA1\nde1 \xB0\xA1\xB0\xA1\n");
        folder.Write(big5 ? "dat/e3.dat" : "dat/e6.dat", decoy);
        folder.Write(big5 ? "dat/e2.dat" : "dat/e5.dat", decoy);
        for (int k = 0; k < TextCount; ++k) {
            const std::string name = std::string("dat/") + TextFiles[k];
            if (TextPresent(k))
                folder.Write(name, PlainText(k));
            else
                folder.Remove(name);
        }
    }
};

// The stores one load of the files gives, on top of the shipped texts of an earlier load.
struct Expected {
    std::string shipped[4]; // ReadingTable, PhraseTable, OrvenaReadingTable, OrvenaPhraseTable
    std::string kana, wubi;
};

void Update(Expected& e, const Files& f) {
    const int scrambled[4] = {E3, E2, E8, E7};
    for (int t = 0; t < 4; ++t)
        if (f.Readable(scrambled[t]))
            e.shipped[t] = f.ScrambledText(scrambled[t]);
    if (f.Readable(E1))
        e.kana = f.ScrambledText(E1);
    if (f.Readable(E9))
        e.wubi = f.ScrambledText(E9);
}

void CheckStores(const Engine& engine, const Expected& e, const Files& f, const StringMap& zhuyin) {
    const DictionaryStores& s = engine.Stores();
    const int texts[4] = {Shengpizi, Duoyinzi, ShengpiziYueyu, DuoyinziYueyu};
    const std::string* tables[4] = {&s.ReadingTable, &s.PhraseTable, &s.OrvenaReadingTable,
                                    &s.OrvenaPhraseTable};
    for (int t = 0; t < 4; ++t) {
        std::string front = f.TextPresent(texts[t]) ? WithAsciiSpaces(f.PlainText(texts[t])) : "";
        if (*tables[t] != front + e.shipped[t]) {
            fuzz::PrintBytes("store  ", *tables[t]);
            fuzz::PrintBytes("wanted ", front + e.shipped[t]);
            Expect(false, "a table is its plain-text file (full-width spaces made ASCII) followed "
                          "by the scrambled text");
        }
    }
    Expect(s.KanaTable == e.kana, "KanaTable is the e1 text");
    Expect(s.WubiTable == e.wubi, "WubiTable is the e9 text");
    StringMap map;
    BuildPhraseMap(s.PhraseTable, map);
    Expect(s.PhraseMap == map, "PhraseMap holds the records of PhraseTable");
    Expect(s.ZhuyinMap == zhuyin, "ZhuyinMap holds the tab lines of e4");
    std::string sandhi =
        f.thirdTone && f.TextPresent(Sandhi) ? fuzz::UpToNul(f.PlainText(Sandhi)) : "";
    Expect(s.SandhiWords == sandhi, "the word list is read when third-tone sandhi is on");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    CheckPhraseMap(input);
    CheckZhuyinLines(input);

    std::string header = input.substr(0, 4);
    header.resize(4, '\0');
    Files f;
    f.big5 = header[0] & 1;
    f.thirdTone = header[0] & 2;
    f.yiQiBaBu = header[0] & 4;
    f.present = static_cast<uint8_t>(header[1]);
    f.corrupt = static_cast<uint8_t>(header[2]);
    f.textPresent = static_cast<uint8_t>(header[3]);
    f.parts = fuzz::SplitParts(std::string_view(input).substr(size < 4 ? size : 4),
                               ScrambledCount + TextCount);
    for (const std::string& part : f.parts)
        CheckPhraseMap(part);

    const fuzz::ScratchFolder& folder = fuzz::ScratchFolder::Get();
    f.Write(folder);
    LoadSettings settings;
    settings.Big5System = f.big5;
    settings.ThirdToneSandhi = f.thirdTone;
    settings.YiQiBaBu = f.yiQiBaBu;

    Engine engine;
    fuzz::CountingMessages messages;
    engine.SetMessageService(&messages);
    engine.SetDataFiles(fuzz::PlainDataFiles::Get());
    Expected expected;
    StringMap zhuyin;
    if (f.Readable(E4))
        ParseZhuyinLines(f.ScrambledText(E4), zhuyin);

    engine.LoadDictionaries(folder.path(), settings);
    Update(expected, f);
    Expect(messages.count == f.ExpectedMessages(), "one message per file with a wrong trailer");
    CheckStores(engine, expected, f, zhuyin);

    // A reload of the same files gives the same stores.
    messages.count = 0;
    engine.LoadDictionaries(folder.path(), settings);
    Expect(messages.count == f.ExpectedMessages(), "the reload shows the same messages");
    CheckStores(engine, expected, f, zhuyin);

    // A reload with every scrambled file gone keeps their texts and puts each plain-text file
    // in front once; the plain-text files may have changed meanwhile.
    Files gone = f;
    gone.present = 0;
    std::swap(gone.parts[ScrambledCount + Shengpizi], gone.parts[ScrambledCount + Duoyinzi]);
    gone.Write(folder);
    messages.count = 0;
    engine.LoadDictionaries(folder.path(), settings);
    Expect(messages.count == 0, "missing files show no message");
    CheckStores(engine, expected, gone, zhuyin);
    return 0;
}
