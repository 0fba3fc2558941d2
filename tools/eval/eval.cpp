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
#include "Engine.h"
#include "Gb18030.h"
#include "Options.h"
#include "TextCodec.h"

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

// Walks the input and the converted output together and returns the reading of the
// character at byte offset `target` of the input. In the layout used every double-byte
// character is written as itself, then Open, reading, Close when it has a reading; every other
// byte is copied.
bool ReadingAt(const std::string& input, const std::string& output, size_t target,
               std::string& reading) {
    size_t i = 0, o = 0;
    while (i < input.size() && o < output.size()) {
        unsigned char c = static_cast<unsigned char>(input[i]);
        size_t length = 1;
        if (c >= 0x80 && i + 1 < input.size()) {
            length = 2;
            if (i + 3 < input.size() && input[i + 1] >= '0' && input[i + 1] <= '9')
                length = 4;
        }
        if (output.compare(o, length, input, i, length) != 0)
            return false; // the output does not follow the input: give up on this sentence
        o += length;
        std::string here;
        if (length > 1 && output.compare(o, Open.size(), Open) == 0) {
            size_t close = output.find(Close, o + Open.size());
            if (close == std::string::npos)
                return false;
            here = output.substr(o + Open.size(), close - o - Open.size());
            o = close + Close.size();
        }
        if (i == target) {
            reading = here;
            return true;
        }
        i += length;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    std::string data = std::string(LUMEQA_SOURCE_DIR) + "/dat";
    lumeqa::LoadSettings settings;
    bool literal = false, errors = false, segment = false;
    std::vector<const char*> files;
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
        else if (argv[i][0] == '-') {
            std::fprintf(stderr, "lumeqa-eval: unknown option %s\n", argv[i]);
            return 2;
        } else
            files.push_back(argv[i]);
    }
    if (files.size() != 2) {
        std::fprintf(stderr, "usage: lumeqa-eval [--data DIR] [--third-tone] [--no-yiqibabu] "
                             "[--literal] [--errors] [--segment] SENTENCES GOLD\n");
        return 2;
    }
    std::vector<std::string> sentences, gold;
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
    auto start = std::chrono::steady_clock::now();
    engine.LoadDictionariesFrom(data, settings);
    engine.SetLiteralSearches(literal);
    std::string probe = Utf8ToGb18030("中"), probeOut;
    engine.ConvertText(probe, lumeqa::OptToneDigits, probeOut); // builds the lookup indexes
    auto loaded = std::chrono::steady_clock::now();
    if (engine.Stores().ReadingTable.empty()) {
        std::fprintf(stderr, "lumeqa-eval: no reading table in %s\n", data.c_str());
        return 1;
    }
    engine.MarkLeft = Open;
    engine.MarkRight = Close;
    const uint32_t options = lumeqa::OptToneDigits | lumeqa::LayoutHanziLeft;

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
        std::string input = text, output;
        engine.ConvertText(input, options, output);
        std::string reading;
        ++total;
        if (!ReadingAt(input, output, target, reading)) {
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
