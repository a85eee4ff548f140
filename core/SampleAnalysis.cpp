#include "core/SampleAnalysis.h"

#include "core/WordDataList.h"

#include <new>

namespace SampleAnalysis {

Result Analyse(WordDataList& list, ProgressSink& progress)
{
    Result result;
    TextSample& sample = *list.m_pTextSample;
    result.characters = sample.m_text.size();
    if (result.characters <= kMinimumLength) {
        result.outcome = Outcome::TooShort;
        return result;
    }
    try {
        sample.m_sentences.clear();
        sample.SplitIntoSentences();
        list.ExtractWords(progress);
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
