// The book import on a whole book (see bench/README.md): a 43 MB UTF-8 text,
// the same text in a legacy code page, the Debian Live manual as EPUB.
#include "bench/BenchCorpus.h"
#include "core/ProgressSink.h"
#include "import/BookImport.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr std::size_t kBookBytes = std::size_t{43} << 20;

// The corpus as UTF-8, repeated up to the size of a large book.
const std::string& Utf8Book()
{
    static const std::string book = [] {
        const std::string one = LoadBenchCorpus(std::size_t{4} << 20);
        std::string many;
        many.reserve(kBookBytes + one.size());
        while (many.size() < kBookBytes)
            many += one;
        return many;
    }();
    return book;
}

// The same book with a few accented letters in the Windows-1252 code page
// (what the corpus is in): every byte goes through uchardet's guess and
// ICU's conversion.
const std::string& LegacyBook()
{
    static const std::string book = [] {
        std::string one = LoadBenchCorpus(std::size_t{4} << 20);
        for (std::size_t i = 0; i < one.size(); i += 997)
            one[i] = '\xE9';
        std::string many;
        while (many.size() < kBookBytes)
            many += one;
        return many;
    }();
    return book;
}

void Import(benchmark::State& state, const std::string& bytes, const char* name)
{
    NullProgress progress;
    std::size_t characters = 0;
    for (auto _ : state) {
        // The copy is the caller's; the import itself takes it over.
        state.PauseTiming();
        std::string copy = bytes;
        state.ResumeTiming();
        ImportResult result = ImportBytes(std::move(copy), name, progress);
        characters = result.imported.characters;
        benchmark::DoNotOptimize(result.imported.text.data());
        state.PauseTiming();
        result = {};
        state.ResumeTiming();
    }
    state.counters["characters"] = static_cast<double>(characters);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}

void BM_ImportUtf8Text(benchmark::State& state)
{
    Import(state, Utf8Book(), "book.txt");
}
BENCHMARK(BM_ImportUtf8Text)->Unit(benchmark::kMillisecond);

void BM_ImportLegacyText(benchmark::State& state)
{
    Import(state, LegacyBook(), "book.txt");
}
BENCHMARK(BM_ImportLegacyText)->Unit(benchmark::kMillisecond);

void BM_ImportLiveManualEpub(benchmark::State& state)
{
    std::ifstream in("/usr/share/doc/live-manual/epub/live-manual.en.epub", std::ios::binary);
    const std::string epub{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (epub.empty()) {
        state.SkipWithError("live-manual-epub is not installed");
        return;
    }
    Import(state, epub, "live-manual.en.epub");
}
BENCHMARK(BM_ImportLiveManualEpub)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
