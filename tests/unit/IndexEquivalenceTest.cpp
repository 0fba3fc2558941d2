// The lookups answered from the indexes built at load time must give exactly what the literal
// searches of the stores give. Both are run on thousands of generated dictionaries and texts
// made from a small alphabet, so that repeated characters, phrase hits, reduplication, stray
// bytes and odd record layouts are frequent. A mismatch is reduced to a small case before it is
// reported.

#include "DictionaryLoader.h"
#include "Engine.h"
#include "Options.h"
#include "PassRequest.h"
#include "PhraseIndex.h"
#include "PhraseMatcher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace lumeqa;

namespace {

// ---------------------------------------------------------------------------------------------
// Random generation

class Random {
  public:
    explicit Random(uint32_t seed) : rng_(seed) {}
    size_t Below(size_t n) { return n == 0 ? 0 : rng_() % n; }
    int Between(int lo, int hi) {
        return lo + static_cast<int>(Below(static_cast<size_t>(hi - lo + 1)));
    }
    bool Chance(int percent) { return Below(100) < static_cast<size_t>(percent); }
    template <typename T> const T& Pick(const std::vector<T>& v) { return v[Below(v.size())]; }
    uint32_t Bits() { return static_cast<uint32_t>(rng_()); }

  private:
    std::mt19937 rng_;
};

std::string Bytes(std::initializer_list<unsigned> bytes) {
    std::string s;
    for (unsigned b : bytes)
        s.push_back(static_cast<char>(b));
    return s;
}

std::string Char2(unsigned code) {
    return Bytes({code >> 8, code & 0xFF});
}

// Ideographs, the four characters of the "一七八不" rule, and characters whose trail byte is in
// the ASCII range (letters, "@", "\", "~").
const std::vector<std::string>& CharacterPool() {
    static const std::vector<std::string> pool = [] {
        std::vector<std::string> p;
        for (unsigned code : {0xD6D0u, 0xB9FAu, 0xB3A4u, 0xD0D0u, 0xD6D8u, 0xD2BBu, 0xC6DFu,
                              0xB0CBu, 0xB2BBu, 0xBAC3u, 0xC0D6u, 0xBBB9u, 0x8161u, 0x817Au,
                              0x815Cu, 0xB040u, 0x957Eu, 0x8140u, 0x8241u, 0xD64Eu})
            p.push_back(Char2(code));
        return p;
    }();
    return pool;
}

const std::vector<std::string>& FourBytePool() {
    static const std::vector<std::string> pool = {
        Bytes({0x81, 0x39, 0xEE, 0x39}), Bytes({0x94, 0x39, 0xFC, 0x36}),
        Bytes({0x81, 0x30, 0x81, 0x30}), Bytes({0x82, 0x35, 0x8F, 0x33}),
        Bytes({0xD6, 0x30, 0xD0, 0x31})};
    return pool;
}

// Full-width punctuation (some of it breaks words in segmentation mode) and the full-width
// space.
const std::vector<std::string>& PunctuationPool() {
    static const std::vector<std::string> pool = {Char2(0xA3AC), Char2(0xA1A3), Char2(0xA1A2),
                                                  Char2(0xA1A1), Char2(0xA3BF), Char2(0xA3A8)};
    return pool;
}

const std::vector<std::string> StandardSyllables = {
    "zhong", "guo", "chang", "zhang", "xing", "hang", "chong", "yi",  "qi",    "ba",
    "bu",    "hao", "le",    "yue",   "huan", "hai",  "lv",    "nve", "er",    "a",
    "o",     "e",   "ng",    "jiu",   "gui",  "xue",  "Zhong", "YI",  "shuang"};
const std::vector<std::string> OrvenaSyllables = {"zung", "gwok", "coeng", "hong", "jat",
                                                  "cat",  "baat", "bat",   "hou",  "lok",
                                                  "ngok", "waan", "m",     "ng"};

// The characters of one generated dictionary: a handful out of the pool, so that they repeat.
struct Alphabet {
    std::vector<std::string> chars;

