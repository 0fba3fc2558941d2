// Speed and memory of the engine on synthetic dictionaries of realistic size: the standard
// pass over a 1 MB text in several layouts, the same with ten times more phrase lines and
// with literal searches, the load of the data files, and the resident memory of the loaded
// stores.

#include "Footprint.h"
#include "SyntheticData.h"

#include "Engine.h"
#include "Gb18030.h"
#include "Options.h"
#include "ScratchFolder.h"
#include "SystemDataFiles.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace lumeqa;
using namespace lumeqa::bench;

namespace {

constexpr size_t TextBytes = 1 << 20;
constexpr size_t SmallTextBytes = 16 << 10;

const std::string& Scratch() {
    static bench::ScratchFolder folder("lumeqa-bench");
    return folder.path();
}

struct Dataset {
    std::string folder; // the data folder with the written files
    size_t fileBytes = 0;
    std::string text;      // about 1 MB
    std::string smallText; // about 16 kB
};

Dataset MakeDataset(const DataSizes& sizes, const std::string& name) {
    Dataset d;
    SyntheticData data(sizes);
    d.folder = Scratch() + "/" + name + "/dat";
    {
        bench::DataFiles files = data.MakeFiles();
        d.fileBytes = SyntheticData::WriteFiles(files, d.folder);
    }
    d.text = data.MakeText(TextBytes);
    d.smallText = data.MakeText(SmallTextBytes);
    return d;
}

// 20 000 reading lines, 200 000 phrase lines.
const Dataset& Standard() {
    static const Dataset d = MakeDataset(DataSizes{}, "standard");
    return d;
}

// The same with 2 000 000 phrase lines.
const Dataset& Tenfold() {
    static const Dataset d = [] {
        DataSizes sizes;
        sizes.phraseLines *= 10;
        return MakeDataset(sizes, "tenfold");
    }();
    return d;
}

// The word list is loaded too; each pass sets the third-tone switch itself (off at a first
// start).
LoadSettings Settings() {
    LoadSettings s;
    s.ThirdToneSandhi = true;
    s.YiQiBaBu = true;
    return s;
}

void BuildIndexes(Engine& engine) {
    std::string_view reading;
    engine.DefaultReading(Engine::Table::Reading, "\xB0\xA1", reading);
}

// A loaded engine with its indexes built, kept for the whole run.
Engine& LoadedEngine(const Dataset& d) {
    static std::unique_ptr<Engine> standard, tenfold;
    std::unique_ptr<Engine>& e = &d == &Standard() ? standard : tenfold;
    if (!e) {
        e = std::make_unique<Engine>();
        e->SetDataFiles(&platform::SystemDataFiles::Instance());
        e->LoadDictionariesFrom(d.folder, Settings());
        BuildIndexes(*e);
    }
    return *e;
}

size_t CharacterCount(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); i += gb::CharLength(text, i))
        ++n;
    return n;
}

constexpr double MiB = 1024.0 * 1024.0;

// Resident memory before and after loading the standard tables (and building the indexes),
// against the bytes of the loaded tables. Runs first, on a fresh heap.
void BM_ResidentMemory(benchmark::State& state) {
    const Dataset& d = Standard();
    bench::MeasureLoadFootprint(state, [&d](Engine& engine) {
        engine.SetDataFiles(&platform::SystemDataFiles::Instance());
        engine.LoadDictionariesFrom(d.folder, Settings());
        BuildIndexes(engine);
    });
}
BENCHMARK(BM_ResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// LoadDictionaries of the written files into a fresh engine; with range(1) also the first
// lookup, which builds the indexes.
void BM_LoadDictionaries(benchmark::State& state) {
    const Dataset& d = state.range(0) ? Tenfold() : Standard();
    const bool index = state.range(1) != 0;
    for (auto _ : state) {
        auto engine = std::make_unique<Engine>();
        engine->SetDataFiles(&platform::SystemDataFiles::Instance());
        engine->LoadDictionariesFrom(d.folder, Settings());
        if (index)
            BuildIndexes(*engine);
        benchmark::DoNotOptimize(engine->Stores().PhraseMap.size());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * d.fileBytes));
    state.counters["file_MiB"] = static_cast<double>(d.fileBytes) / MiB;
}
BENCHMARK(BM_LoadDictionaries)
    ->ArgNames({"tenfold", "index"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

struct PassSetup {
    uint32_t options;
    bool tenfold = false;
    bool literal = false;
    bool small = false;
    bool thirdTone = false;
};

void BM_ConvertText(benchmark::State& state, PassSetup setup) {
    const Dataset& d = setup.tenfold ? Tenfold() : Standard();
    const std::string& input = setup.small ? Standard().smallText : Standard().text;
    Engine& engine = LoadedEngine(d);
    engine.SetLiteralSearches(setup.literal);
    ConversionRequest request;
    request.Options = setup.options;
    request.ThirdTone = setup.thirdTone;
    request.YiQiBaBu = true;
    ConversionResult result = engine.Convert(request, input); // warm up
    for (auto _ : state) {
        result = engine.Convert(request, input);
        benchmark::DoNotOptimize(result.Text.data());
    }
    engine.SetLiteralSearches(false);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
    state.counters["chars"] = benchmark::Counter(static_cast<double>(CharacterCount(input)),
                                                 benchmark::Counter::kIsIterationInvariantRate);
    state.counters["input_kB"] = static_cast<double>(input.size()) / 1024.0;
    state.counters["polyphones_found"] = static_cast<double>(result.PolyphonesFound.size() / 2);
}

constexpr uint32_t MarksSpaces = OptToneMarks | OptAddSpaces;
constexpr uint32_t FirstStart = 0x1E2;
constexpr uint32_t TwoLines = LayoutPinyinAbove | OptToneMarks | OptAddSpaces;

BENCHMARK_CAPTURE(BM_ConvertText, marks_spaces, PassSetup{MarksSpaces})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConvertText, first_start_0x1E2, PassSetup{FirstStart})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConvertText, pinyin_above, PassSetup{TwoLines})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConvertText, marks_spaces_third_tone,
                  PassSetup{MarksSpaces, false, false, false, true})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConvertText, marks_spaces_tenfold_phrases, PassSetup{MarksSpaces, true})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConvertText, marks_spaces_small_indexed,
                  PassSetup{MarksSpaces, false, false, true})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConvertText, marks_spaces_small_literal,
                  PassSetup{MarksSpaces, false, true, true})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
