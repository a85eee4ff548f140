// The word extraction counted on worker threads must give exactly what counting
// the sentences one after another gives: the entries in their order with their
// counts, the total, the calls on the progress display, and what a cancel keeps.
#include "core/Unicode.h"
#include "core/WordDataList.h"
#include "core/WordExtraction.h"

#include <gtest/gtest.h>

#include <unicode/unistr.h>

#include <random>
#include <string>
#include <string_view>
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
        Log("Pump total=" + std::to_string(m_list.GetTotal()) + " entries=" + std::to_string(m_list.GetCount()));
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
        list.InsertEntry(WordData(e.word, e.count));
    list.Sample().m_sentences = std::vector<std::string>(sentences);
    list.Sample().m_split = true;
    Outcome out;
    list.SetChangeListener([&out](const WordChange& change) { out.modified |= change.kind == WordChange::Kind::Counted; });
    RecordingProgress progress(list, cancelAtPump);
    out.returned = WordExtraction::Run(list, progress, "it", mode, threads);
    for (const WordEntry entry : list.Words()) {
        EXPECT_EQ(list.Words().Find(entry.word), entry.id) << "key and word differ: " << entry.word;
        out.entries.push_back({std::string(entry.word), entry.count});
    }
    out.total = list.GetTotal();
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

std::string Upper(const std::string& text)
{
    std::string out;
    icu::UnicodeString::fromUTF8(text).toUpper().toUTF8String(out);
    return out;
}

// Each character in upper case with a chance of one half.
std::string Mixed(const std::string& text, std::mt19937& rng)
{
    const icu::UnicodeString all = icu::UnicodeString::fromUTF8(text);
    icu::UnicodeString mixed;
    for (std::int32_t i = 0; i < all.length();) {
        const UChar32 c = all.char32At(i);
        const std::int32_t n = U16_LENGTH(c);
        icu::UnicodeString one = all.tempSubString(i, n);
        mixed += rng() % 2 ? one.toUpper() : one;
        i += n;
    }
    std::string out;
    mixed.toUTF8String(out);
    return out;
}

// first, then n times rest, then tail.
std::string Long(char first, char rest, const char* tail, std::size_t n)
{
    std::string word(1, first);
    word.append(n, rest);
    word.append(tail);
    return word;
}

// The same of characters of any script: first, then rest n times, then tail.
std::string Long(std::string_view first, std::string_view rest, std::string_view tail, std::size_t n)
{
    std::string word(first);
    for (std::size_t i = 0; i < n; ++i)
        word += rest;
    word += tail;
    return word;
}

// Words whose spellings exercise the letter-case rule in several scripts:
// plain, accented, letters without an upper-case partner (ß, ª), a title-case
// digraph, a long s whose capital belongs to another word, final sigma,
// Cyrillic and Armenian, a caseless script, a combining accent, and words
// with a hyphen, an apostrophe or an elision inside.
const std::vector<std::string>& Stems()
{
    static const std::vector<std::string> stems = {"god",
                                                   "lord",
                                                   "a",
                                                   "i",
                                                   "\u00fcber",
                                                   "\u00e9lan",
                                                   "\u00dftra\u00dfe",
                                                   "\u00ffes",
                                                   "\u0161est",
                                                   "\u00aab",
                                                   "\u0192x",
                                                   "\u0153uvre",
                                                   "no\u00ebl",
                                                   "and",
                                                   "the",
                                                   "an",
                                                   "at",
                                                   "ab",
                                                   "ba",
                                                   "\u01c6emper",
                                                   "\u017fun",
                                                   "sun",
                                                   "\u03bf\u03b4\u03bf\u03c2",
                                                   "\u03c3\u03bf\u03c6\u03af\u03b1",
                                                   "\u043c\u0438\u0440",
                                                   "\u0434\u043e\u043c",
                                                   "\u0562\u0561\u0580\u0565\u0582",
                                                   "\u0645\u0631\u062d\u0628\u0627",
                                                   "e\u0301te\u0301",
                                                   "well-known",
                                                   "don't",
                                                   "l'uomo",
                                                   "dell'universo",
                                                   "\u4f60\u597d"};
    return stems;
}

