// The word extraction: the letter-case rule that keeps proper nouns
// capitalised in every cased script, the total-words counter, and progress
// with cancellation. Where words begin and end is word_scanner_test's.
#include "core/WordDataList.h"
#include "tests/support/MadeUpWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, int>>;

// Gives the entries in the order of the map, so that a comparison with an expected list checks the
// places as well as the counts.
Entries Contents(const WordDataList& list)
{
    Entries out;
    for (const WordEntry entry : list.Words()) {
        // Looks each word up again to show that the index still leads to its entry after a change
        // of spelling. It is an EXPECT because an ASSERT cannot be used in a function that returns
        // a value.
        EXPECT_EQ(list.Words().Find(entry.word), entry.id) << "key and word differ";
        out.emplace_back(entry.word, entry.count);
    }
    return out;
}

// Returns how many words the sentence adds, repeated ones included. With the default empty
// language, elided words are not cut at the apostrophe.
int Process(WordDataList& list, std::string_view sentence, std::string_view language = {})
{
    WordScanner scanner(language);
    return list.ProcessSentence(sentence, scanner);
}

} // namespace

// ---------------------------------------------------------------- sentences

struct ExtractionCase {
    const char* name;
    std::string sentence;
    Entries entries; // in map order
    int words;       // what the sentence adds to the total
};

class WordExtractionSentence : public testing::TestWithParam<ExtractionCase> {};

// The entries are compared as a sequence, so a word under the right form but in the wrong place
// fails too.
TEST_P(WordExtractionSentence, CountsTheWordsUnderTheRightForm)
{
    const ExtractionCase& c = GetParam();
    WordDataList list;
    EXPECT_EQ(Process(list, c.sentence), c.words);
    EXPECT_EQ(Contents(list), c.entries);
}

// Digits separate words as spaces do: "A4 3rd 1990" yields A and rd and nothing for the number. A
// hyphen or an apostrophe inside a word belongs to it, an underscore does not, and a typographic
// apostrophe is stored as the plain one.
INSTANTIATE_TEST_SUITE_P(
    Tokens, WordExtractionSentence,
    testing::Values(ExtractionCase{"Apostrophe", "don't", {{"don't", 1}}, 1},
                    ExtractionCase{"HyphenAndUnderscore", "well-known x_y", {{"well-known", 1}, {"x", 1}, {"y", 1}}, 3},
                    ExtractionCase{"DigitsEndWords", "A4 3rd 1990 -- ...", {{"A", 1}, {"rd", 1}}, 2},
                    ExtractionCase{"TabSeparates", "a\tb", {{"a", 1}, {"b", 1}}, 2},
                    ExtractionCase{"LineBreaksSeparate",
                                   "one\r\ntwo\rthree\nfour",
                                   {{"one", 1}, {"two", 1}, {"three", 1}, {"four", 1}},
                                   4},
                    ExtractionCase{"NoBreakSpaceSeparates", "a\u00A0b", {{"a", 1}, {"b", 1}}, 2},
                    ExtractionCase{"TypographicApostropheIsStoredPlain",
                                   "\u201cl\u2019homme\u201d \u2013 c\u2019est",
                                   {{"l'homme", 1}, {"c'est", 1}},
                                   2},
                    ExtractionCase{"NothingLeft", "12 -- ... 3.5", {}, 0}, ExtractionCase{"Empty", "", {}, 0},
                    ExtractionCase{"MarksStick", "end. End!", {{"end", 2}}, 2}),
    [](const testing::TestParamInfo<ExtractionCase>& info) { return std::string(info.param.name); });