    static Alphabet Make(Random& r) {
        Alphabet a;
        const auto& pool = CharacterPool();
        int n = r.Between(2, 7);
        for (int k = 0; k < n; ++k)
            a.chars.push_back(r.Pick(pool));
        if (r.Chance(30))
            a.chars.push_back(Char2(r.Pick(std::vector<unsigned>{0xD2BB, 0xB2BB, 0xC6DF, 0xB0CB})));
        return a;
    }
    const std::string& Char(Random& r) const { return r.Pick(chars); }
};

std::string StrayLeadByte(Random& r) {
    return std::string(1, static_cast<char>(0x81 + r.Below(0x7E)));
}

std::string AsciiWord(Random& r) {
    static const std::string letters = "abcdefghijklmnopqrstuvwxyzABCZ0123456789";
    std::string s;
    int n = r.Between(1, 4);
    for (int k = 0; k < n; ++k)
        s.push_back(letters[r.Below(letters.size())]);
    return s;
}

std::string LineBreak(Random& r) {
    int k = static_cast<int>(r.Below(20));
    if (k < 13)
        return "\n";
    if (k < 18)
        return "\r\n";
    if (k < 19)
        return "\r";
    return "\n\n";
}

// Anything at all: the bytes that make records and lines malformed.
std::string Noise(Random& r, const Alphabet& a) {
    switch (r.Below(13)) {
    case 0:
        return ".";
    case 1:
        return " ";
    case 2:
        return "\t";
    case 3:
        return "\n";
    case 4:
        return "\r\n";
    case 5:
        return a.Char(r);
    case 6:
        return StrayLeadByte(r);
    case 7:
        return r.Pick(FourBytePool());
    case 8:
        return Bytes({static_cast<unsigned>(0x81 + r.Below(0x7E)),
                      0x30u + static_cast<unsigned>(r.Below(10))});
    case 9:
        return AsciiWord(r);
    case 10:
        return r.Pick(PunctuationPool());
    case 11:
        return "." + a.Char(r);
    default:
        return std::string(1, static_cast<char>(r.Between(0x21, 0x7E)));
    }
}

std::string Reading(Random& r, const std::vector<std::string>& syllables) {
    std::string s = r.Pick(syllables);
    int k = static_cast<int>(r.Below(10));
    if (k < 7)
        s.push_back(static_cast<char>('1' + r.Below(5)));
    else if (k == 7)
        s.push_back(r.Chance(50) ? '0' : '6');
    if (r.Chance(3))
        s += r.Pick(CharacterPool()); // a double-byte character inside a reading
    return s;
}

// Reading lines: character, reading, line break; with spaces, four-byte characters, lines of
// noise and sometimes no line break after the last line.
std::string ReadingLines(Random& r, const Alphabet& a, const std::vector<std::string>& syllables) {
    std::string t;
    int n = r.Between(0, 18);
    for (int k = 0; k < n; ++k) {
        int kind = static_cast<int>(r.Below(20));
        if (kind < 14) {
            t += a.Char(r);
            if (r.Chance(10))
                t += r.Chance(50) ? " " : "\t";
            t += Reading(r, syllables);
            if (r.Chance(10))
                t += "  ";
        } else if (kind < 16) {
            t += r.Pick(FourBytePool()) + Reading(r, syllables);
        } else if (kind < 18) {
            int m = r.Between(1, 4);
            for (int q = 0; q < m; ++q)
                t += Noise(r, a);
        } else if (kind < 19) {
            t += AsciiWord(r);
        } else {
            t += StrayLeadByte(r) + a.Char(r) + Reading(r, syllables);
        }
        t += LineBreak(r);
    }
    if (!t.empty() && r.Chance(25))
        t.pop_back(); // the last reading has no line feed after it
    return t;
}

// One phrase containing `x`, remembered for the texts. With reduplication the phrase holds x
// twice and the reading of the second x follows directly.
std::string Phrase(Random& r, const Alphabet& a, const std::string& x,
                   const std::vector<std::string>& syllables, std::vector<std::string>& phrases) {
    std::string p;
    std::string tail;
    if (r.Chance(20)) {
        if (r.Chance(30))
            p += a.Char(r);
        p += x + x;
        if (r.Chance(30))
            p += a.Char(r);
        if (r.Chance(85))
            tail = Reading(r, syllables);
    } else {
        int len = r.Between(1, 4);
        int at = static_cast<int>(r.Below(static_cast<size_t>(len)));
        for (int k = 0; k < len; ++k)
            p += (k == at && r.Chance(90)) ? x : (r.Chance(5) ? r.Pick(FourBytePool()) : a.Char(r));
        if (r.Chance(5))
            tail = AsciiWord(r);
    }
    phrases.push_back(p);
    return p + tail;
}

std::string PhraseRecords(Random& r, const Alphabet& a, const std::vector<std::string>& syllables,
                          std::vector<std::string>& phrases) {
    std::string t;
    int n = r.Between(0, 9);
    for (int k = 0; k < n; ++k) {
        std::string x;
        int kind = static_cast<int>(r.Below(25));
        if (kind < 22)
            x = a.Char(r);
        else if (kind < 23)
            x = r.Pick(FourBytePool());
        else if (kind < 24)
            x = AsciiWord(r).substr(0, 1) + "b";
        else
            x = StrayLeadByte(r) + "a";
        if (r.Chance(5))
            t += Noise(r, a);
        t += "." + x;
        t += r.Chance(95) ? LineBreak(r) : std::string(" ");
        int lines = r.Between(0, 4);
        for (int q = 0; q < lines; ++q) {
            t += Reading(r, syllables);
            int sep = static_cast<int>(r.Below(20));
            t += sep < 16 ? " " : sep < 17 ? "  " : sep < 18 ? "\t" : sep < 19 ? Char2(0xA1A1) : "";
            int m = r.Between(0, 4);
            for (int p = 0; p < m; ++p) {
                if (p > 0)
                    t += r.Chance(90) ? " " : (r.Chance(50) ? "\t" : "  ");
                t += Phrase(r, a, x.size() == 2 ? x : a.Char(r), syllables, phrases);
            }
            if (r.Chance(6))
                t += Noise(r, a);
            t += LineBreak(r);
        }
    }
    if (r.Chance(10))
        t += r.Chance(50) ? "." : "." + StrayLeadByte(r);
    return t;
}

// Wubi lines: character, one separator byte, "code86,code98", CR LF.
std::string WubiLines(Random& r, const Alphabet& a) {
    static const std::string letters = "abcdefghijklmnopqrstuvwxyY";
    auto code = [&] {
        std::string c;
        int n = r.Between(0, 4);
        for (int k = 0; k < n; ++k)
            c.push_back(letters[r.Below(letters.size())]);
        return c;
    };
    std::string t;
    int n = r.Between(0, 12);
    for (int k = 0; k < n; ++k) {
        if (r.Chance(8)) {
            t += Noise(r, a);
        } else {
            t += r.Chance(93) ? a.Char(r) : r.Pick(FourBytePool());
            int sep = static_cast<int>(r.Below(10));
            t += sep < 6 ? " " : sep < 8 ? "\t" : sep < 9 ? StrayLeadByte(r) : "";
            t += code();
            if (r.Chance(85))
                t += "," + code();
        }
        int lb = static_cast<int>(r.Below(10));
        t += lb < 7 ? "\r\n" : lb < 9 ? "\n" : "";
    }
    return t;
}

// The third-tone word list: two-character words, one per line, with noise.
std::string SandhiWordList(Random& r, const Alphabet& a) {
    std::string t;
    int n = r.Between(0, 8);
    for (int k = 0; k < n; ++k) {
        if (r.Chance(15))
            t += Noise(r, a);
        else
            t += a.Char(r) + a.Char(r);
        t += r.Chance(80) ? LineBreak(r) : " ";
    }
    return t;
}

// A list of modal particles: characters of the alphabet with a reading, and noise.
std::string ModalParticleList(Random& r, const Alphabet& a) {
    std::string t;
    int n = r.Between(0, 4);
    for (int k = 0; k < n; ++k) {
        if (r.Chance(15))
            t += Noise(r, a);
        else
            t += a.Char(r) + (r.Chance(20) ? " " : "") + Reading(r, StandardSyllables);
        t += r.Chance(80) ? LineBreak(r) : " ";
    }
    return t;
}

std::string ZhuyinLines(Random& r) {
    std::string t;
    for (const std::string& s : StandardSyllables) {
        if (r.Chance(30))
            continue;
        if (r.Chance(10))
            t += " ";
        t += s + (r.Chance(95) ? "\t" : " ");
        int n = r.Between(1, 3);
        for (int k = 0; k < n; ++k)
            t += Char2(0xA8C5 + static_cast<unsigned>(r.Below(37)));
        t += r.Chance(80) ? "\n" : "\r\n";
    }
    return t;
}

// The dictionaries of one case, as the texts the stores are made from.
struct Dictionary {
    std::string reading, phrase, orvenaReading, orvenaPhrase, wubi, sandhi, zhuyin, particles;
    // PhraseMap entries put in directly, beside those built from the phrase records.
    std::vector<std::pair<std::string, std::string>> extraPhraseEntries;