std::string Variant(const std::string& stem, std::mt19937& rng)
{
    switch (rng() % 6) {
    case 0: // lower case
    case 1: return stem;
    case 2: // capitalised
        return Unicode::Capitalize(stem);
    case 3: // upper case
        return Upper(stem);
    default: // any mixture
        return Mixed(stem, rng);
    }
}

// A token: a variant, sometimes with punctuation, digits or a tab inside, or
// nothing that makes a word at all.
std::string Token(std::mt19937& rng)
{
    static const char* const junk[] = {"--", "1990", "...", "\"", "(", "'s", "4", "\t", "\u2019", "\u00a0"};
    if (rng() % 12 == 0)
        return junk[rng() % std::size(junk)];
    std::string word = Variant(Stems()[rng() % Stems().size()], rng);
    if (rng() % 8 == 0) {
        // Between two characters, never inside one.
        std::size_t at = rng() % (word.size() + 1);
        while (at < word.size() && (static_cast<unsigned char>(word[at]) & 0xC0) == 0x80)
            ++at;
        word.insert(at, junk[rng() % std::size(junk)]);
    }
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
        {"God made.", "god said.", "God rested."},                         // capitalised re-keyed in its place
        {"the end.", "God made.", "god said.", "God."},                    // re-keyed after another word
        {"GOD God.", "gOD.", "god god.", "GOD God gOD."},                  // other forms keep their earlier counts
        {"god.", "God.", "GOD."},                                          // lower case first: all count on it
        {"God God God."},                                                  // never lower-cased
        {"God god God god."},                                              // re-key inside one group
        {"\u00dcber.", "\u00dcBER \u00fcber.", "\u00dcber."},              // accented first letter
        {"\u00dftra\u00dfe.", "\u00dfTRASSE \u00dftra\u00dfe."},           // first letter without upper case
        {"\u0178es.", "\u00ffes \u0178ES."},                               // partner in the 0x80 block
        {"\u041c\u0438\u0440.", "\u043c\u0438\u0440 \u041c\u0418\u0420."}, // Cyrillic
        {"Sun.", "\u017fun.", "sun SUN."},                                 // a capital that belongs to another word
        {"\u01c4EMPER.", "\u01c5emper.", "\u01c6emper."},                  // upper, title and lower digraph
        {"A a.", "I i I.", "An an AN."},                                   // one-letter and two-letter words
        {"god, God!", "(God) \"god\"", "go-d God4."},                      // punctuation cleaned away
        // words longer than any buffer, some with junk inside
        {Long('B', 'b', ".", 90),
         Long('b', 'b', " ", 90).append(Long('b', 'b', "-", 44)).append(Long('b', 'b', ".", 45)),
         Long('B', 'B', " ", 90).append(Long('B', 'b', ".", 90))},
        // words far longer than a word is (kept where they were counted), in
        // each of their forms, beside short ones
        {Long('W', 'w', " x.", 300), Long('W', 'W', " ", 300).append(Long('w', 'W', " y.", 300)),
         Long('w', 'w', " X.", 300), Long('W', 'w', " ", 5000).append(Long('w', 'w', ".", 5000)),
         Long('W', 'w', " ", 300).append(Long('W', 'W', " ", 5000)).append(Long('w', 'W', ".", 5000))},
        // the same in other scripts: Cyrillic, a letter under a thousand
        // marks (of two classes, in order), a capital that belongs to another
        // word (long s), a first letter with no capital of its own (sharp s),
        // final sigma, a title-case digraph
        {Long("\u0416", "\u0436", " x.", 300), Long("\u0436", "\u0436", ".", 300),
         Long("\u0416", "\u0416", " ", 300).append(Long("\u0416", "\u0436", ".", 300))},
        {Long("A", "\u0323\u0301", ".", 500), Long("a", "\u0323\u0301", " ", 500).append(Long("A", "\u0323\u0301", ".", 500)),
         Long("a", "\u0323\u0301", ".", 500)},
        {Long("S", "u", ".", 300), Long("\u017f", "u", ".", 300), Long("s", "u", " ", 300).append(Long("S", "u", ".", 300))},
        {Long("\u00df", "e", ".", 300), Long("\u00df", "E", " ", 300).append(Long("\u00df", "e", ".", 300))},
        {Long("\u03a3", "\u03c3", "\u03c2.", 300), Long("\u03c3", "\u03c3", "\u03c2.", 300),
         Long("\u03a3", "\u03c3", "\u03c2.", 300)},
        {Long("\u01c5", "\u00e9", ".", 300), Long("\u01c6", "\u00e9", ".", 300), Long("\u01c4", "\u00e9", ".", 300)},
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

TEST(ParallelExtraction, AutomaticChoiceOnALargeChineseTextMatchesTheSequentialCount)
{
    // A script the dictionary cuts takes more threads; stray bytes that begin
    // no character are stepped over when the script is sampled.
    static const char* const pieces[] = {"\u6211\u4eec", "\u670b\u53cb", "\u5b66\u4e60\u4e2d\u6587",
                                         "\u4eca\u5929", "\u5f88\u597d", "\xFF",
                                         "Beijing",      "\xE4\xB8"};
    std::mt19937 rng(2026);
    std::vector<std::string> sentences;
    for (int i = 0; i < 40000; ++i) {
        std::string s;
        for (int t = 0; t < 8; ++t)
            s += pieces[rng() % std::size(pieces)];
        s += "\u3002";
        sentences.push_back(std::move(s));
    }
    sentences.emplace_back();
    const Outcome sequential = Extract(sentences, WordExtraction::Mode::Sequential, 1, 0);
    const Outcome automatic = Extract(sentences, WordExtraction::Mode::Automatic, 0, 0);
    ASSERT_EQ(automatic.entries, sequential.entries);
    EXPECT_EQ(automatic.total, sequential.total);
    EXPECT_EQ(automatic.calls, sequential.calls);
}

TEST(ParallelExtraction, DictionaryScriptCountedInSmallGroupsMatchesTheSequentialCount)
{
    // Long sentences of Chinese and of words in all their case forms: a span
    // between two progress checks holds more text than a group of a script
    // the dictionary cuts, so it is counted in several groups, and a family's
    // forms meet in different ones. Cancelling at a check must still keep
    // the same sentences.
    static const char* const chinese[] = {"\u6211\u4eec", "\u670b\u53cb", "\u5b66\u4e60\u4e2d\u6587", "\u4eca\u5929",
                                          "\u5f88\u597d"};
    std::mt19937 rng(1219);
    std::vector<std::string> sentences;
    for (int i = 0; i < 210; ++i) { // a check every 3 sentences
        std::string s;
        // Two sentences are often more than a group, sometimes less.
        const std::size_t length = 15000 + rng() % 30000;
        while (s.size() < length) {
            s += chinese[rng() % std::size(chinese)];
            s += ' ';
            s += Token(rng);
            s += ' ';
        }
        s += "\u3002";
        sentences.push_back(std::move(s));
    }
    sentences.emplace_back();
    for (int cancelAt : {0, 2, 29, 58}) {
        SCOPED_TRACE("cancel at pump " + std::to_string(cancelAt));
        ExpectSameOutcome(sentences, cancelAt, 3);
    }
}

TEST(ParallelExtraction, MoreWordsThanTheCountingLearnsOfMatchesTheSequentialCount)
{
    // The counting threads learn of a few hundred thousand entries at most;
    // past that, a family they know nothing of may have its entry all the
    // same, and the merge must look for it. Each word comes once, then again
    // much later; some come capitalised first (a sentence's start), and the
    // merge then re-keys their entries, but not in the last stretch, where it
    // makes no new entry at all.
    auto name = [](std::size_t i) {
        std::string word = "q";
        for (; i > 0; i /= 26)
            word += static_cast<char>('a' + i % 26);
        return word;
    };
    constexpr std::size_t kWords = 300000;
    constexpr std::size_t kPerSentence = 10;
    std::vector<std::string> sentences;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t first = 0; first < kWords; first += kPerSentence) {
            std::string s;
            for (std::size_t i = first; i < first + kPerSentence; ++i) {
                std::string word = name(i);
                if (pass == 0 && i == first && i < kWords / 2)
                    word[0] = 'Q';
                s += word;
                s += ' ';
            }
            sentences.push_back(std::move(s));
        }
    }
    for (int cancelAt : {0, 77}) {
        SCOPED_TRACE("cancel at pump " + std::to_string(cancelAt));
        ExpectSameOutcome(sentences, cancelAt, 4);
    }
}
