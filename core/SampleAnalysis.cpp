#include "core/SampleAnalysis.h"

#include "archive/Parallel.h"
#include "archive/PhaseTimer.h"
#include "archive/Utf8.h"
#include "core/Unicode.h"
#include "core/WordDataList.h"
#include "core/WordScanner.h"

#include <cstdint>
#include <new>
#include <string>
#include <vector>

namespace SampleAnalysis {

namespace {

// Passes everything on to the caller's sink but the cancel notice.
class QuietCancelProgress : public ProgressSink {
public:
    explicit QuietCancelProgress(ProgressSink& sink) : m_sink(sink) {}
    void Begin(const std::string& caption, bool withCancelButton) override { m_sink.Begin(caption, withCancelButton); }
    void SetStepSize(int step) override { m_sink.SetStepSize(step); }
    void SetBounds(int lower, int upper, int step) override { m_sink.SetBounds(lower, upper, step); }
    void SetMessage(const std::string& message) override { m_sink.SetMessage(message); }
    void SetPosition(int position) override { m_sink.SetPosition(position); }
    void Advance() override { m_sink.Advance(); }
    void PumpMessages() override { m_sink.PumpMessages(); }
    bool WasCancelled() const override { return m_sink.WasCancelled(); }
    void ReportCancelled() override {}
    void End() override { m_sink.End(); }

private:
    ProgressSink& m_sink;
};

// How many sentences from the first on hold the words counted: the count
// stops between sentences, so the words of the first n sentences add up to
// exactly the words counted.
std::size_t SentencesHolding(const SentenceList& sentences, std::size_t sentenceCount, std::int64_t words,
                             std::string_view languageCode)
{
    WordScanner scanner(languageCode);
    std::int64_t seen = 0;
    std::size_t n = 0;
    while (n < sentenceCount && seen < words) {
        scanner.Reset(sentences[n]);
        std::string_view token;
        while (scanner.Next(token))
            ++seen;
        ++n;
    }
    return n;
}

// Cuts the sample's sentence list after its first keep sentences and puts the
// terminator back at its end.
void KeepFirstSentences(TextSample& sample, std::size_t keep)
{
    struct Kept {
        std::size_t offset = 0;
        std::size_t length = 0;
        std::string owned;
        bool isPiece = true;
    };
    const std::string& text = sample.m_text;
    const auto begin = reinterpret_cast<std::uintptr_t>(text.data());
    std::vector<Kept> kept;
    kept.reserve(keep);
    for (std::size_t i = 0; i < keep && i < sample.m_sentences.size(); ++i) {
        const std::string_view s = sample.m_sentences[i];
        const auto at = reinterpret_cast<std::uintptr_t>(s.data());
        if (at >= begin && at + s.size() <= begin + text.size())
            kept.push_back({.offset = at - begin, .length = s.size(), .owned = {}, .isPiece = true});
        else
            kept.push_back({.offset = 0, .length = 0, .owned = std::string(s), .isPiece = false});
    }
    sample.m_sentences.clear();
    sample.m_sentences.reserve(kept.size() + 1);
    for (Kept& k : kept) {
        if (k.isPiece)
            sample.m_sentences.AddPiece(k.offset, k.length);
        else
            sample.m_sentences.AddOwned(std::move(k.owned));
    }
    sample.m_sentences.AddPiece(text.size(), 0);
}

// The characters of text when it has no more than kMinimumLength of them;
// otherwise a count above it, made from the text's start.
std::size_t CharactersBeyondMinimum(std::string_view text)
{
    constexpr std::size_t kStep = 4096;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size() && characters <= kMinimumLength; at += kStep)
        characters += Utf8::CountCharacters(text.substr(at, kStep));
    return characters;
}

} // namespace

void PrepareThreadsFor(std::size_t textBytes)
{
    // The Unicode checks cut a text into the most pieces of all its passes.
    Parallel::Prepare(Unicode::PiecesFor(textBytes));
}

Result Analyse(WordDataList& list, ProgressSink& progress, std::string_view languageCode)
{
    Result result;
    TextSample& sample = list.Sample();
    // Characters, not bytes: a hundred accented letters are a hundred. Only
    // as far as the rule needs: a few hundred bytes of a book.
    result.characters = CharactersBeyondMinimum(sample.m_text);
    if (result.characters <= kMinimumLength) {
        result.outcome = Outcome::TooShort;
        return result;
    }
    const std::int64_t totalBefore = list.GetTotal();
    try {
        sample.m_sentences.clear();
        PhaseTimer split("split");
        sample.SplitIntoSentences();
        split.Stop();
        // The list ends in an empty terminator, which is no sentence.
        result.sentences = sample.m_sentences.empty() ? 0 : sample.m_sentences.size() - 1;
        result.sentencesCounted = result.sentences;
        QuietCancelProgress quiet(progress);
        PhaseTimer extract("extract");
        list.ExtractWords(quiet, languageCode);
        extract.Stop();
        if (progress.WasCancelled()) {
            result.outcome = Outcome::Cancelled;
            result.sentencesCounted =
                SentencesHolding(sample.m_sentences, result.sentences, list.GetTotal() - totalBefore, languageCode);
            KeepFirstSentences(sample, result.sentencesCounted);
        }
    } catch (const std::bad_alloc&) {
        progress.End();
        result.characters = Utf8::CountCharacters(sample.m_text);
        // A half-counted list would pass for the analysis of the text; an
        // empty one says plainly that there is none.
        std::string text = std::move(sample.m_text);
        list.Clear();
        text.clear();
        result.outcome = Outcome::OutOfMemory;
        return result;
    }
    return result;
}

} // namespace SampleAnalysis