    DictionaryStores Stores() const {
        DictionaryStores s;
        s.ReadingTable = reading;
        s.PhraseTable = phrase;
        BuildPhraseMap(s.PhraseTable, s.PhraseMap);
        for (const auto& [key, value] : extraPhraseEntries)
            s.PhraseMap[key] = value;
        s.OrvenaReadingTable = orvenaReading;
        s.OrvenaPhraseTable = orvenaPhrase;
        s.WubiTable = wubi;
        s.SandhiWords = sandhi;
        s.ModalParticles = particles;
        ParseZhuyinLines(zhuyin, s.ZhuyinMap);
        return s;
    }
};

struct Generated {
    Alphabet alphabet;
    Dictionary dict;
    std::vector<std::string> phrases; // every phrase written into the records
};

Generated MakeDictionary(Random& r) {
    Generated g;
    g.alphabet = Alphabet::Make(r);
    const Alphabet& a = g.alphabet;
    g.dict.reading = ReadingLines(r, a, StandardSyllables);
    g.dict.phrase = PhraseRecords(r, a, StandardSyllables, g.phrases);
    g.dict.orvenaReading = ReadingLines(r, a, OrvenaSyllables);
    g.dict.orvenaPhrase = PhraseRecords(r, a, OrvenaSyllables, g.phrases);
    g.dict.wubi = WubiLines(r, a);
    g.dict.sandhi = SandhiWordList(r, a);
    g.dict.zhuyin = ZhuyinLines(r);
    g.dict.particles = ModalParticleList(r, a);
    if (r.Chance(20)) {
        int n = r.Between(1, 3);
        for (int k = 0; k < n; ++k) {
            std::string key = r.Chance(70)   ? a.Char(r)
                              : r.Chance(50) ? r.Pick(FourBytePool())
                                             : AsciiWord(r).substr(0, 1);
            std::string value;
            int m = r.Between(0, 4);
            for (int q = 0; q < m; ++q)
                value += r.Chance(60) ? "\n" + Reading(r, StandardSyllables) + " " +
                                            Phrase(r, a, key, StandardSyllables, g.phrases)
                                      : Noise(r, a);
            g.dict.extraPhraseEntries.emplace_back(key, value);
        }
    }
    return g;
}

std::string MakeText(Random& r, const Generated& g) {
    const Alphabet& a = g.alphabet;
    std::string t;
    int n = r.Between(0, 36);
    for (int k = 0; k < n; ++k) {
        int kind = static_cast<int>(r.Below(100));
        if (kind < 36) {
            t += a.Char(r);
        } else if (kind < 54) {
            t += g.phrases.empty() ? a.Char(r) : r.Pick(g.phrases);
        } else if (kind < 61) {
            std::string x = a.Char(r);
            t += x + x;
        } else if (kind < 66) {
            t += AsciiWord(r);
        } else if (kind < 71) {
            t += " ";
        } else if (kind < 73) {
            t += "\t";
        } else if (kind < 77) {
            t += r.Chance(50) ? "\n" : "\r\n";
        } else if (kind < 81) {
            t += std::string(1, ",.!&;"[r.Below(5)]);
        } else if (kind < 85) {
            t += r.Pick(PunctuationPool());
        } else if (kind < 88) {
            t += r.Pick(FourBytePool());
        } else if (kind < 91) {
            t += StrayLeadByte(r);
        } else if (kind < 95) {
            t += Char2(r.Pick(std::vector<unsigned>{0xD2BB, 0xB2BB, 0xC6DF, 0xB0CB})) + a.Char(r);
        } else {
            t += Noise(r, a);
        }
    }
    if (r.Chance(5))
        t += StrayLeadByte(r); // a lead byte with nothing after it
    return t;
}

struct Switches {
    uint32_t options = 0;
    int wubi = 0;
    bool thirdTone = false;
    bool yiQiBaBu = true;
};

Switches RandomSwitches(Random& r) {
    Switches s;
    s.options = r.Bits() & 0xFFFFu;
    int w = static_cast<int>(r.Below(10));
    s.wubi = w < 7 ? 0 : w < 9 ? 1 : 2;
    s.thirdTone = r.Chance(50);
    s.yiQiBaBu = r.Chance(50);
    return s;
}

// ---------------------------------------------------------------------------------------------
// Reporting

std::string Escape(std::string_view s) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out = "\"";
    bool afterHex = false;
    for (char ch : s) {
        unsigned char c = static_cast<unsigned char>(ch);
        bool isHexDigit =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (afterHex && isHexDigit)
            out += "\"\"";
        afterHex = false;
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(ch);
        } else if (c >= 0x20 && c < 0x7F) {
            out.push_back(ch);
        } else {
            out += "\\x";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
            afterHex = true;
        }
    }
    return out + "\"";
}

