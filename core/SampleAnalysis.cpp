#include "core/SampleAnalysis.h"

#include "archive/PhaseTimer.h"
#include "archive/Utf8.h"
#include "core/WordDataList.h"

#include <new>

namespace SampleAnalysis {

Result Analyse(WordDataList& list, ProgressSink& progress, std::string_view languageCode)
{
    Result result;
    TextSample& sample = *list.m_pTextSample;
    // Characters, not bytes: a hundred accented letters are a hundred.
    result.characters = Utf8::CountCharacters(sample.m_text);
    if (result.characters <= kMinimumLength) {
        result.outcome = Outcome::TooShort;
        return result;
    }
    try {
        sample.m_sentences.clear();
        PhaseTimer split("split");
        sample.SplitIntoSentences();
        split.Stop();
        PhaseTimer extract("extract");
        list.ExtractWords(progress, languageCode);
    } catch (const std::bad_alloc&) {
        progress.End();
        // A half-counted list would pass for the analysis of the text; an
        // empty one says plainly that there is none.
        std::string text = std::move(sample.m_text);
        list.Clear();
        text.clear();
        result.outcome = Outcome::OutOfMemory;
        return result;
    }
    if (progress.WasCancelled())
        result.outcome = Outcome::Cancelled;
    return result;
}

} // namespace SampleAnalysis
