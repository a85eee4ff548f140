// Micro-benchmarks of the analysis steps on one book (see bench/README.md).
#include "archive/ArchiveOutput.h"
#include "archive/AtomicFile.h"
#include "bench/BenchCorpus.h"
#include "core/ContextPageLinks.h"
#include "core/GridColumn.h"
#include "core/ProgressSink.h"
#include "core/Unicode.h"
#include "core/WordDataList.h"
#include "core/WordExtraction.h"
#include "core/WordRows.h"
#include "persist/AnalysisFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string& Corpus()
{
    // Four times 2 to the 20th is 4194304 bytes, a size that matters only when the text is
    // generated. It is loaded at the first use, and the benchmarks then share it.
    static const std::string text = LoadBenchCorpus(std::size_t{4} << 20);
    return text;
}

// The book as UTF-8 bytes, as a text file would bring it.
const std::string& CorpusUtf8()
{
    static const std::string bytes = Corpus();
    return bytes;
}

// A new list whose text is split into sentences but whose words are not yet counted, the state
// from which the extraction starts. Each call copies and splits the whole book, so a caller that
// times something else must keep it outside the timing.
std::unique_ptr<WordDataList> SplitList()
{
    auto list = std::make_unique<WordDataList>();
    list->Sample().m_text = Corpus();
    list->Sample().SplitIntoSentences();
    return list;
}

// One analysed book, shared by the benchmarks that only read it.
WordDataList& Analysed()
{
    // Built by the first benchmark that asks, ahead of its timed loop, and handed to the later
    // ones as the same object. A benchmark that changed it would alter the figures of those that
    // run after it.
    static const std::unique_ptr<WordDataList> list = [] {
        std::unique_ptr<WordDataList> l = SplitList();
        NullProgress progress;
        l->ExtractWords(progress);
        return l;
    }();
    return *list;
}

// Call it after the loop, when the count of iterations is final: the library divides this total by
// the measured time to give the throughput.
void SetBytes(benchmark::State& state, std::size_t bytes)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}

void BM_DecodeTextFile(benchmark::State& state)
{
    for (auto _ : state) {
        std::string text = Unicode::DecodeTextFile(CorpusUtf8());
        // Makes the result count as used, so the optimiser cannot drop the work being timed.
        benchmark::DoNotOptimize(text.data());
    }
    SetBytes(state, CorpusUtf8().size());
}
BENCHMARK(BM_DecodeTextFile)->Unit(benchmark::kMillisecond);

void BM_SplitIntoSentences(benchmark::State& state)
{
    TextSample sample;
    for (auto _ : state) {
        // The previous round's sentences are freed outside the timing.
        state.PauseTiming();
        sample.m_sentences.clear();
        sample.m_text = Corpus();
        state.ResumeTiming();
        sample.SplitIntoSentences();
        benchmark::DoNotOptimize(sample.m_sentences.size());
    }
    SetBytes(state, Corpus().size());
}
BENCHMARK(BM_SplitIntoSentences)->Unit(benchmark::kMillisecond);