std::string Hex(uint32_t v) {
    static const char hex[] = "0123456789ABCDEF";
    std::string s = "0x";
    for (int shift = 12; shift >= 0; shift -= 4)
        s.push_back(hex[(v >> shift) & 15]);
    return s;
}

// ---------------------------------------------------------------------------------------------
// The checks. Each compares an engine with indexes against one with literal searches and
// describes the first difference.

struct EnginePair {
    Engine indexed;
    Engine literal;
    EnginePair() { literal.SetLiteralSearches(true); }
    void Fill(const DictionaryStores& stores) {
        indexed.MutableStores() = stores;
        literal.MutableStores() = stores;
    }
    // The request both convert with (the standard pass, the text segmented already).
    ConversionRequest request;
    void Set(const Switches& s) {
        request = test::PassRequest(s.options);
        request.WubiOutput = s.wubi;
        request.ThirdTone = s.thirdTone;
        request.YiQiBaBu = s.yiQiBaBu;
    }
};

struct Coverage {
    long phraseHits = 0;
    long orvenaHits = 0;
    long nextReadings = 0;
    long offBoundaryProbes = 0;
    long wubiFound = 0;
    long sandhiListed = 0;
    long polyphonePasses = 0;
    long tonesFound = 0;
};

using Mismatch = std::optional<std::string>;

struct PassOutput {
    std::string result, polyphones, wordPinyin, wordHanzi;
};

PassOutput RunPass(Engine& e, const std::string& text, const ConversionRequest& request) {
    ConversionResult r = e.Convert(request, text);
    return {r.Text, r.PolyphonesFound, r.WordPinyin, r.WordHanzi};
}

Mismatch CheckConvert(EnginePair& p, const std::string& text, const Switches& s,
                      Coverage* coverage) {
    p.Set(s);
    PassOutput a = RunPass(p.indexed, text, p.request);
    PassOutput b = RunPass(p.literal, text, p.request);
    if (coverage && !b.polyphones.empty())
        ++coverage->polyphonePasses;
    auto describe = [&](const char* what, const std::string& x, const std::string& y) {
        return std::string("Convert options ") + Hex(s.options) + " WubiOutput " +
               std::to_string(s.wubi) + " ThirdTone " + std::to_string(s.thirdTone) + " YiQiBaBu " +
               std::to_string(s.yiQiBaBu) + ": " + what + " indexed " + Escape(x) + " literal " +
               Escape(y);
    };
    if (a.result != b.result)
        return describe("result", a.result, b.result);
    if (a.polyphones != b.polyphones)
        return describe("PolyphonesFound", a.polyphones, b.polyphones);
    if (a.wordPinyin != b.wordPinyin || a.wordHanzi != b.wordHanzi)
        return describe("word buffers", a.wordPinyin + "|" + a.wordHanzi,
                        b.wordPinyin + "|" + b.wordHanzi);
    return std::nullopt;
}

struct MatchOutput {
    bool ok;
    std::string reading, next, polyphones;
    bool operator==(const MatchOutput&) const = default;
};

MatchOutput RunMatch(Engine& e, int mode, const std::string& text, size_t pos) {
    std::string reading, next, polyphones;
    bool ok = e.MatchPhrase(mode, std::string_view(text).substr(pos, 2), text, pos, reading, next,
                            &polyphones);
    return {ok, reading, next, polyphones};
}

std::string Describe(const MatchOutput& m) {
    return std::string(m.ok ? "true" : "false") + " reading " + Escape(m.reading) + " next " +
           Escape(m.next) + " PolyphonesFound " + Escape(m.polyphones);
}

std::string_view Trimmed(std::string_view s) {
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    return s;
}

// The numbered form of the match the standard pass uses where the next character is not the
// same one: the trimmed reading of the literal match, or none where the match fails.
Mismatch CheckMatchPhraseNumber(Engine& indexed, const std::string& text, size_t pos,
                                const MatchOutput& literal) {
    if (pos + 4 <= text.size() && text.compare(pos + 2, 2, text, pos, 2) == 0)
        return std::nullopt; // reduplication: the pass takes the other way
    const uint16_t code = static_cast<uint16_t>(static_cast<unsigned char>(text[pos]) << 8 |
                                                static_cast<unsigned char>(text[pos + 1]));
    std::string polyphones;
    const uint32_t number = indexed.MatchPhraseNumber(code, text, pos, polyphones);
    const bool ok = number != Engine::NoReading;
    const std::string reading = ok ? std::string(indexed.PhraseReading(number)) : std::string();
    if (ok != literal.ok || (ok && reading != Trimmed(literal.reading)) ||
        polyphones != literal.polyphones)
        return "MatchPhraseNumber at " + std::to_string(pos) + ": indexed " +
               (ok ? Escape(reading) : std::string("none")) + " PolyphonesFound " +
               Escape(polyphones) + ", literal " + Describe(literal);
    return std::nullopt;
}

