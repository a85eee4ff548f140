// A text without sentence breaks is one long sentence, which the parallel
// extraction counts in pieces cut between words: the pieces must give what
// counting the sentence whole gives, whatever stands at the cuts (a word on
// each side, a hyphen, an apostrophe, an elision, a script without spaces),
// and the same calls on the progress display.
#include "core/WordDataList.h"
#include "core/WordExtraction.h"

#include <gtest/gtest.h>

#include <ostream>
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

void PrintTo(const Entry& entry, std::ostream* out)
{
    *out << entry.word << " x" << entry.count;
}

class CallLog : public ProgressSink {
public:
    void Begin(const std::string& caption, bool) override { m_calls.push_back("Begin " + caption); }
    void SetStepSize(int step) override { m_calls.push_back("SetStepSize " + std::to_string(step)); }
    void SetBounds(int, int, int) override { m_calls.push_back("SetBounds"); }
    void SetMessage(const std::string& message) override { m_calls.push_back("SetMessage " + message); }
    void SetPosition(int) override { m_calls.push_back("SetPosition"); }
    void Advance() override { m_calls.push_back("Advance"); }
    void PumpMessages() override { m_calls.push_back("Pump"); }
    bool WasCancelled() const override { return false; }
    void ReportCancelled() override { m_calls.push_back("ReportCancelled"); }
    void End() override { m_calls.push_back("End"); }

    std::vector<std::string> m_calls;
};

struct Outcome {
    std::vector<Entry> entries;
    int total = 0;
    std::vector<std::string> calls;
};

Outcome Extract(const std::vector<std::string>& sentences, WordExtraction::Mode mode)
{
    WordDataList list;
    list.Sample().m_sentences = std::vector<std::string>(sentences);
    list.Sample().m_split = true;
    CallLog progress;
    WordExtraction::Run(list, progress, "it", mode, 3);
    Outcome out;
    for (const WordEntry entry : list.Words())
        out.entries.push_back({std::string(entry.word), entry.count});
    out.total = list.GetTotal();
    out.calls = std::move(progress.m_calls);
    return out;
}

// Between the words of a long sentence: ASCII separators of every kind, a
// hyphen or an apostrophe after a word, or nothing at all.
const std::vector<std::string_view> kAnySeparators = {" ", "\n", ", ", "  ", "-", "'", "1", " - ", "\u2019", "\t", ""};
// Only separators outside ASCII, so that the only ASCII bytes between
// letters are the hyphens and the apostrophes inside words, where no cut
// may fall.
const std::vector<std::string_view> kWideSeparators = {"\u00a0", "\u3000", "\u2014"};

// Tokens that meet the cuts in every way that matters: the forms of one
// family in turn (a capital first, then lower case), words joined by a hyphen
// or an apostrophe, elisions, Cyrillic, runs of Chinese with no ASCII byte
// inside, a word longer than the counting keeps apart, and (with ASCII
// separators) words numbered from many thousands.
std::string LongSentence(std::size_t bytes, std::mt19937& rng, const std::vector<std::string_view>& separators)
{
    static const char* const tokens[] = {"God",
                                         "GOD",
                                         "god",
                                         "well-known",
                                         "Well-Known",
                                         "don't",
                                         "don\u2019t",
                                         "l'uomo",
                                         "dell'anno",
                                         "L'Uomo",
                                         "\u0441\u043b\u043e\u0432\u043e",
                                         "\u0421\u043b\u043e\u0432\u043e",
                                         "\u6211\u4eec\u5b66\u4e60\u4e2d\u6587",
                                         "stra\u00dfe",
                                         "Stra\u00dfe",
                                         "caf\u00e9",
                                         "e\u0301t\u00e9",
                                         "a-b-c",
                                         "x'y'z"};
    const bool numbered = separators == kAnySeparators;
    const std::string longWord(300, 'x');
    std::string text;
    std::size_t made = 0;
    while (text.size() < bytes) {
        switch (rng() % 9) {
        case 0:
            if (numbered)
                text += "w" + std::to_string(made++ % 50000);
            break;
        case 1:
            if (numbered)
                text += "W" + std::to_string(made++ % 50000);
            break;
        case 2: text += rng() % 50 == 0 ? longWord : std::string("q") + static_cast<char>('a' + rng() % 26); break;
        default: text += tokens[rng() % std::size(tokens)];
        }
        text += separators[rng() % separators.size()];
    }
    return text;
}

void ExpectSameAsWhole(const std::vector<std::string>& sentences)
{
    const Outcome whole = Extract(sentences, WordExtraction::Mode::Sequential);
    const Outcome pieces = Extract(sentences, WordExtraction::Mode::Parallel);
    ASSERT_EQ(pieces.entries, whole.entries);
    EXPECT_EQ(pieces.total, whole.total);
    EXPECT_EQ(pieces.calls, whole.calls);
}

TEST(LongSentenceExtraction, APieceAtATimeCountsAsTheWholeSentence)
{
    std::mt19937 rng(30);
    // In the middle, a stretch of a script without spaces longer than a
    // piece, where no cut can fall.
    std::string text = LongSentence(std::size_t{600} << 10, rng, kAnySeparators);
    for (int i = 0; i < 25000; ++i)
        text += "\u4eca\u5929\u5f88\u597d";
    ExpectSameAsWhole({text + LongSentence(std::size_t{600} << 10, rng, kAnySeparators)});
}

TEST(LongSentenceExtraction, NoCutFallsInsideAWordOfHyphensOrApostrophes)
{
    std::mt19937 rng(17);
    ExpectSameAsWhole({LongSentence(std::size_t{1} << 20, rng, kWideSeparators)});
}

TEST(LongSentenceExtraction, AScriptWithoutSpacesIsCutWhereItHasThem)
{
    // Mostly Chinese, which the counting cuts in smaller pieces, with the
    // blanks, digits and Latin words a page of it has.
    static const char* const tokens[] = {"\u6211\u4eec", "\u670b\u53cb", "\u5b66\u4e60\u4e2d\u6587",
                                         "\u4eca\u5929", "\u5f88\u597d", "Beijing",
                                         "beijing",      "\u5317\u4eac"};
    static const char* const separators[] = {"", "", "", " ", "\n", "2026", "\uff0c"};
    std::mt19937 rng(64);
    std::string text;
    while (text.size() < (std::size_t{400} << 10)) {
        text += tokens[rng() % std::size(tokens)];
        text += separators[rng() % std::size(separators)];
    }
    ExpectSameAsWhole({text});
}

TEST(LongSentenceExtraction, LongAndShortSentencesTogetherCountAsOneAfterAnother)
{
    // Long sentences among short ones, in the first span and in later ones,
    // and one that ends the text.
    std::mt19937 rng(4);
    std::vector<std::string> sentences = {LongSentence(std::size_t{400} << 10, rng, kAnySeparators)};
    for (int i = 0; i < 300; ++i) {
        const bool isLong = i % 97 == 50;
        sentences.push_back(LongSentence(isLong ? std::size_t{400} << 10 : 40 + rng() % 200, rng, kAnySeparators) +
                            ".");
    }
    sentences.push_back(LongSentence(std::size_t{400} << 10, rng, kAnySeparators));
    ExpectSameAsWhole(sentences);
}

} // namespace