// Range 0: the way the words are counted (automatic choice, one thread).
void BM_ExtractWords(benchmark::State& state)
{
    const auto mode = state.range(0) == 0 ? WordExtraction::Mode::Automatic : WordExtraction::Mode::Sequential;
    std::unique_ptr<WordDataList> list;
    for (auto _ : state) {
        state.PauseTiming();
        // The assignment also frees the list of the round before, so that cost stays outside the
        // timing together with the new split.
        list = SplitList();
        NullProgress progress;
        state.ResumeTiming();
        WordExtraction::Run(*list, progress, {}, mode);
        benchmark::DoNotOptimize(list->GetTotal());
    }
    state.SetLabel(state.range(0) == 0 ? "automatic" : "sequential");
    SetBytes(state, Corpus().size());
}
BENCHMARK(BM_ExtractWords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

std::string TempPath()
{
    // The process id keeps two benchmark processes running at once from writing the same file.
    // Saving and loading share the name within one process, and each removes the file when it is
    // done.
    return "/tmp/lexivore-bench-" + std::to_string(::getpid()) + ".cool";
}

void BM_SaveAnalysisFile(benchmark::State& state)
{
    WordDataList& list = Analysed();
    const std::string path = TempPath();
    for (auto _ : state) {
        const FileResult result = AnalysisFile::Save(path, list);
        if (!result.ok())
            state.SkipWithError("save failed");
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveAnalysisFile)->Unit(benchmark::kMillisecond);

// Writing without the file system: the archive's own cost.
void BM_WriteAnalysisToMemory(benchmark::State& state)
{
    WordDataList& list = Analysed();
    std::size_t size = 0;
    for (auto _ : state) {
        // The output is made anew inside the timing, so setting it up and freeing it count towards
        // the figure.
        MemoryOutput out;
        AnalysisFile::Write(out, list);
        size = out.Bytes().size();
    }
    SetBytes(state, size);
}
BENCHMARK(BM_WriteAnalysisToMemory)->Unit(benchmark::kMillisecond);

void BM_LoadAnalysisFile(benchmark::State& state)
{
    const std::string path = TempPath();
    // The file to load is written once, before the loop, so saving is not timed. If that fails
    // there is nothing to measure, and the benchmark reports the error and leaves.
    if (!AnalysisFile::Save(path, Analysed()).ok()) {
        state.SkipWithError("save failed");
        return;
    }
    for (auto _ : state) {
        WordDataList list;
        const FileResult result = AnalysisFile::Load(path, list);
        if (!result.ok())
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(list.GetTotal());
        state.PauseTiming();
        // Emptied while the clock is stopped, so this work does not count as loading; the
        // destructor at the end of the round then runs on an emptied list.
        list.Clear();
        state.ResumeTiming();
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_LoadAnalysisFile)->Unit(benchmark::kMillisecond);

// The page for the most frequent word of the book.
void BM_ContextPageOfFrequentWord(benchmark::State& state)
{
    WordDataList& list = Analysed();
    std::optional<WordEntry> frequent;
    // The strict comparison keeps the first of equal counts: of 5, 9 and 9 the second word is
    // chosen. With no words at all, the optional stays empty.
    for (const WordEntry entry : list.Words())
        if (!frequent || entry.count > frequent->count)
            frequent = entry;
    if (!frequent) {
        state.SkipWithError("no words");
        return;
    }
    const ContextPageLinks links{.fromCode = "en",
                                 .toCode = "it",
                                 .dictionaryTemplate = "https://dictionary.example/%s",
                                 .translationTemplate = "https://translate.example/?sl=%s&tl=%s&text=%s"};
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string page = list.Sample().BuildContextPage(std::string(frequent->word), links);
        size = page.size();
        benchmark::DoNotOptimize(page.data());
    }
    state.SetLabel(std::string(frequent->word) + " x" + std::to_string(frequent->count) + ", " +
                   std::to_string(size >> 10) + " KiB");
}
BENCHMARK(BM_ContextPageOfFrequentWord)->Unit(benchmark::kMillisecond);

// Range 0: the column; range 1: ascending.
void BM_SortRows(benchmark::State& state)
{
    WordRows rows;
    rows.Refill(Analysed().Words());
    const int column = static_cast<int>(state.range(0));
    const bool ascending = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each timed sort must have work to do. For another column the rows are first put in
        // ascending index order; for COL_INDEX itself they are put in the opposite direction, so
        // an ascending run starts from a descending one. Without this, the second round would sort
        // rows already in order.
        rows.SortItems(COL_INDEX, !ascending || column != COL_INDEX); // start from another order
        state.ResumeTiming();
        rows.SortItems(column, ascending);
    }
    state.SetLabel(WordColumns()[static_cast<std::size_t>(column)].title + (ascending ? " asc" : " desc") + ", " +
                   std::to_string(rows.GetRowCount() - 1) + " rows");
}
// Four columns times two directions make eight runs; the column arrives as range 0 and the
// direction as range 1.
BENCHMARK(BM_SortRows)
    ->ArgsProduct({{COL_INDEX, COL_WORD, COL_TRANSLATION, COL_COUNT}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

} // namespace

// Supplies main, which runs the benchmarks that the BENCHMARK lines registered at program start.
BENCHMARK_MAIN();
