// The learner's vocabulary at the sizes of real reading: marking a long list
// of words, and a whole book's word list with the store applied (statuses,
// translations to fill, coverage). The book is the text named by
// LEXIVORE_BENCH_CORPUS (bench/compare passes the King James Bible, 12,689
// distinct words) or a generated list of the same size.

#include "bench/BenchCorpus.h"
#include "core/ProgressSink.h"
#include "core/WordDataList.h"
#include "vocab/Coverage.h"
#include "vocab/TranslationPrefill.h"
#include "vocab/VocabularyPaths.h"
#include "vocab/VocabularyStore.h"
#include "vocab/WordFamilies.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kBookWords = 12689;

std::string Numbered(const char* prefix, std::size_t n)
{
    std::string name = prefix;
    name += std::to_string(n);
    return name;
}

std::vector<std::string> NumberedWords(const char* prefix, std::size_t count)
{
    std::vector<std::string> words;
    for (std::size_t i = 0; i < count; ++i)
        words.push_back(Numbered(prefix, i));
    return words;
}

// The book's distinct words with their counts, in UTF-8.
const std::vector<WordCount>& BookWords()
{
    static const std::vector<WordCount> words = [] {
        std::vector<WordCount> out;
        if (const char* corpus = std::getenv("LEXIVORE_BENCH_CORPUS"); corpus && *corpus) {
            WordDataList list;
            list.Sample().m_text = LoadBenchCorpus(0);
            list.Sample().SplitIntoSentences();
            NullProgress progress;
            list.ExtractWords(progress);
            for (const WordEntry entry : list.Words())
                out.push_back({std::string(entry.word), entry.count});
        } else {
            // Zipf-like counts over words of varied length and shape.
            for (std::size_t i = 1; i <= kBookWords; ++i)
                out.push_back({Numbered(i % 7 == 0 ? "Name" : "word", i), static_cast<std::int64_t>(1 + 60000 / i)});
        }
        return out;
    }();
    return words;
}

std::vector<std::string> JustWords(const std::vector<WordCount>& words)
{
    std::vector<std::string> out;
    for (const WordCount& w : words)
        out.push_back(w.word);
    return out;
}

// A store file of its own, removed at the end.
class BenchStore {
public:
    BenchStore()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lexivore-bench-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data()) ? pattern : std::string();
        m_path = m_folder + "/vocabulary.sqlite";
    }
    ~BenchStore()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    const std::string& Path() const { return m_path; }
    void Reset()
    {
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(m_path + suffix, ignored);
    }

private:
    std::string m_folder;
    std::string m_path;
};

