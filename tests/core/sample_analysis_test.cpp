// The analysis of a sample as every front end runs it, and above all what a
// cancel leaves: the words counted so far, and a sample that describes them.
#include "core/SampleAnalysis.h"

#include "core/WordDataList.h"
#include "core/WordScanner.h"
#include "tests/support/MadeUpWords.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Cancels at the pump numbered cancelAtPump (1-based; 0 never) and counts the
// cancel notices it is asked to show.
class CancelAt : public NullProgress {
public:
    explicit CancelAt(int cancelAtPump) : m_cancelAt(cancelAtPump) {}
    void PumpMessages() override
    {
        if (++m_pumps == m_cancelAt)
            m_cancelled = true;
    }
    bool WasCancelled() const override { return m_cancelled; }
    void ReportCancelled() override { ++m_notices; }
    int m_notices = 0;

private:
    int m_cancelAt;
    int m_pumps = 0;
    bool m_cancelled = false;
};

// The sentences' own words: wa, wb, ...
std::string Own(std::size_t i)
{
    return MadeUpWord('w', i);
}

// Sentences of a few words each, every one with a word of its own.
std::string Text(int sentences)
{
    std::string text;
    for (int i = 0; i < sentences; ++i) {
        text += "The word ";
        text += Own(static_cast<std::size_t>(i));
        text += " stands in sentence number";
        // Some sentences hold a word that others also hold.
        text += i % 3 == 0 ? " again. " : ". ";
    }
    return text;
}

std::map<std::string, int> Counts(const WordDataList& list)
{
    std::map<std::string, int> counts;
    for (const WordEntry entry : list.Words())
        counts[std::string(entry.word)] = entry.count;
    return counts;
}

// The words of the first n sentences of text, counted one sentence after the
// other by a list of its own: what a cancel after sentence n must leave.
std::map<std::string, int> CountsOfFirst(const std::string& text, std::size_t n)
{
    WordDataList list;
    list.Sample().m_text = text;
    list.Sample().SplitIntoSentences();
    WordScanner scanner;
    for (std::size_t i = 0; i < n; ++i)
        list.SetTotal(list.GetTotal() + list.ProcessSentence(list.Sample().m_sentences[i], scanner));
    return Counts(list);
}

struct CancelCase {
    const char* name;
    int sentences;
    int cancelAtPump;
};

class AnalysisCancel : public testing::TestWithParam<CancelCase> {};

TEST_P(AnalysisCancel, KeepsTheCountedWordsAndOnlyTheirSentences)
{
    const CancelCase& c = GetParam();
    WordDataList list;
    list.Sample().m_text = Text(c.sentences);
    const std::string text = list.Sample().m_text;
    CancelAt progress(c.cancelAtPump);

    const SampleAnalysis::Result result = SampleAnalysis::Analyse(list, progress);

    EXPECT_EQ(result.outcome, SampleAnalysis::Outcome::Cancelled);
    EXPECT_EQ(result.sentences, static_cast<std::size_t>(c.sentences));
    ASSERT_GT(result.sentencesCounted, 0u);
    ASSERT_LT(result.sentencesCounted, result.sentences);
    EXPECT_EQ(progress.m_notices, 0) << "the caller tells the user, with the figures";
    // The sample keeps the counted sentences and the terminator.
    const SentenceList& kept = list.Sample().m_sentences;
    ASSERT_EQ(kept.size(), result.sentencesCounted + 1);
    EXPECT_TRUE(kept.back().empty());
    EXPECT_EQ(kept[0], "The word wa stands in sentence number again.");
    EXPECT_EQ(list.Sample().m_text, text) << "the text itself stays whole";
    EXPECT_TRUE(list.Sample().m_split);
    // The words are exactly those of the kept sentences.
    EXPECT_EQ(Counts(list), CountsOfFirst(text, result.sentencesCounted));
    EXPECT_NE(list.Words().Find(Own(result.sentencesCounted - 1)), WordMap::kNone);
    EXPECT_EQ(list.Words().Find(Own(result.sentencesCounted)), WordMap::kNone);
}

INSTANTIATE_TEST_SUITE_P(Checks, AnalysisCancel,
                         testing::Values(CancelCase{"AtTheFirstCheck", 40, 1}, CancelCase{"ALittleLater", 40, 7},
                                         CancelCase{"EveryThirdSentenceChecked", 250, 20},
                                         // Over a megabyte of text: counted in parallel groups.
                                         CancelCase{"ABookCountedInParallel", 30000, 40}),
                         [](const testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

TEST(Analysis, AFinishedCountHasEverySentence)
{
    WordDataList list;
    list.Sample().m_text = Text(12);
    CancelAt progress(0);
    const SampleAnalysis::Result result = SampleAnalysis::Analyse(list, progress);
    EXPECT_EQ(result.outcome, SampleAnalysis::Outcome::Analysed);
    EXPECT_EQ(result.sentences, 12u);
    EXPECT_EQ(result.sentencesCounted, 12u);
    EXPECT_EQ(list.Sample().m_sentences.size(), 13u);
    EXPECT_EQ(Counts(list), CountsOfFirst(list.Sample().m_text, 12));
}

TEST(Analysis, ATooShortSampleCountsNothing)
{
    WordDataList list;
    list.Sample().m_text = "Too short.";
    CancelAt progress(1);
    const SampleAnalysis::Result result = SampleAnalysis::Analyse(list, progress);
    EXPECT_EQ(result.outcome, SampleAnalysis::Outcome::TooShort);
    EXPECT_EQ(result.sentences, 0u);
    EXPECT_EQ(list.GetCount(), 0);
}

} // namespace