// A lower-case word takes over the entry of its capitalised form, place and count included; a word
// with capitals counts under its lower-case form if that is already there. In "Paris and PARIS and
// paris", PARIS arrives before any "paris" and gets its own entry, then "paris" takes over that of
// Paris and makes it 2. THE and McDonald, when they come first, stay apart, since neither is the
// lower-case word with just its first letter raised.
INSTANTIATE_TEST_SUITE_P(
    LetterCase, WordExtractionSentence,
    testing::Values(
        ExtractionCase{
            "CapitalisedThenLower", "Paris and PARIS and paris.", {{"paris", 2}, {"and", 2}, {"PARIS", 1}}, 5},
        ExtractionCase{"SentenceStartMerges", "The cat the", {{"the", 2}, {"cat", 1}}, 3},
        ExtractionCase{"LowerThenCapitalised", "the The", {{"the", 2}}, 2},
        ExtractionCase{"OnlyCapitalised", "Anna met Anna", {{"Anna", 2}, {"met", 1}}, 3},
        ExtractionCase{"AllCapitalsFirstStaysApart", "THE the The", {{"THE", 1}, {"the", 2}}, 3},
        ExtractionCase{"AllCapitalsAfterLower", "the THE", {{"the", 2}}, 2},
        ExtractionCase{"OneLetterCapitalMerges", "A a", {{"a", 2}}, 2},
        ExtractionCase{"OneLetterLowerFirst", "a A", {{"a", 2}}, 2},
        ExtractionCase{"InnerCapitalIsNoCapitalisedForm", "McDonald mcdonald", {{"McDonald", 1}, {"mcdonald", 1}}, 2},
        ExtractionCase{"InnerCapitalAfterLower", "ebay eBay", {{"ebay", 2}}, 2},
        ExtractionCase{"AccentedCapitalised", "\u00c9t\u00e9 \u00e9t\u00e9", {{"\u00e9t\u00e9", 2}}, 2},
        ExtractionCase{"AccentedLowerFirst", "\u00e9t\u00e9 \u00c9t\u00e9", {{"\u00e9t\u00e9", 2}}, 2},
        ExtractionCase{
            "AccentedAllCapitals", "\u00c9T\u00c9 \u00e9t\u00e9", {{"\u00c9T\u00c9", 1}, {"\u00e9t\u00e9", 1}}, 2},
        ExtractionCase{"AccentedAllThree",
                       "\u00c9t\u00e9 \u00c9T\u00c9 \u00e9t\u00e9",
                       {{"\u00e9t\u00e9", 2}, {"\u00c9T\u00c9", 1}},
                       3},
        ExtractionCase{"UpperHalfPairs",
                       "\u0160koda \u0161koda \u0152uvre \u0153uvre \u0178es \u00ffes \u017dena \u017eena",
                       {{"\u0161koda", 2}, {"\u0153uvre", 2}, {"\u00ffes", 2}, {"\u017eena", 2}},
                       8},
        ExtractionCase{"SharpS", "Stra\u00dfe stra\u00dfe STRA\u00dfE", {{"stra\u00dfe", 3}}, 3},
        ExtractionCase{"LetterWithoutCapital", "\u00dfa \u00dfa", {{"\u00dfa", 2}}, 2},
        // Every cased script follows the same rules, by Unicode's case mapping.
        ExtractionCase{
            "Cyrillic", "\u041c\u0438\u0440 \u043c\u0438\u0440 \u041c\u0418\u0420", {{"\u043c\u0438\u0440", 3}}, 3},
        ExtractionCase{"CyrillicAllCapitalsFirst",
                       "\u041c\u0418\u0420 \u043c\u0438\u0440",
                       {{"\u041c\u0418\u0420", 1}, {"\u043c\u0438\u0440", 1}},
                       2},
        ExtractionCase{"GreekFinalSigma",
                       "\u039f\u0394\u039f\u03a3 \u03bf\u03b4\u03bf\u03c2",
                       {{"\u039f\u0394\u039f\u03a3", 1}, {"\u03bf\u03b4\u03bf\u03c2", 1}},
                       2},
        ExtractionCase{"ArmenianCapitalised",
                       "\u0532\u0561\u0580\u0565\u0582 \u0562\u0561\u0580\u0565\u0582",
                       {{"\u0562\u0561\u0580\u0565\u0582", 2}},
                       2},
        ExtractionCase{"TitleCaseDigraph", "\u01c5emper \u01c6emper", {{"\u01c6emper", 2}}, 2},
        // ſun capitalises to Sun, whose lower case is sun: ſun and sun are
        // different words, and ſun does not take Sun's entry, sun does.
        ExtractionCase{"LongS", "Sun \u017fun sun", {{"sun", 2}, {"\u017fun", 1}}, 3},
        ExtractionCase{"CaselessScript",
                       "\u0645\u0631\u062d\u0628\u0627 \u0645\u0631\u062d\u0628\u0627",
                       {{"\u0645\u0631\u062d\u0628\u0627", 2}},
                       2},
        ExtractionCase{"DigitsInsideAWord", "Zwei2 zwei", {{"zwei", 2}}, 2}),
    [](const testing::TestParamInfo<ExtractionCase>& info) { return std::string(info.param.name); });