// Every byte offset that holds a high byte, not only character boundaries: the search must
// not care. (A pass asks for double-byte characters only, which start with a high byte.)
Mismatch CheckMatchPhrase(EnginePair& p, const std::string& text, Coverage* coverage) {
    for (int mode = 0; mode < 2; ++mode) {
        for (size_t pos = 0; pos + 2 <= text.size(); ++pos) {
            if (static_cast<unsigned char>(text[pos]) < 0x80)
                continue;
            MatchOutput a = RunMatch(p.indexed, mode, text, pos);
            MatchOutput b = RunMatch(p.literal, mode, text, pos);
            if (!(a == b))
                return "MatchPhrase mode " + std::to_string(mode) + " at " + std::to_string(pos) +
                       ": indexed " + Describe(a) + ", literal " + Describe(b);
            if (mode == 0) {
                if (Mismatch m = CheckMatchPhraseNumber(p.indexed, text, pos, b))
                    return m;
            }
            if (coverage && b.ok) {
                ++(mode == 0 ? coverage->phraseHits : coverage->orvenaHits);
                if (!b.next.empty())
                    ++coverage->nextReadings;
            }
        }
    }
    return std::nullopt;
}

// The characters probed by the table lookups: the pool, and every slice of two or four bytes
// of the text and of the tables that starts with a high byte, at every offset (slices off a
// character boundary must not be found there). The pass asks for nothing else: a lookup always
// starts at a byte with the high bit set.
std::vector<std::string> Probes(const std::string& text, const DictionaryStores& s) {
    std::vector<std::string> probes = CharacterPool();
    for (const std::string* t : {&text, &s.ReadingTable, &s.OrvenaReadingTable, &s.WubiTable}) {
        for (size_t i = 0; i + 2 <= t->size(); ++i) {
            if (static_cast<unsigned char>((*t)[i]) < 0x80)
                continue;
            probes.push_back(t->substr(i, 2));
            if (i + 4 <= t->size())
                probes.push_back(t->substr(i, 4));
        }
    }
    return probes;
}

Mismatch CheckLookups(EnginePair& p, const std::string& text, Coverage* coverage) {
    const DictionaryStores& stores = p.literal.Stores();
    for (const std::string& c : Probes(text, stores)) {
        for (Engine::Table table : {Engine::Table::Reading, Engine::Table::OrvenaReading}) {
            const char* name = table == Engine::Table::Reading ? "Reading" : "OrvenaReading";
            size_t ja = p.indexed.FindCharacter(table, c);
            size_t jb = p.literal.FindCharacter(table, c);
            if (ja != jb)
                return std::string("FindCharacter ") + name + " " + Escape(c) + ": indexed " +
                       std::to_string(static_cast<long>(ja)) + " literal " +
                       std::to_string(static_cast<long>(jb));
            std::string_view ra, rb;
            bool fa = p.indexed.DefaultReading(table, c, ra);
            bool fb = p.literal.DefaultReading(table, c, rb);
            if (fa != fb || ra != rb)
                return std::string("DefaultReading ") + name + " " + Escape(c) + ": indexed " +
                       (fa ? Escape(ra) : "none") + " literal " + (fb ? Escape(rb) : "none");
            const std::string& t =
                table == Engine::Table::Reading ? stores.ReadingTable : stores.OrvenaReadingTable;
            if (coverage && c.size() == 2 && t.find(c) != std::string::npos && t.find(c) != jb)
                ++coverage->offBoundaryProbes;
        }
        if (c.size() != 2)
            continue; // the pass asks for Wubi codes of two-byte characters only
        // The default reading by number (trimmed) and its tone digit.
        std::string_view rd;
        const bool hasLiteral = p.literal.DefaultReading(Engine::Table::Reading, c, rd);
        const uint16_t code = static_cast<uint16_t>(static_cast<unsigned char>(c[0]) << 8 |
                                                    static_cast<unsigned char>(c[1]));
        const uint32_t number = p.indexed.DefaultReadingNumber(code);
        const bool hasNumber = number != DefaultReadingIndex::None;
        if (hasNumber != hasLiteral ||
            (hasNumber && p.indexed.NumberedDefaultReading(number) != Trimmed(rd)))
            return "DefaultReadingNumber " + Escape(c) + ": indexed " +
                   (hasNumber ? Escape(p.indexed.NumberedDefaultReading(number)) : "none") +
                   " literal " + (hasLiteral ? Escape(rd) : "none");
        const char ta = p.indexed.DefaultTone(c), tb = p.literal.DefaultTone(c);
        if (ta != tb)
            return "DefaultTone " + Escape(c) + ": indexed " + std::to_string(ta) + " literal " +
                   std::to_string(tb);
        if (coverage && tb != 0)
            ++coverage->tonesFound;
        std::string_view wa, wb;
        bool fa = p.indexed.WubiField(c, wa);
        bool fb = p.literal.WubiField(c, wb);
        if (fa != fb || wa != wb)
            return "WubiField " + Escape(c) + ": indexed " + (fa ? Escape(wa) : "none") +
                   " literal " + (fb ? Escape(wb) : "none");
        if (coverage && fb)
            ++coverage->wubiFound;
    }
    return std::nullopt;
}

