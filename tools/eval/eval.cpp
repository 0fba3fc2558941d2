// lumeqa-eval: the share of marked characters the engine reads right.
//
//   lumeqa-eval [options] SENTENCES GOLD
//
// SENTENCES holds one UTF-8 sentence a line in which one character stands between two
// U+2581 marks; GOLD holds on the same line that character's reading with a tone digit
// (1 to 5, "u:" for ü). Each sentence is converted whole by the standard pass with tone digits
// and the character-and-reading layout, and the marked character's reading is read off the
// output.
//
// Options:
//   --data DIR       data folder (default: the dat folder of the source tree)
//   --third-tone     third-tone sandhi on (shipped setting: off)
//   --no-yiqibabu    the rule for 一七八不 off (shipped setting: on)
//   --literal        answer the lookups by scanning the stores instead of the indexes
//   --errors         print every wrong case: line, character, gold, reading, sentence
//   --segment        segment each sentence first (needs the engine's word segmentation)
//
//   lumeqa-eval [options] --every SET
//
// SET holds one sentence a line, then a tab, the citation reading of every Han character of
// the sentence (space-separated, as in GOLD), a tab and the spoken readings (the same with the
// tone changes of 一, 不 and the third tone). Every Han character is scored: "exact" against
// the reading the options ask for (the spoken one where the rule in use changes it: 一 and 不
// with the rule for 一七八不, the rest with --third-tone; else the citation one), "modulo sandhi"
// against either. A malformed line is an error (exit status 1).
#include "Engine.h"
#include "Gb18030.h"
#include "Options.h"
#include "SystemDataFiles.h"
#include "TextCodec.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using lumeqa::Engine;
using lumeqa::platform::Gb18030ToUtf8;
using lumeqa::platform::Utf8ToGb18030;

namespace {

const std::string Mark = "\xE2\x96\x81"; // U+2581
// Separators of the reading in the output; the readings themselves are ASCII letters and
// digits, so these bytes cannot occur inside one.
const std::string Open = "\x01";
const std::string Close = "\x02";

bool ReadLines(const char* path, std::vector<std::string>& lines) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return true;
}

std::string NormalizeGold(std::string gold) {
    std::string out;
    for (size_t i = 0; i < gold.size(); ++i) {
        if (gold.compare(i, 2, "u:") == 0) {
            out.push_back('v');
            ++i;
        } else if (gold[i] >= 'A' && gold[i] <= 'Z') {
            out.push_back(static_cast<char>(gold[i] - 'A' + 'a'));
        } else if (gold[i] != ' ' && gold[i] != '\t') {
            out.push_back(gold[i]);
        }
    }
    return out;
}

// Word segmentation of the text before the pass, as the program does it. Segmentation only
// inserts ASCII spaces, so the byte at `target` is followed into the segmented text. False
// when the word lists cannot be read.
bool Segment(Engine& engine, std::string& text, size_t& target) {
    std::string out;
    if (!engine.SegmentText(text, out))
        return false;
    size_t i = 0, o = 0;
    while (i < target && o < out.size()) {
        if (out[o] == text[i]) {
            ++i;
            ++o;
        } else {
            ++o; // an inserted space
        }
    }
    while (o < out.size() && out[o] == ' ' && text[target] != ' ')
        ++o;
    target = o;
    text.swap(out);
    return true;
}

// The syllables of a reading group with tone digits ("ni3hao3": ni3, hao3); false when a
// syllable has no digit.
bool SplitSyllables(const std::string& group, std::vector<std::string>& out) {
    out.clear();
    std::string syllable;
    for (char c : group) {
        syllable.push_back(c);
        if (c >= '0' && c <= '9') {
            out.push_back(syllable);
            syllable.clear();
        }
    }
    return syllable.empty();
}

