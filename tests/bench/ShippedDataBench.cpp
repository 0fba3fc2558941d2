// Speed and memory of the conversion with the shipped data: loading all of dat/ of the source
// tree (with and without building the lookup indexes), the resident memory that takes, and
// converting about 1 MB of text made of the words of the shipped word lists, with the options
// users convert with most.
//
// LUMEQA_BENCH_DATA names another data folder (a copy of dat/, so that the numbers do not move
// while dat/ is being regenerated). LUMEQA_BENCH_TEXT names a GBK text file to convert as well
// (BM_ConvertTextFile); without it that benchmark is skipped.

#include "Footprint.h"

#include "Engine.h"
#include "SystemDataFiles.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using namespace lumeqa;

namespace {

std::string FromEnvironment(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : fallback;
}

const std::string DataFolder =
    FromEnvironment("LUMEQA_BENCH_DATA", std::string(LUMEQA_SOURCE_DIR) + "/dat");

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Words of two to four characters from the word lists, joined into clauses with full-width
// punctuation and line breaks; deterministic.
const std::string& Text() {
    static const std::string text = [] {
        std::vector<std::string> words;
        for (int n = 2; n <= 4; ++n) {
            // The file names are UTF-8: 分词2.txt to 分词4.txt.
            const std::string list =
                ReadFile(DataFolder + "/\xE5\x88\x86\xE8\xAF\x8D" + std::to_string(n) + ".txt");
            const size_t record = 2 * static_cast<size_t>(n) + 2;
            for (size_t p = 0; p + record <= list.size(); p += record)
                words.push_back(list.substr(p, 2 * static_cast<size_t>(n)));
        }
        std::string out;
        if (words.empty())
            return out;
        std::mt19937 rng(7);
        while (out.size() < (1u << 20)) {
            out += words[rng() % words.size()];
            unsigned r = rng() % 16;
            if (r == 0)
                out += "\xA3\xAC"; // ，
            else if (r == 1)
                out += "\xA1\xA3\r\n"; // 。
        }
        return out;
    }();
    return text;
}

size_t CountCharacters(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n)
        i += static_cast<unsigned char>(s[i]) >= 0x80 ? 2 : 1;
    return n;
}

// Resident memory before and after loading dat/ and building the indexes, against the bytes
// of the loaded tables. Runs first, on a fresh heap.
void BM_ShippedResidentMemory(benchmark::State& state) {
    bench::MeasureLoadFootprint(state, [](Engine& engine) {
        engine.SetDataFiles(&platform::SystemDataFiles::Instance());
        engine.LoadDictionariesFrom(DataFolder, {});
        // 中: the first conversion builds the indexes.
        benchmark::DoNotOptimize(engine.Convert({}, "\xD6\xD0").Text.data());
    });
}
BENCHMARK(BM_ShippedResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LoadShippedData(benchmark::State& state) {
    const bool index = state.range(0) != 0;
    for (auto _ : state) {
        Engine engine;
        engine.SetDataFiles(&platform::SystemDataFiles::Instance());
        engine.LoadDictionariesFrom(DataFolder, {});
        if (index)
            benchmark::DoNotOptimize(engine.Convert({}, "\xD6\xD0").Text.data()); // 中
        benchmark::DoNotOptimize(engine.Stores().ReadingTable.data());
    }
}
BENCHMARK(BM_LoadShippedData)->ArgName("index")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Converts `text` with the shipped data and the options of the benchmark's argument, counting
// characters a second.
void MeasureConversion(benchmark::State& state, const std::string& text) {
    ConversionRequest request;
    request.Options = static_cast<uint32_t>(state.range(0));
    Engine engine;
    engine.SetDataFiles(&platform::SystemDataFiles::Instance());
    engine.LoadDictionariesFrom(DataFolder, {});
    for (auto _ : state) {
        const ConversionResult result = engine.Convert(request, text);
        benchmark::DoNotOptimize(result.Text.data());
    }
    const double characters = static_cast<double>(CountCharacters(text));
    state.counters["chars"] =
        benchmark::Counter(characters, benchmark::Counter::kIsIterationInvariantRate);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_ConvertShippedData(benchmark::State& state) {
    const std::string& text = Text();
    if (text.empty()) {
        state.SkipWithError("no word lists in dat/");
        return;
    }
    MeasureConversion(state, text);
}
BENCHMARK(BM_ConvertShippedData)
    ->ArgName("options")
    ->Arg(OptToneMarks | OptAddSpaces)
    ->Arg(0x1E2)
    ->Arg(OptToneMarks | OptAddSpaces | LayoutPinyinAbove)
    ->Unit(benchmark::kMillisecond);

// A text from a file (LUMEQA_BENCH_TEXT), converted as a whole.
void BM_ConvertTextFile(benchmark::State& state) {
    const std::string path = FromEnvironment("LUMEQA_BENCH_TEXT", "");
    if (path.empty()) {
        state.SkipWithError("LUMEQA_BENCH_TEXT is not set");
        return;
    }
    const std::string text = ReadFile(path);
    if (text.empty()) {
        state.SkipWithError("the text file is empty or cannot be read");
        return;
    }
    MeasureConversion(state, text);
}
BENCHMARK(BM_ConvertTextFile)
    ->ArgName("options")
    ->Arg(OptToneMarks | OptAddSpaces)
    ->Arg(0x1E2)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
