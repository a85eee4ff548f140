// The word extraction counted on worker threads must give exactly what counting
// the sentences one after another gives: the entries in their order with their
// counts, the total, the calls on the progress display, and what a cancel keeps.
#include "core/CodePage.h"
#include "core/WordDataList.h"
#include "core/WordExtraction.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Entry {
    std::string word;
    int count;
    bool operator==(const Entry&) const = default;
};

// Logs every call and the running total at each pump; cancels at the pump
// numbered cancelAtPump (1-based; 0 never).
class RecordingProgress : public ProgressSink {
public:
    RecordingProgress(const WordDataList& list, int cancelAtPump) : m_list(list), m_cancelAt(cancelAtPump) {}

    void Begin(const std::string& caption, bool cancel) override { Log("Begin " + caption + (cancel ? "+" : "")); }
    void SetStepSize(int step) override { Log("SetStepSize " + std::to_string(step)); }
    void SetBounds(int lower, int upper, int step) override
    {
        Log("SetBounds " + std::to_string(lower) + " " + std::to_string(upper) + " " + std::to_string(step));
    }
    void SetMessage(const std::string& message) override { Log("SetMessage " + message); }
    void SetPosition(int position) override { Log("SetPosition " + std::to_string(position)); }
    void Advance() override { Log("Advance"); }
    void PumpMessages() override
    {
        Log("Pump total=" + std::to_string(m_list.m_total) + " entries=" + std::to_string(m_list.GetCount()));
        if (++m_pumps == m_cancelAt)
            m_cancelled = true;
    }
    bool WasCancelled() const override
    {
        m_calls.push_back("WasCancelled");
        return m_cancelled;
    }
    void ReportCancelled() override { Log("ReportCancelled"); }
    void End() override { Log("End"); }

    mutable std::vector<std::string> m_calls;

private:
    void Log(std::string call) { m_calls.push_back(std::move(call)); }
    const WordDataList& m_list;
    int m_cancelAt;
    int m_pumps = 0;
    bool m_cancelled = false;
};

struct Outcome {
    std::vector<Entry> entries;
    int total = 0;
    int returned = 0;
    std::vector<std::string> calls;
    bool modified = false;
};

Outcome Extract(const std::vector<std::string>& sentences, WordExtraction::Mode mode, unsigned threads,
                int cancelAtPump, const std::vector<Entry>& stored = {})
{
    WordDataList list;
    for (const Entry& e : stored)
        list.m_words.Insert(std::make_unique<WordData>(e.word, e.count));
    list.m_pTextSample->m_sentences = sentences;
    list.m_pTextSample->m_split = true;
    Outcome out;
    list.m_onModified = [&out](bool modified) { out.modified |= modified; };
    RecordingProgress progress(list, cancelAtPump);
    out.returned = WordExtraction::Run(list, progress, mode, threads);
    for (const WordData& entry : list.m_words) {
        EXPECT_EQ(list.m_words.Find(entry.m_word), &entry) << "key and word differ: " << entry.m_word;
        out.entries.push_back({entry.m_word, entry.m_count});
    }
    out.total = list.m_total;
    out.calls = std::move(progress.m_calls);
    return out;
}

void ExpectSameOutcome(const std::vector<std::string>& sentences, int cancelAtPump, unsigned threads,
                       const std::vector<Entry>& stored = {})
{
    const Outcome sequential = Extract(sentences, WordExtraction::Mode::Sequential, 1, cancelAtPump, stored);
    const Outcome parallel = Extract(sentences, WordExtraction::Mode::Parallel, threads, cancelAtPump, stored);
    ASSERT_EQ(parallel.entries, sequential.entries) << "threads " << threads << " cancel " << cancelAtPump;
    EXPECT_EQ(parallel.total, sequential.total);
    EXPECT_EQ(parallel.returned, sequential.returned);
    EXPECT_EQ(parallel.calls, sequential.calls);
    EXPECT_EQ(parallel.modified, sequential.modified);
}

std::string Cp(const std::string& utf8) { return CodePage::FromUtf8(utf8).text; }

// first, then n times rest, then tail.
std::string Long(char first, char rest, const char* tail, std::size_t n)
{
    std::string word(1, first);
    word.append(n, rest);
    word.append(tail);
    return word;
}

// Words whose spellings exercise the letter-case rule: plain, accented, a first
// letter without an upper-case partner (ß, ª), ÿ whose partner lives in the
// 0x80 block, and words that differ only after the first letter.
const std::vector<std::string>& Stems()
{
    static const std::vector<std::string> stems = [] {
        std::vector<std::string> s;
        for (const char* w : {"god", "lord", "a", "i", "über", "élan", "ßtraße", "ÿes", "šest", "ªb", "ƒx",
                              "œuvre", "noël", "and", "the", "an", "at", "ab", "ba"})
            s.push_back(Cp(w));
        return s;
    }();
    return stems;
}

std::string Variant(const std::string& stem, std::mt19937& rng)
{
    std::string word = stem;
    switch (rng() % 6) {
    case 0: // lower case
    case 1:
        break;
    case 2: // capitalised
        word[0] = CodePage::ToUpper(word[0]);
        break;
    case 3: // upper case
        for (char& c : word)
            c = CodePage::ToUpper(c);
        break;
    default: // any mixture
        for (char& c : word)
            if (rng() % 2)
                c = CodePage::ToUpper(c);
        break;
    }
    return word;
}