// Walks the input and the converted output together and gives every character of the input
// its reading (by the byte offset where it starts; empty: none). In the layout used every
// double-byte character is written as itself and, when it has a reading, followed by Open,
// reading, Close; in segmented text a word's characters come first and then the readings of
// all of them in one group (a character without a reading ends the word before it and stands
// alone, so a group's syllables belong to the last characters before it). `skipSpaces`: the
// output may hold spaces the input lacks (the segmentation inserted them). False when the
// output does not follow the input.
bool ReadingsByOffset(const std::string& input, const std::string& output, bool skipSpaces,
                      std::vector<std::pair<size_t, std::string>>& readings) {
    readings.clear();
    std::vector<size_t> run; // characters since the last reading group
    std::vector<std::string> syllables;
    size_t i = 0, o = 0;
    while (i < input.size()) {
        if (skipSpaces && input[i] != ' ')
            while (o < output.size() && output[o] == ' ')
                ++o;
        const size_t length = lumeqa::gb::CharLength(input, i);
        if (output.compare(o, length, input, i, length) != 0)
            return false;
        o += length;
        if (length == 1) {
            run.clear();
        } else {
            readings.emplace_back(i, std::string());
            run.push_back(readings.size() - 1);
        }
        if (length > 1 && output.compare(o, Open.size(), Open) == 0) {
            size_t close = output.find(Close, o + Open.size());
            if (close == std::string::npos)
                return false;
            std::string group = output.substr(o + Open.size(), close - o - Open.size());
            o = close + Close.size();
            if (run.size() == 1) {
                readings[run[0]].second = group;
            } else {
                if (!SplitSyllables(group, syllables) || syllables.size() > run.size())
                    return false;
                const size_t first = run.size() - syllables.size();
                for (size_t k = 0; k < syllables.size(); ++k)
                    readings[run[first + k]].second = syllables[k];
            }
            run.clear();
        }
        i += length;
    }
    return true;
}

// The reading of the character at byte offset `target` of the input.
bool ReadingAt(const std::string& input, const std::string& output, size_t target,
               std::string& reading) {
    std::vector<std::pair<size_t, std::string>> readings;
    if (!ReadingsByOffset(input, output, false, readings))
        return false;
    for (const auto& [offset, here] : readings) {
        if (offset == target) {
            reading = here;
            return true;
        }
    }
    return false;
}

// The UTF-8 characters of a sentence: (code point, its GB18030 bytes).
std::vector<std::pair<uint32_t, std::string>> Characters(const std::string& utf8) {
    std::vector<std::pair<uint32_t, std::string>> out;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        n = std::min(n, utf8.size() - i);
        uint32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
        for (size_t k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.emplace_back(cp, Utf8ToGb18030(utf8.substr(i, n)));
        i += n;
    }
    return out;
}

bool IsHan(uint32_t cp) {
    return (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || cp == 0x3007;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        size_t j = text.find(' ', i);
        if (j == std::string::npos)
            j = text.size();
        if (j > i)
            out.push_back(text.substr(i, j - i));
        i = j + 1;
    }
    return out;
}

bool IsSyllable(const std::string& r) {
    if (r.size() < 2 || r.back() < '1' || r.back() > '5')
        return false;
    for (size_t i = 0; i + 1 < r.size(); ++i)
        if (r[i] < 'a' || r[i] > 'z')
            return false;
    return true;
}

// The readings the output gives each character of `chars` (empty: none), or false when the
// output does not follow the input.
bool ReadingsOf(const std::vector<std::pair<uint32_t, std::string>>& chars,
                const std::string& output, std::vector<std::string>& readings) {
    std::string input;
    std::vector<size_t> starts;
    for (const auto& c : chars) {
        starts.push_back(input.size());
        input += c.second;
    }
    std::vector<std::pair<size_t, std::string>> found;
    if (!ReadingsByOffset(input, output, true, found))
        return false;
    readings.assign(chars.size(), std::string());
    size_t f = 0;
    for (size_t k = 0; k < chars.size(); ++k) {
        while (f < found.size() && found[f].first < starts[k])
            ++f;
        if (f < found.size() && found[f].first == starts[k]) {
            readings[k] = found[f].second;
            lumeqa::gb::ToLowerAscii(readings[k]);
        }
    }
    return true;
}

// The request every sentence is converted with: tone digits beside each character between the
// evaluation's own separators, the sandhi switches of the settings.
lumeqa::ConversionRequest EvalRequest(const lumeqa::LoadSettings& settings, bool segment) {
    lumeqa::ConversionRequest request;
    request.Options = lumeqa::OptToneDigits | lumeqa::LayoutHanziLeft;
    if (segment) {
        // converted as the program converts segmented text; the evaluation segments the text
        // itself, to follow the marked character into it
        request.Options |= lumeqa::OptSegment;
        request.SegmentFirst = false;
    }
    request.ThirdTone = settings.ThirdToneSandhi;
    request.YiQiBaBu = settings.YiQiBaBu;
    request.MarkLeft = Open;
    request.MarkRight = Close;
    return request;
}