Mismatch CheckSandhi(EnginePair& p, const std::string& text, Coverage* coverage) {
    std::vector<std::string> windows;
    for (const std::string* t : {&text, &p.literal.Stores().SandhiWords})
        for (size_t i = 0; i + 4 <= t->size(); ++i)
            windows.push_back(t->substr(i, 4));
    for (const std::string& w : windows) {
        std::string ra = "hao3ma3", rb = ra;
        bool la = p.indexed.ThirdToneSandhi(true, w, ra);
        bool lb = p.literal.ThirdToneSandhi(true, w, rb);
        if (la != lb || ra != rb)
            return "ThirdToneSandhi " + Escape(w) + ": indexed " + std::to_string(la) + " " +
                   Escape(ra) + " literal " + std::to_string(lb) + " " + Escape(rb);
        if (coverage && lb)
            ++coverage->sandhiListed;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Reduction of a failing case

enum class Kind { Convert, Match, Lookup, Sandhi, All };

struct Case {
    Dictionary dict;
    std::string text;
    Switches switches;
};

Mismatch Check(EnginePair& p, const Case& c, Kind kind, Coverage* coverage) {
    switch (kind) {
    case Kind::Convert:
        return CheckConvert(p, c.text, c.switches, coverage);
    case Kind::Match:
        return CheckMatchPhrase(p, c.text, coverage);
    case Kind::Lookup:
        return CheckLookups(p, c.text, coverage);
    case Kind::Sandhi:
        return CheckSandhi(p, c.text, coverage);
    case Kind::All:
        for (Kind k : {Kind::Convert, Kind::Match, Kind::Lookup, Kind::Sandhi})
            if (Mismatch m = Check(p, c, k, coverage))
                return m;
        return std::nullopt;
    }
    return std::nullopt;
}

// The same check on engines that see the case's stores first.
Mismatch Check(const Case& c, Kind kind) {
    EnginePair p;
    p.Fill(c.dict.Stores());
    return Check(p, c, kind, nullptr);
}

void ReduceString(std::string& s, const std::function<bool()>& fails) {
    for (size_t chunk = std::max<size_t>(s.size() / 2, 1);; chunk /= 2) {
        for (size_t at = 0; at < s.size();) {
            std::string saved = s;
            s.erase(at, chunk);
            if (fails())
                continue;
            s = std::move(saved);
            at += chunk;
        }
        if (chunk <= 1)
            break;
    }
}

std::string Report(const Case& original, Kind kind, const std::string& firstMismatch) {
    Case c = original;
    // The reduced case must still show the same kind of difference (the same lookup).
    const std::string what = firstMismatch.substr(0, firstMismatch.find(' '));
    auto fails = [&] {
        Mismatch m = Check(c, kind);
        return m && m->compare(0, what.size() + 1, what + " ") == 0;
    };
    std::string note;
    if (!fails()) {
        note = "(the difference needs the engine's earlier state; case not reduced)\n";
    } else {
        for (int round = 0; round < 2; ++round) {
            for (std::string* f : {&c.text, &c.dict.reading, &c.dict.phrase, &c.dict.orvenaReading,
                                   &c.dict.orvenaPhrase, &c.dict.wubi, &c.dict.sandhi,
                                   &c.dict.zhuyin, &c.dict.particles})
                ReduceString(*f, fails);
            for (size_t k = c.dict.extraPhraseEntries.size(); k-- > 0;) {
                auto saved = c.dict.extraPhraseEntries;
                c.dict.extraPhraseEntries.erase(c.dict.extraPhraseEntries.begin() +
                                                static_cast<long>(k));
                if (!fails())
                    c.dict.extraPhraseEntries = std::move(saved);
            }
            for (uint32_t bit = 1; bit <= 0x8000; bit <<= 1) {
                if (!(c.switches.options & bit))
                    continue;
                c.switches.options &= ~bit;
                if (!fails())
                    c.switches.options |= bit;
            }
        }
    }
    std::string r = "first difference: " + firstMismatch + "\n" + note;
    if (auto m = Check(c, kind))
        r += "reduced: " + *m + "\n";
    r += "  text               " + Escape(c.text) + "\n";
    r += "  ReadingTable       " + Escape(c.dict.reading) + "\n";
    r += "  PhraseTable        " + Escape(c.dict.phrase) + "\n";
    for (const auto& [key, value] : c.dict.extraPhraseEntries)
        r += "  PhraseMap[" + Escape(key) + "] = " + Escape(value) + "\n";
    r += "  OrvenaReadingTable " + Escape(c.dict.orvenaReading) + "\n";
    r += "  OrvenaPhraseTable  " + Escape(c.dict.orvenaPhrase) + "\n";
    r += "  WubiTable          " + Escape(c.dict.wubi) + "\n";
    r += "  SandhiWords        " + Escape(c.dict.sandhi) + "\n";
    r += "  zhuyin lines       " + Escape(c.dict.zhuyin) + "\n";
    r += "  ModalParticles     " + Escape(c.dict.particles) + "\n";
    r += "  options " + Hex(c.switches.options) + " WubiOutput " + std::to_string(c.switches.wubi) +
         " ThirdTone " + std::to_string(c.switches.thirdTone) + " YiQiBaBu " +
         std::to_string(c.switches.yiQiBaBu) + "\n";
    return r;
}

// ---------------------------------------------------------------------------------------------
// The runs

constexpr uint32_t DictionaryCount = 1000;
constexpr uint32_t EditedDictionaryCount = 300;
constexpr int TextsPerDictionary = 2;
constexpr int OptionWordsPerText = 4;
constexpr int MaxReports = 3;

// An edit between two lookups, as the add-phrase dialog and a reload make: the stores change
// after the indexes were built.
void Edit(Random& r, const Generated& g, Dictionary& d) {
    std::vector<std::string> phrases;
    switch (r.Below(5)) {
    case 0:
        d.reading.insert(0, g.alphabet.Char(r) + Reading(r, StandardSyllables) + "\n");
        break;
    case 1:
        d.phrase += (d.phrase.empty() ? "" : "\n") +
                    PhraseRecords(r, g.alphabet, StandardSyllables, phrases);
        break;
    case 2:
        d.orvenaPhrase.insert(0, PhraseRecords(r, g.alphabet, OrvenaSyllables, phrases));
        d.orvenaReading += ReadingLines(r, g.alphabet, OrvenaSyllables);
        break;
    case 3:
        d.wubi = WubiLines(r, g.alphabet);
        d.sandhi = SandhiWordList(r, g.alphabet);
        d.particles = ModalParticleList(r, g.alphabet);
        break;
    default:
        d = Dictionary{};
        break;
    }
}

class IndexEquivalence : public ::testing::Test {
  protected:
    // Runs the check on every generated case (`variants` switch settings per text) and reports
    // the first few differences, reduced.
    void RunAll(Kind kind, int variants, bool withEdits, uint32_t dictionaries = DictionaryCount) {
        EnginePair engines; // kept across cases: every refill must make the indexes stale
        int reports = 0;
        for (uint32_t seed = 1; seed <= dictionaries && reports < MaxReports; ++seed) {
            Random r(seed * 2654435761u ^ static_cast<uint32_t>(kind));
            Generated g = MakeDictionary(r);
            Case c{g.dict, {}, {}};
            engines.Fill(c.dict.Stores());
            for (int t = 0; t < TextsPerDictionary; ++t) {
                c.text = MakeText(r, g);
                for (int v = 0; v < variants && reports < MaxReports; ++v) {
                    c.switches = RandomSwitches(r);
                    if (withEdits) {
                        // Build the indexes, then change the stores under them.
                        Check(engines, c, kind, nullptr);
                        Edit(r, g, c.dict);
                        engines.Fill(c.dict.Stores());
                    }
                    if (Mismatch m = Check(engines, c, kind, &coverage_)) {
                        ++reports;
                        ADD_FAILURE() << "seed " << seed << "\n" << Report(c, kind, *m);
                    }
                }
            }
        }
    }
    // How often the generated cases reached each path (in the XML output of the test run).
    void TearDown() override {
        RecordProperty("phraseHits", std::to_string(coverage_.phraseHits));
        RecordProperty("orvenaHits", std::to_string(coverage_.orvenaHits));
        RecordProperty("nextReadings", std::to_string(coverage_.nextReadings));
        RecordProperty("offBoundaryProbes", std::to_string(coverage_.offBoundaryProbes));
        RecordProperty("wubiFound", std::to_string(coverage_.wubiFound));
        RecordProperty("sandhiListed", std::to_string(coverage_.sandhiListed));
        RecordProperty("polyphonePasses", std::to_string(coverage_.polyphonePasses));
        RecordProperty("tonesFound", std::to_string(coverage_.tonesFound));
    }
    Coverage coverage_;
};

TEST_F(IndexEquivalence, ConvertTextGivesTheSameResultAndPolyphones) {
    RunAll(Kind::Convert, OptionWordsPerText, false);
    // The generator must keep reaching characters with phrase lines.
    EXPECT_GT(coverage_.polyphonePasses, 0);
}

TEST_F(IndexEquivalence, MatchPhraseAgreesAtEveryPosition) {
    RunAll(Kind::Match, 1, false);
    EXPECT_GT(coverage_.phraseHits, 0);
    EXPECT_GT(coverage_.orvenaHits, 0);
    EXPECT_GT(coverage_.nextReadings, 0);
}

TEST_F(IndexEquivalence, DefaultReadingAndWubiFieldAgreeForEverySlice) {
    RunAll(Kind::Lookup, 1, false);
    // Slices found by a plain byte search but not at a character boundary.
    EXPECT_GT(coverage_.offBoundaryProbes, 0);
    EXPECT_GT(coverage_.wubiFound, 0);
    EXPECT_GT(coverage_.tonesFound, 0);
}

TEST_F(IndexEquivalence, ThirdToneWordListAgrees) {
    RunAll(Kind::Sandhi, 1, false);
    EXPECT_GT(coverage_.sandhiListed, 0);
}

TEST_F(IndexEquivalence, IndexesFollowEditsOfTheStores) {
    RunAll(Kind::All, 1, true, EditedDictionaryCount);
    EXPECT_GT(coverage_.phraseHits, 0);
}

// The hits of the phrase index itself against the literal window search, field by field, on the
// candidate texts of both phrase tables: the offset and length of the hit, the window it was
// found for, the start of its line (or that it has none) and the line's reading. Every window
// shape a hit can have must be reached, with and without a line feed before the hit.
struct HitShape {
    size_t length, back;
    bool line;
    auto operator<=>(const HitShape&) const = default;
};

std::optional<std::string> CheckIndexHits(const PhraseIndex& index,
                                          const std::map<uint16_t, std::string>& bodies,
                                          const std::string& text, std::set<HitShape>& shapes) {
    for (size_t pos = 0; pos + 2 <= text.size(); ++pos) {
        if (static_cast<unsigned char>(text[pos]) < 0x80)
            continue;
        const uint16_t code = CharCode(std::string_view(text).substr(pos, 2));
        const auto body = bodies.find(code);
        if (body == bodies.end() || body->second.empty()) {
            if (index.Has(code))
                return "character at " + std::to_string(pos) + " indexed without phrase lines";
            continue;
        }
        const CandidateText c{body->second};
        size_t start = 0;
        const WindowHit expected = SearchWindows(text, pos, [&](std::string_view w) {
            start = static_cast<size_t>(w.data() - text.data());
            return FindCountingHitLiteral(c, w);
        });
        const WindowHit hit = index.FindAround(code, text, pos);
        const std::string at = " at " + std::to_string(pos) + " of " + Escape(text);
        if (hit.offset != expected.offset || hit.length != expected.length)
            return "hit " + std::to_string(hit.offset) + "+" + std::to_string(hit.length) +
                   ", literal " + std::to_string(expected.offset) + "+" +
                   std::to_string(expected.length) + at;
        if (expected.offset == PhraseIndex::NotFound)
            continue;
        const size_t lf = expected.offset == 0 ? std::string::npos
                                               : body->second.rfind('\n', expected.offset - 1);
        const uint32_t lineStart =
            lf == std::string::npos ? WindowHit::NoLine : static_cast<uint32_t>(lf + 1);
        if (hit.lineStart != lineStart ||
            (hit.line == WindowHit::NoLine) != (lf == std::string::npos))
            return "line start " + std::to_string(hit.lineStart) + ", literal " +
                   std::to_string(lineStart) + at;
        std::string reading, next;
        const bool literalOk = ReadingOfHit(c, expected, false, reading, next);
        std::string_view indexed;
        const bool ok = index.LineReading(code, hit, indexed);
        if (ok != literalOk || (ok && indexed != reading))
            return "line reading " + (ok ? Escape(std::string(indexed)) : std::string("none")) +
                   ", literal " + (literalOk ? Escape(reading) : std::string("none")) + at;
        const uint32_t number = index.ReadingNumber(hit);
        const std::string trimmed(Trimmed(reading));
        if ((number == PhraseIndex::NoReading) == literalOk ||
            (literalOk && index.NumberedReading(number) != trimmed))
            return "numbered reading of the hit" + at;
        shapes.insert({expected.length, pos - start, lf != std::string::npos});
    }
    return std::nullopt;
}

TEST(PhraseIndexHits, AgreeWithTheLiteralSearchInEveryField) {
    std::set<HitShape> shapes;
    int reports = 0;
    for (uint32_t seed = 1; seed <= 400 && reports < MaxReports; ++seed) {
        Random r(seed * 40503u);
        Generated g = MakeDictionary(r);
        const DictionaryStores stores = g.dict.Stores();
        std::vector<std::string> texts;
        for (int t = 0; t < TextsPerDictionary; ++t)
            texts.push_back(MakeText(r, g));
        // The standard table's candidate texts, as the engine indexes them.
        std::map<uint16_t, std::string> standard;
        std::vector<std::pair<uint16_t, std::string_view>> views;
        for (const auto& [key, value] : stores.PhraseMap)
            if (key.size() == 2 && !value.empty()) {
                standard[CharCode(key)] = value;
                views.emplace_back(CharCode(key), value);
            }
        PhraseIndex standardIndex;
        standardIndex.Build(views);
        // The Orvena candidate texts of the characters of the texts: these start with the
        // record's "." and character, before any line feed.
        std::map<uint16_t, std::string> orvena;
        for (const std::string& text : texts)
            for (size_t pos = 0; pos + 2 <= text.size(); ++pos)
                if (static_cast<unsigned char>(text[pos]) >= 0x80) {
                    const std::string_view ch = std::string_view(text).substr(pos, 2);
                    std::string body = OrvenaCandidateBody(stores.OrvenaPhraseTable, ch);
                    if (!body.empty())
                        orvena[CharCode(ch)] = std::move(body);
                }
        PhraseIndex orvenaIndex;
        orvenaIndex.BuildOwned({orvena.begin(), orvena.end()});
        for (const std::string& text : texts) {
            for (auto [index, bodies] :
                 {std::pair{&standardIndex, &standard}, std::pair{&orvenaIndex, &orvena}}) {
                if (auto m = CheckIndexHits(*index, *bodies, text, shapes)) {
                    ++reports;
                    ADD_FAILURE() << "seed " << seed << ": " << *m;
                }
            }
        }
    }
    for (size_t length = 4; length <= 8; length += 2)
        for (size_t back = 0; back + 2 <= length; back += 2)
            for (bool line : {false, true})
                EXPECT_TRUE(shapes.count({length, back, line}))
                    << "no hit of a window of " << length << " bytes starting " << back
                    << " bytes before the character, " << (line ? "after" : "before")
                    << " the first line feed";
}

// Readings and codes longer than any small buffer: the lines are found and copied whole on
// both paths.
TEST(IndexEquivalenceLongLines, ReadingAndWubiCodeOfMoreThan64KiB) {
    const std::string x = Char2(0xD6D0); // 中
    const std::string reading(70000, 'a');
    const std::string code(70000, 'k');
    EnginePair p;
    DictionaryStores stores;
    stores.ReadingTable = x + reading + "1\n";
    stores.WubiTable = x + " " + code + ",x\r\n";
    p.Fill(stores);
    for (int wubi : {0, 1}) {
        Switches s;
        s.wubi = wubi;
        p.Set(s);
        PassOutput a = RunPass(p.indexed, x, p.request);
        PassOutput b = RunPass(p.literal, x, p.request);
        const std::string& expected = wubi ? code : reading;
        EXPECT_EQ(a.result.size(), expected.size()) << "indexed, WubiOutput " << wubi;
        EXPECT_EQ(b.result.size(), expected.size()) << "literal, WubiOutput " << wubi;
        EXPECT_TRUE(a.result == expected && b.result == expected) << "WubiOutput " << wubi;
    }
}

} // namespace
