// Speed of word segmentation: loading and sorting the four word lists, and segmenting a 1 MB
// text with them (with the word index, and with the binary search it is checked against).
//
// The lists are the shipped ones (dat/分词2.txt to 分词5.txt of the source tree) when all four
// are there, or those of the folder named by LUMEQA_WORDLISTS; otherwise synthetic lists of
// the same sizes (about 114000, 131000, 85000 and 3600 words) in random order.

#include "Engine.h"
#include "Gb18030.h"
#include "ScratchFolder.h"
#include "SystemDataFiles.h"
#include "WordLists.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using namespace lumeqa;

namespace {

constexpr size_t TextBytes = 1 << 20;

// Words per list of the synthetic data, from 2 to 5 characters.
constexpr size_t SyntheticCounts[] = {114134, 131321, 84894, 3563};

bool HasAllLists(const std::string& folder) {
    for (int n = WordLists::Shortest; n <= WordLists::Longest; ++n)
        if (!std::filesystem::exists(folder + "/" + WordLists::FileName(n)))
            return false;
    return !folder.empty();
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Random level-1 hanzi of GB2312 (rows B0 to D7), the usual characters of a text.
std::string RandomHanzi(std::mt19937& rng) {
    std::string c(2, '\0');
    c[0] = static_cast<char>(0xB0 + rng() % 40);
    c[1] = static_cast<char>(0xA1 + rng() % 94);
    return c;
}

void WriteSyntheticLists(const std::string& folder) {
    std::mt19937 rng(20240611);
    for (int n = WordLists::Shortest; n <= WordLists::Longest; ++n) {
        std::string file;
        for (size_t k = 0; k < SyntheticCounts[n - WordLists::Shortest]; ++k) {
            for (int c = 0; c < n; ++c)
                file += RandomHanzi(rng);
            file += "\r\n";
        }
        std::ofstream(folder + "/" + WordLists::FileName(n), std::ios::binary) << file;
    }
}

struct Data {
    std::string folder;
    std::string kind;                            // where the lists come from
    std::vector<std::vector<std::string>> words; // by length, 2 to 5
    std::string text;
    size_t characters = 0;
};

// A text of listed words (shorter ones more often) and single characters, in clauses with
// full-width punctuation, some ASCII and line breaks.
std::string MakeText(const Data& d, std::mt19937& rng) {
    const std::string comma = "\xA3\xAC", stop = "\xA1\xA3"; // ， 。
    std::string text;
    text.reserve(TextBytes + 64);
    size_t words = 0;
    while (text.size() < TextBytes) {
        const unsigned r = static_cast<unsigned>(rng() % 100);
        const int n = r < 55 ? 2 : r < 80 ? 3 : r < 90 ? 4 : r < 91 ? 5 : 1;
        const auto& list = n >= 2 ? d.words[static_cast<size_t>(n - 2)] : d.words[0];
        if (n == 1 || list.empty())
            text += RandomHanzi(rng);
        else
            text += list[rng() % list.size()];
        ++words;
        if (words % 7 == 0)
            text += comma;
        if (words % 29 == 0)
            text += stop;
        if (words % 97 == 0)
            text += " 2024 abc ";
        if (words % 61 == 0)
            text += "\r\n";
    }
    return text;
}

const Data& GetData() {
    static bench::ScratchFolder scratch("lumeqa-segment-bench");
    static Data d = [] {
        Data data;
        const char* env = std::getenv("LUMEQA_WORDLISTS");
        const std::string shipped = std::string(LUMEQA_SOURCE_DIR) + "/dat";
        if (env && HasAllLists(env)) {
            data.folder = env;
            data.kind = "lists of LUMEQA_WORDLISTS";
        } else if (HasAllLists(shipped)) {
            data.folder = shipped;
            data.kind = "shipped lists";
        } else {
            data.folder = scratch.path();
            WriteSyntheticLists(data.folder);
            data.kind = "synthetic lists";
        }
        for (int n = WordLists::Shortest; n <= WordLists::Longest; ++n) {
            const std::string file = ReadFile(data.folder + "/" + WordLists::FileName(n));
            const size_t record = 2 * static_cast<size_t>(n) + 2;
            std::vector<std::string> words;
            for (size_t at = 0; at + record <= file.size(); at += record)
                words.push_back(file.substr(at, record - 2));
            data.words.push_back(std::move(words));
        }
        std::mt19937 rng(7);
        data.text = MakeText(data, rng);
        for (size_t i = 0; i < data.text.size(); i += gb::CharLength(data.text, i))
            ++data.characters;
        return data;
    }();
    return d;
}

void BM_LoadWordLists(benchmark::State& state) {
    const Data& d = GetData();
    size_t words = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        engine->SetDataFiles(&platform::SystemDataFiles::Instance());
        engine->LoadDictionariesFrom(d.folder, {});
        state.ResumeTiming();
        if (!engine->LoadWordLists())
            state.SkipWithError("the word lists cannot be read");
        words = 0;
        for (int n = WordLists::Shortest; n <= WordLists::Longest; ++n)
            words += engine->WordLists().List(n).Count();
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["words"] = static_cast<double>(words);
    state.SetLabel(d.kind);
}
BENCHMARK(BM_LoadWordLists)->Unit(benchmark::kMillisecond);

void Segment(benchmark::State& state, bool literal) {
    const Data& d = GetData();
    Engine engine;
    engine.SetDataFiles(&platform::SystemDataFiles::Instance());
    engine.LoadDictionariesFrom(d.folder, {});
    engine.SetLiteralSearches(literal);
    std::string out;
    if (!engine.SegmentText(d.text, out))
        state.SkipWithError("the word lists cannot be read");
    for (auto _ : state) {
        engine.SegmentText(d.text, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * d.characters));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * d.text.size()));
    state.SetLabel(d.kind + ", " + std::to_string(d.characters) + " characters");
}

void BM_SegmentText(benchmark::State& state) {
    Segment(state, false);
}
BENCHMARK(BM_SegmentText)->Unit(benchmark::kMillisecond);

void BM_SegmentTextBinarySearch(benchmark::State& state) {
    Segment(state, true);
}
BENCHMARK(BM_SegmentTextBinarySearch)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