// Scores every Han character of the set; returns the exit status.
int ScoreEvery(Engine& engine, const char* path, const lumeqa::LoadSettings& settings, bool segment,
               bool errors) {
    std::vector<std::string> lines;
    if (!ReadLines(path, lines)) {
        std::fprintf(stderr, "lumeqa-eval: cannot read %s\n", path);
        return 1;
    }
    const lumeqa::ConversionRequest request = EvalRequest(settings, segment);
    const std::string yi = "\xE4\xB8\x80", bu = "\xE4\xB8\x8D"; // 一 不
    size_t exact = 0, modulo = 0, total = 0, unreadable = 0;
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        size_t t1 = line.find('\t');
        size_t t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
        if (t2 == std::string::npos || line.find('\t', t2 + 1) != std::string::npos) {
            std::fprintf(stderr, "lumeqa-eval: %s:%zu: not a sentence and two reading lists\n",
                         path, n + 1);
            return 1;
        }
        std::string sentence = line.substr(0, t1);
        std::vector<std::string> citation = Words(line.substr(t1 + 1, t2 - t1 - 1));
        std::vector<std::string> spoken = Words(line.substr(t2 + 1));
        auto chars = Characters(sentence);
        size_t hans = 0;
        for (const auto& c : chars)
            hans += IsHan(c.first) ? 1 : 0;
        if (citation.size() != hans || spoken.size() != hans) {
            std::fprintf(stderr,
                         "lumeqa-eval: %s:%zu: %zu Han characters but %zu citation and %zu "
                         "spoken readings\n",
                         path, n + 1, hans, citation.size(), spoken.size());
            return 1;
        }
        for (size_t k = 0; k < hans; ++k) {
            if (!IsSyllable(NormalizeGold(citation[k])) || !IsSyllable(NormalizeGold(spoken[k]))) {
                std::fprintf(stderr, "lumeqa-eval: %s:%zu: reading %zu is no syllable\n", path,
                             n + 1, k + 1);
                return 1;
            }
        }
        std::string text;
        for (const auto& c : chars)
            text += c.second;
        size_t unused = 0;
        if (segment && !Segment(engine, text, unused)) {
            std::fprintf(stderr, "lumeqa-eval: the word lists cannot be read\n");
            return 1;
        }
        const std::string output = engine.Convert(request, text).Text;
        std::vector<std::string> readings;
        total += hans;
        if (!ReadingsOf(chars, output, readings)) {
            unreadable += hans;
            continue;
        }
        size_t k = 0;
        for (size_t i = 0; i < chars.size(); ++i) {
            if (!IsHan(chars[i].first))
                continue;
            std::string cit = NormalizeGold(citation[k]), spo = NormalizeGold(spoken[k]);
            std::string ch = Gb18030ToUtf8(chars[i].second);
            bool rule = ch == yi || ch == bu ? settings.YiQiBaBu : settings.ThirdToneSandhi;
            const std::string& want = rule ? spo : cit;
            const std::string& got = readings[i];
            if (got == want)
                ++exact;
            if (got == cit || got == spo)
                ++modulo;
            else if (errors)
                std::printf("%zu\t%s\t%s\t%s\t%s\n", n + 1, ch.c_str(), want.c_str(), got.c_str(),
                            sentence.c_str());
            ++k;
        }
    }
    auto share = [&](size_t r) {
        return total ? 100.0 * static_cast<double>(r) / static_cast<double>(total) : 0.0;
    };
    std::printf("exact %zu of %zu: %.2f%%\n", exact, total, share(exact));
    std::printf("modulo sandhi %zu of %zu: %.2f%%\n", modulo, total, share(modulo));
    if (unreadable)
        std::printf("unreadable: %zu\n", unreadable);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string data = std::string(LUMEQA_SOURCE_DIR) + "/dat";
    lumeqa::LoadSettings settings;
    bool literal = false, errors = false, segment = false;
    std::vector<const char*> files;
    const char* every = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc)
            data = argv[++i];
        else if (std::strcmp(argv[i], "--third-tone") == 0)
            settings.ThirdToneSandhi = true;
        else if (std::strcmp(argv[i], "--no-yiqibabu") == 0)
            settings.YiQiBaBu = false;
        else if (std::strcmp(argv[i], "--literal") == 0)
            literal = true;
        else if (std::strcmp(argv[i], "--errors") == 0)
            errors = true;
        else if (std::strcmp(argv[i], "--segment") == 0)
            segment = true;
        else if (std::strcmp(argv[i], "--every") == 0 && i + 1 < argc)
            every = argv[++i];
        else if (argv[i][0] == '-') {
            std::fprintf(stderr, "lumeqa-eval: unknown option %s\n", argv[i]);
            return 2;
        } else
            files.push_back(argv[i]);
    }
    if (every ? !files.empty() : files.size() != 2) {
        std::fprintf(stderr, "usage: lumeqa-eval [--data DIR] [--third-tone] [--no-yiqibabu] "
                             "[--literal] [--errors] [--segment] SENTENCES GOLD\n"
                             "       lumeqa-eval [options] --every SET\n");
        return 2;
    }
    std::vector<std::string> sentences, gold;
    if (every) {
        Engine engine;
        engine.SetDataFiles(&lumeqa::platform::SystemDataFiles::Instance());
        engine.LoadDictionariesFrom(data, settings);
        engine.SetLiteralSearches(literal);
        if (engine.Stores().ReadingTable.empty()) {
            std::fprintf(stderr, "lumeqa-eval: no reading table in %s\n", data.c_str());
            return 1;
        }
        return ScoreEvery(engine, every, settings, segment, errors);
    }
    if (!ReadLines(files[0], sentences) || !ReadLines(files[1], gold)) {
        std::fprintf(stderr, "lumeqa-eval: cannot read the input files\n");
        return 1;
    }
    if (sentences.size() != gold.size()) {
        std::fprintf(stderr, "lumeqa-eval: %zu sentences but %zu gold readings\n", sentences.size(),
                     gold.size());
        return 1;
    }

    Engine engine;
    engine.SetDataFiles(&lumeqa::platform::SystemDataFiles::Instance());
    auto start = std::chrono::steady_clock::now();
    engine.LoadDictionariesFrom(data, settings);
    engine.SetLiteralSearches(literal);
    engine.Convert(EvalRequest(settings, segment),
                   Utf8ToGb18030("中")); // builds the lookup indexes
    auto loaded = std::chrono::steady_clock::now();
    if (engine.Stores().ReadingTable.empty()) {
        std::fprintf(stderr, "lumeqa-eval: no reading table in %s\n", data.c_str());
        return 1;
    }
    const lumeqa::ConversionRequest request = EvalRequest(settings, segment);

    size_t right = 0, total = 0, unreadable = 0;
    for (size_t n = 0; n < sentences.size(); ++n) {
        const std::string& s = sentences[n];
        size_t a = s.find(Mark);
        size_t b = a == std::string::npos ? a : s.find(Mark, a + Mark.size());
        if (b == std::string::npos) {
            std::fprintf(stderr, "lumeqa-eval: line %zu has no marked character\n", n + 1);
            ++unreadable;
            continue;
        }
        std::string prefix = Utf8ToGb18030(s.substr(0, a));
        std::string marked = Utf8ToGb18030(s.substr(a + Mark.size(), b - a - Mark.size()));
        std::string text = prefix + marked + Utf8ToGb18030(s.substr(b + Mark.size()));
        size_t target = prefix.size();
        if (segment) {
            if (!Segment(engine, text, target)) {
                std::fprintf(stderr, "lumeqa-eval: the word lists cannot be read\n");
                return 1;
            }
        }
        const std::string output = engine.Convert(request, text).Text;
        std::string reading;
        ++total;
        if (!ReadingAt(text, output, target, reading)) {
            ++unreadable;
            continue;
        }
        lumeqa::gb::ToLowerAscii(reading);
        std::string want = NormalizeGold(gold[n]);
        if (reading == want) {
            ++right;
        } else if (errors) {
            std::printf("%zu\t%s\t%s\t%s\t%s\n", n + 1, Gb18030ToUtf8(marked).c_str(), want.c_str(),
                        reading.c_str(), s.c_str());
        }
    }
    auto done = std::chrono::steady_clock::now();
    double loadMs = std::chrono::duration<double, std::milli>(loaded - start).count();
    double runMs = std::chrono::duration<double, std::milli>(done - loaded).count();
    std::printf("right %zu of %zu: %.2f%%\n", right, total,
                total ? 100.0 * static_cast<double>(right) / static_cast<double>(total) : 0.0);
    if (unreadable)
        std::printf("unreadable: %zu\n", unreadable);
    std::printf("load %.1f ms, conversion %.1f ms\n", loadMs, runMs);
    return 0;
}
