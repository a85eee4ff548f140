#pragma once

#include "core/ProgressSink.h"

#include <cstddef>
#include <string>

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
    Cancelled,   // the user stopped the count; the words counted so far are kept
    OutOfMemory, // the machine ran out of memory; the list was emptied again
};

struct Result {
    Outcome outcome = Outcome::Analysed;
    std::size_t characters = 0; // of the sample
};

// Splits the list's sample into sentences and counts its words, after the
// length rule. The sentence list is rebuilt from the text alone, even when a
// file brought an unsplit sample with a stale list.
Result Analyse(WordDataList& list, ProgressSink& progress);

} // namespace SampleAnalysis