// A token: a variant, sometimes with punctuation, digits or a tab inside, or
// nothing that survives cleaning at all.
std::string Token(std::mt19937& rng)
{
    static const char* const junk[] = {"--", "1990", "...", "\"", "(", "'s", "4", "\t", "\x1A"};
    if (rng() % 12 == 0)
        return junk[rng() % std::size(junk)];
    std::string word = Variant(Stems()[rng() % Stems().size()], rng);
    if (rng() % 8 == 0)
        word.insert(rng() % (word.size() + 1), junk[rng() % std::size(junk)]);
    return word;
}

std::vector<std::string> RandomSentences(std::mt19937& rng, std::size_t count)
{
    static const char* const separators[] = {" ", " ", " ", "  ", "\r\n", "\n", "\r"};
    std::vector<std::string> sentences;
    for (std::size_t i = 0; i < count; ++i) {
        std::string s;
        const std::size_t tokens = rng() % 9; // some sentences are empty
        for (std::size_t t = 0; t < tokens; ++t) {
            if (t > 0 || rng() % 4 == 0)
                s += separators[rng() % std::size(separators)];
            s += Token(rng);
        }
        s += rng() % 2 ? "." : "!";
        sentences.push_back(std::move(s));
    }
    sentences.emplace_back(); // the terminator
    return sentences;
}

} // namespace

TEST(ParallelExtraction, MatchesTheSequentialCountOnGeneratedTexts)
{
    std::mt19937 rng(20261218);
    const std::size_t sizes[] = {1, 2, 5, 40, 99, 100, 101, 250, 730};
    for (int round = 0; round < 40; ++round) {
        const std::size_t count = sizes[round % std::size(sizes)] + rng() % 3;
        const std::vector<std::string> sentences = RandomSentences(rng, count);
        const int checks = static_cast<int>(sentences.size() / (sentences.size() / 100 + 1)) + 2;
        const int cancelAt = round % 3 == 0 ? 0 : static_cast<int>(rng() % checks) + 1;
        const unsigned threads = 1 + round % 5;
        SCOPED_TRACE("round " + std::to_string(round));
        ExpectSameOutcome(sentences, cancelAt, threads);
    }
}

TEST(ParallelExtraction, MatchesTheSequentialCountForEachCaseRule)
{
    // Each case spreads one family over separate sentences, so that with fewer
    // than 100 sentences every spelling sits in a group of its own.
    const std::vector<std::vector<std::string>> cases = {
        {"God made.", "god said.", "God rested."},          // capitalised re-keyed in its place
        {"the end.", "God made.", "god said.", "God."},     // re-keyed after another word
        {"GOD God.", "gOD.", "god god.", "GOD God gOD."},   // other forms keep their earlier counts
        {"god.", "God.", "GOD."},                            // lower case first: all count on it
        {"God God God."},                                    // never lower-cased
        {"God god God god."},                                // re-key inside one group
        {Cp("Über."), Cp("ÜBER über."), Cp("Über.")},         // accented first letter
        {Cp("ßtraße."), Cp("ßTRASSE ßtraße.")},               // first letter without upper case
        {Cp("Ÿes."), Cp("ÿes ŸES.")},                         // partner in the 0x80 block
        {"A a.", "I i I.", "An an AN."},                     // one-letter and two-letter words
        {"god, God!", "(God) \"god\"", "go-d God4."},         // punctuation cleaned away
        // words longer than any buffer, some with junk inside
        {Long('B', 'b', ".", 90), Long('b', 'b', " ", 90).append(Long('b', 'b', "-", 44)).append(Long('b', 'b', ".", 45)),
         Long('B', 'B', " ", 90).append(Long('B', 'b', ".", 90))},
    };
    for (const std::vector<std::string>& text : cases) {
        std::vector<std::string> sentences = text;
        sentences.emplace_back();
        for (unsigned threads : {1u, 2u, 4u}) {
            SCOPED_TRACE(text.front());
            ExpectSameOutcome(sentences, 0, threads);
        }
    }
}

TEST(ParallelExtraction, CancelKeepsTheSameSentencesAtEveryCheck)
{
    std::mt19937 rng(7);
    const std::vector<std::string> sentences = RandomSentences(rng, 333); // k = 4
    for (int cancelAt = 1; cancelAt <= 86; ++cancelAt) {
        SCOPED_TRACE("cancel at pump " + std::to_string(cancelAt));
        ExpectSameOutcome(sentences, cancelAt, 3);
    }
}

TEST(ParallelExtraction, ExistingWordsTakeTheSequentialRules)
{
    // Both spellings already stored (as a loaded file may hold them): the
    // lower-case token merges them, which only the sequential rules do.
    const std::vector<Entry> stored = {{"God", 3}, {"god", 2}, {"Lord", 1}};
    const std::vector<std::string> sentences = {"god and Lord.", "lord.", ""};
    ExpectSameOutcome(sentences, 0, 2, stored);
    const Outcome out = Extract(sentences, WordExtraction::Mode::Parallel, 2, 0, stored);
    EXPECT_EQ(out.entries, (std::vector<Entry>{{"god", 6}, {"lord", 3}, {"and", 1}}));
}

TEST(ParallelExtraction, AutomaticChoiceOnALargeTextMatchesTheSequentialCount)
{
    // Large enough for the automatic choice to use threads.
    std::mt19937 rng(99);
    std::vector<std::string> sentences = RandomSentences(rng, 60000);
    const Outcome sequential = Extract(sentences, WordExtraction::Mode::Sequential, 1, 0);
    const Outcome automatic = Extract(sentences, WordExtraction::Mode::Automatic, 0, 0);
    ASSERT_EQ(automatic.entries, sequential.entries);
    EXPECT_EQ(automatic.total, sequential.total);
    EXPECT_EQ(automatic.calls, sequential.calls);
}