void BM_MarkWords(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::vector<std::string> words = NumberedWords("word", count);
    BenchStore file;
    VocabularyStore store;
    store.Open(file.Path());
    bool known = false;
    for (auto _ : state) {
        known = !known;
        if (!store.Mark("en", words, known ? WordStatus::Known : WordStatus::Learning).ok())
            state.SkipWithError("mark failed");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}
BENCHMARK(BM_MarkWords)->Arg(20000)->Unit(benchmark::kMillisecond);

// The same words into a store that has never seen them: every one a new row.
void BM_MarkNewWords(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::vector<std::string> words = NumberedWords("word", count);
    BenchStore file;
    for (auto _ : state) {
        state.PauseTiming();
        file.Reset();
        VocabularyStore store;
        store.Open(file.Path());
        state.ResumeTiming();
        if (!store.Mark("en", words, WordStatus::Known).ok())
            state.SkipWithError("mark failed");
    }
}
BENCHMARK(BM_MarkNewWords)->Arg(20000)->Unit(benchmark::kMillisecond);

// A store that knows the book: most words seen, a third known, some
// translated, and 40,000 words from other books.
void FillStore(VocabularyStore& store)
{
    const std::vector<WordCount>& book = BookWords();
    std::vector<WordCount> other;
    for (std::size_t i = 0; i < 40000; ++i)
        other.push_back({Numbered("elsewhere", i), 1});
    store.RecordDocument("en", "other.cool", other);
    store.RecordDocument("en", "book.cool", book);
    std::vector<std::string> known;
    std::vector<std::pair<std::string, std::string>> translations;
    for (std::size_t i = 0; i < book.size(); ++i) {
        if (i % 3 == 0)
            known.push_back(book[i].word);
        if (i % 10 == 1)
            translations.emplace_back(book[i].word, "translation");
    }
    store.Mark("en", known, WordStatus::Known);
    store.SetTranslations("en", translations);
}

// What reopening the book does with the store: every word's status and
// translation in one lookup, the translations to fill, the coverage.
void ApplyStore(benchmark::State& state, VocabularyStore& store)
{
    static const std::vector<std::string> words = JustWords(BookWords());
    static const std::vector<std::int64_t> counts = [] {
        std::vector<std::int64_t> out;
        for (const WordCount& w : BookWords())
            out.push_back(w.count);
        return out;
    }();
    std::vector<StoredWord> stored;
    if (!store.Lookup("en", words, stored).ok())
        state.SkipWithError("lookup failed");
    const std::vector<std::string> documentTranslations(words.size());
    benchmark::DoNotOptimize(TranslationsToFill(documentTranslations, stored));
    std::vector<WordStatus> statuses;
    statuses.reserve(stored.size());
    for (const StoredWord& w : stored)
        statuses.push_back(w.found ? w.status : WordStatus::New);
    benchmark::DoNotOptimize(ComputeCoverage(counts, statuses));
}

void BM_ApplyStoreToBook(benchmark::State& state)
{
    BenchStore file;
    VocabularyStore store;
    store.Open(file.Path());
    FillStore(store);
    for (auto _ : state)
        ApplyStore(state, store);
    state.counters["words"] = static_cast<double>(BookWords().size());
}
BENCHMARK(BM_ApplyStoreToBook)->Unit(benchmark::kMillisecond);

// The same with the store opened (and checked) first, as a command does.
void BM_OpenStoreAndApplyToBook(benchmark::State& state)
{
    BenchStore file;
    {
        VocabularyStore store;
        store.Open(file.Path());
        FillStore(store);
    }
    for (auto _ : state) {
        VocabularyStore store;
        if (!store.Open(file.Path(), VocabularyStore::Access::ReadOnly).ok())
            state.SkipWithError("open failed");
        ApplyStore(state, store);
    }
}
BENCHMARK(BM_OpenStoreAndApplyToBook)->Unit(benchmark::kMillisecond);

// The largest documents: 100,000 distinct words against a store that holds
// them and as many again.
void BM_LookUpLargeDocument(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    BenchStore file;
    VocabularyStore store;
    store.Open(file.Path());
    const std::vector<std::string> words = NumberedWords("word", count);
    store.Mark("en", words, WordStatus::Learning);
    store.Mark("en", NumberedWords("other", count), WordStatus::Known);
    std::vector<StoredWord> stored;
    for (auto _ : state)
        if (!store.Lookup("en", words, stored).ok())
            state.SkipWithError("lookup failed");
}
BENCHMARK(BM_LookUpLargeDocument)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RecordBook(benchmark::State& state)
{
    BenchStore file;
    VocabularyStore store;
    store.Open(file.Path());
    for (auto _ : state)
        if (!store.RecordDocument("en", "book.cool", BookWords()).ok())
            state.SkipWithError("record failed");
}
BENCHMARK(BM_RecordBook)->Unit(benchmark::kMillisecond);

void BM_WordFamiliesOfBook(benchmark::State& state)
{
    const std::vector<std::string> folders = VocabularyPaths::DictionaryFolders(std::getenv("DICPATH"));
    std::string message;
    const auto dictionary = FamilyDictionary::Open("en", folders, VocabularyPaths::WordNetFolder(nullptr), message);
    if (!dictionary) {
        state.SkipWithError(message.c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(WordFamilies::Group(BookWords(), dictionary.get()));
}
BENCHMARK(BM_WordFamiliesOfBook)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
