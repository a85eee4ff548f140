#pragma once

#include "core/ProgressSink.h"

#include <cstddef>
#include <string>
#include <string_view>

class WordDataList;

// The analysis of a learner's text, the same for a paste, an imported or
// dropped file and the command line: the length rule, the sentence split and
// the word count, with every way it can end.
namespace SampleAnalysis {

// Samples of this many characters or fewer are not analysed.
inline constexpr std::size_t kMinimumLength = 100;

enum class Outcome {
    Analysed,
    TooShort,    // the sample is not longer than kMinimumLength; nothing was counted
    Cancelled,   // the user stopped the count; the words counted so far are kept, and the
                 // sample keeps only the sentences they were counted in
    OutOfMemory, // the machine ran out of memory; the list was emptied again
};

struct Result {
    Outcome outcome = Outcome::Analysed;
    // Of the sample, in Unicode characters, where the outcome tells it (too
    // short, out of memory); for the others only known to be more than
    // kMinimumLength: counting a whole book would cost a pass over it.
    std::size_t characters = 0;
    // The sentences of the sample (the list's empty terminator not counted),
    // and how many of them were counted: all of them unless cancelled.
    std::size_t sentences = 0;
    std::size_t sentencesCounted = 0;
};

// Splits the list's sample into sentences and counts its words, after the
// length rule. The sentence list is rebuilt from the text alone, even when a
// file brought an unsplit sample with a stale list.
// The language (an ISO 639-1 code) decides where elided words are cut.
//
// A cancel keeps what was counted, and the analysis then describes exactly
// that: the sentence list ends after the last sentence counted, so the
// statistics, the sentence view and the context pages all agree with the
// words. The result says how far the count came; the sink's own cancel
// notice is not shown, since the caller has more to say.
Result Analyse(WordDataList& list, ProgressSink& progress, std::string_view languageCode = {});

// Starts the threads that the preparing and the analysis of a text of about
// this many bytes will use, in the background: called before the text is
// read or converted, their start overlaps that work.
void PrepareThreadsFor(std::size_t textBytes);

} // namespace SampleAnalysis