// The apostrophe stays with the elided part, so Italian gives L' and uomo, dell' and universo. L'
// keeps its capital because no l' follows. Without a language the same sentence is two words.
TEST(WordExtraction, ElidedWordsAreCutInTheirLanguage)
{
    WordDataList italian;
    EXPECT_EQ(Process(italian, "L'uomo dell'universo", "it"), 4);
    EXPECT_EQ(Contents(italian), (Entries{{"L'", 1}, {"uomo", 1}, {"dell'", 1}, {"universo", 1}}));
    WordDataList english;
    EXPECT_EQ(Process(english, "L'uomo dell'universo"), 2);
}

TEST(WordExtraction, InsertingMarksTheDocumentModified)
{
    WordDataList list;
    std::vector<bool> marks;
    list.SetChangeListener([&](const WordChange& change) { marks.push_back(change.kind == WordChange::Kind::Counted); });
    // Numbers and marks alone hold no word, so nothing is counted and the listener must not be
    // called.
    Process(list, "12 ... --");
    EXPECT_TRUE(marks.empty());
    Process(list, "word");
    // Guards the next line, as back() on an empty vector is undefined.
    ASSERT_FALSE(marks.empty());
    EXPECT_TRUE(marks.back());
}

// The whole road: split, then extract. The text after the last capitalised
// sentence start is a sentence too, so its words count.
TEST(WordExtraction, ExtractsTheWholeSample)
{
    WordDataList list;
    list.Sample().m_text = "The cat sat. The dog ran. the end";
    list.Sample().SplitIntoSentences();
    NullProgress progress;
    EXPECT_EQ(list.ExtractWords(progress), 8);
    EXPECT_EQ(list.GetTotal(), 8);
    EXPECT_EQ(Contents(list), (Entries{{"the", 3}, {"cat", 1}, {"sat", 1}, {"dog", 1}, {"ran", 1}, {"end", 1}}));
    EXPECT_EQ(list.GetCount(), 6);
}

TEST(WordExtraction, TerminatorAloneGivesAnEmptyList)
{
    WordDataList list;
    list.Sample().m_text = "1. 2. 3.";
    list.Sample().SplitIntoSentences();
    // The one sentence shows that the extraction does have something to go through; it yields no
    // words because digits and full stops hold none.
    ASSERT_EQ(list.Sample().m_sentences.size(), 1u);
    NullProgress progress;
    EXPECT_EQ(list.ExtractWords(progress), 0);
    EXPECT_EQ(list.GetCount(), 0);
}

// ---------------------------------------------------------------- progress

namespace {

// Records what the extraction asks of its display and cancels at the pump
// numbered cancelAtPump (1-based; 0 never). At every pump it notes the total so
// far, which tells after which sentence the check ran.
class ScriptedProgress : public ProgressSink {
public:
    // Keeps a reference to the list being extracted, so the list has to outlive this object.
    ScriptedProgress(const WordDataList& list, int cancelAtPump) : m_list(list), m_cancelAt(cancelAtPump) {}

    void Begin(const std::string& caption, bool withCancelButton) override
    {
        // The button leaves a mark only when it is asked for, so a plain "Begin" line in an
        // expected list also states that there was none.
        m_calls.push_back("Begin " + caption + (withCancelButton ? " +cancel" : ""));
    }
    void SetStepSize(int step) override { m_calls.push_back("SetStepSize " + std::to_string(step)); }
    void SetBounds(int lower, int upper, int step) override
    {
        m_calls.push_back("SetBounds " + std::to_string(lower) + " " + std::to_string(upper) + " " +
                          std::to_string(step));
    }
    void SetMessage(const std::string& message) override { m_calls.push_back("SetMessage " + message); }
    void SetPosition(int position) override { m_calls.push_back("SetPosition " + std::to_string(position)); }
    void Advance() override { m_calls.push_back("Advance"); }
    void PumpMessages() override
    {
        m_calls.push_back("Pump");
        // Read from the live list during the extraction. With one word in each sentence, the total
        // is also the number of sentences done so far.
        m_totalsAtPump.push_back(m_list.GetTotal());
        // The count is raised before it is compared, which makes the pumps 1-based; 0 therefore
        // never matches. The flag only answers WasCancelled, and stopping is left to the
        // extraction.
        if (++m_pumps == m_cancelAt)
            m_cancelled = true;
    }
    bool WasCancelled() const override
    {
        m_calls.push_back("WasCancelled");
        return m_cancelled;
    }
    void ReportCancelled() override { m_calls.push_back("ReportCancelled"); }
    void End() override { m_calls.push_back("End"); }

    // Mutable because WasCancelled is const and still has to record that it was called.
    mutable std::vector<std::string> m_calls;
    std::vector<int> m_totalsAtPump;

private:
    const WordDataList& m_list;
    int m_cancelAt;
    int m_pumps = 0;
    bool m_cancelled = false;
};

// Each sentence's own word: xa, xb, ...
std::string SentenceWord(std::size_t i)
{
    // The index has to be spelled in letters, since digits end a word: x1 and x2 would both be
    // counted as x.
    return MadeUpWord('x', i);
}

// A split sample of entries sentence entries, the terminator included; each
// sentence holds one word of its own.
void FillSentences(WordDataList& list, std::size_t entries)
{
    std::vector<std::string> s;
    // Written as i + 1 < entries because entries - 1 would wrap around for 0, the type being
    // unsigned.
    for (std::size_t i = 0; i + 1 < entries; ++i)
        s.push_back(SentenceWord(i) + ".");
    // The empty terminator is an entry like the others for the step and the checks, but it adds no
    // word.
    s.emplace_back();
    list.Sample().m_sentences = std::move(s);
    list.Sample().m_split = true;
}

// Compares whole strings, so "SetStepSize 1" does not also count "SetStepSize 11".
std::size_t Count(const std::vector<std::string>& calls, const std::string& call)
{
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
}

} // namespace

TEST(WordExtractionProgress, SetsUpTheDisplayThenChecksAndCloses)
{
    WordDataList list;
    // Two sentences and the terminator. The step is 3 / 100 + 1 = 1, so each of the three entries
    // is followed by Advance, Pump and WasCancelled, the empty one included, while the result is
    // only 2 words.
    FillSentences(list, 3);
    ScriptedProgress progress(list, 0);
    EXPECT_EQ(list.ExtractWords(progress), 2);
    const std::vector<std::string> expected = {"Begin Extracting words...",
                                               "SetStepSize 1",
                                               "SetBounds 0 100 1",
                                               "SetMessage Processing...",
                                               "Advance",
                                               "Pump",
                                               "WasCancelled",
                                               "Advance",
                                               "Pump",
                                               "WasCancelled",
                                               "Advance",
                                               "Pump",
                                               "WasCancelled",
                                               "End"};
    EXPECT_EQ(progress.m_calls, expected);
}

struct StepCase {
    std::size_t entries; // sentence entries, terminator included
    // The expected k, written out by hand and not computed, so that the test does not repeat the
    // formula it checks.
    int step;
};

class WordExtractionSteps : public testing::TestWithParam<StepCase> {};

// The display is updated after sentence 0 and then after every k-th sentence,
// k = n / 100 + 1.
TEST_P(WordExtractionSteps, ChecksEveryKthSentence)
{
    const StepCase& c = GetParam();
    WordDataList list;
    FillSentences(list, c.entries);
    ScriptedProgress progress(list, 0);
    list.ExtractWords(progress);

    std::vector<int> expected;
    // A check after entry i has seen i + 1 entries. With 100 entries and step 2 the checks fall on
    // 0, 2, ... 98 and find totals of 1, 3, ... 99. With 99 entries and step 1 the last check
    // follows the terminator, and the minimum holds the expected total at 98.
    for (std::size_t i = 0; i < c.entries; i += static_cast<std::size_t>(c.step))
        expected.push_back(static_cast<int>(std::min(i + 1, c.entries - 1))); // the terminator adds nothing
    EXPECT_EQ(progress.m_totalsAtPump, expected);
    EXPECT_EQ(Count(progress.m_calls, "SetStepSize " + std::to_string(c.step)), 1u);
    // The display advances once for each check, not once for each sentence.
    EXPECT_EQ(Count(progress.m_calls, "Advance"), expected.size());
    EXPECT_EQ(Count(progress.m_calls, "ReportCancelled"), 0u);
    EXPECT_EQ(progress.m_calls.back(), "End");
    EXPECT_EQ(list.GetTotal(), static_cast<int>(c.entries - 1));
    EXPECT_EQ(list.GetCount(), static_cast<int>(c.entries - 1));
}

// The sizes lie on both sides of the points where the whole-number division moves on: 99 gives
// step 1 and 100 gives 2, 199 gives 2 and 200 gives 3. A single entry is the terminator alone,
// which is still checked once, with a total of 0. For 1000 the step is 11, which makes 91 checks.
INSTANTIATE_TEST_SUITE_P(Sizes, WordExtractionSteps,
                         testing::Values(StepCase{1, 1}, StepCase{2, 1}, StepCase{99, 1}, StepCase{100, 2},
                                         StepCase{101, 2}, StepCase{199, 2}, StepCase{200, 3}, StepCase{250, 3},
                                         StepCase{1000, 11}));

// The check comes after a sentence has been processed, so even the earliest cancellation keeps the
// three words of the first one, and both the result and the total include them. "The" stays
// capitalised as no "the" was reached.
TEST(WordExtractionProgress, CancelAtTheFirstCheckLeavesTheFirstSentence)
{
    WordDataList list;
    list.Sample().m_sentences = {"The cat sat.", "Dogs run far.", "Birds fly.", ""};
    list.Sample().m_split = true;
    ScriptedProgress progress(list, 1);
    EXPECT_EQ(list.ExtractWords(progress), 3);
    EXPECT_EQ(Contents(list), (Entries{{"The", 1}, {"cat", 1}, {"sat", 1}}));
    EXPECT_EQ(list.GetTotal(), 3);
    EXPECT_EQ(Count(progress.m_calls, "ReportCancelled"), 1u);
    // One pump in all: the extraction stops at the check that finds the cancellation and does not
    // go on to the next sentence.
    EXPECT_EQ(Count(progress.m_calls, "Pump"), 1u);
    // The display is closed after a cancellation as well, and ReportCancelled comes before that.
    EXPECT_EQ(progress.m_calls.back(), "End");
    // The sample stays split as it was.
    EXPECT_EQ(list.Sample().m_sentences.size(), 4u);
    EXPECT_TRUE(list.Sample().m_split);
}

TEST(WordExtractionProgress, CancelLaterKeepsEverySentenceUpToTheCheck)
{
    struct Case {
        std::size_t entries;
        int cancelAtPump;
        // With step k = entries / 100 + 1, the p-th check follows sentence (p - 1) * k, so (p - 1)
        // * k + 1 sentences are done. For 150 entries and pump 50 that is 49 * 2 + 1 = 99.
        int sentencesDone;
    };
    const Case cases[] = {
        {50, 3, 3},  // a check after every sentence
        {150, 3, 5}, // after every second: sentences 0, 2 and 4
        {150, 50, 99},
        {250, 2, 4}, // every third: sentences 0 and 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        WordDataList list;
        FillSentences(list, c.entries);
        ScriptedProgress progress(list, c.cancelAtPump);
        // Each sentence holds one word of its own, so the words returned and the entries in the
        // list both equal the number of sentences done.
        EXPECT_EQ(list.ExtractWords(progress), c.sentencesDone);
        EXPECT_EQ(list.GetCount(), c.sentencesDone);
        // Sentences are numbered from 0, so the last one done is sentencesDone - 1. Its word must
        // be there and the word of the next sentence must not, which fixes the stop to the exact
        // sentence. The cases all stop before the terminator, so a next sentence exists.
        EXPECT_NE(list.Words().Find(SentenceWord(static_cast<std::size_t>(c.sentencesDone - 1))), WordMap::kNone);
        EXPECT_EQ(list.Words().Find(SentenceWord(static_cast<std::size_t>(c.sentencesDone))), WordMap::kNone);
        EXPECT_EQ(Count(progress.m_calls, "ReportCancelled"), 1u);
        EXPECT_EQ(Count(progress.m_calls, "Pump"), static_cast<std::size_t>(c.cancelAtPump));
        EXPECT_EQ(progress.m_calls.back(), "End");
    }
}
