#pragma once

#include "vocab/CoveragePoint.h"
#include "vocab/WordStatus.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// How much of a document the learner already understands.
//
// Known and ignored words are understood: they make up the share of running
// text covered. "Known words" counts the known ones alone, since ignored
// words (names, numbers) are nothing the learner learned. Running words are
// the counts of the document's word list added up.
struct Coverage {
    std::size_t distinctWords = 0;   // M
    std::size_t knownWords = 0;      // N: status known
    std::size_t understoodWords = 0; // known or ignored
    std::int64_t runningWords = 0;
    std::int64_t runningUnderstood = 0;
    double percent = 0.0; // runningUnderstood of runningWords, 0..100
    // How many more of the most frequent words not yet understood must be
    // learned so that 95 % of the running words are; 0 when that is reached.
    std::size_t wordsTo95 = 0;
    // For k = 0..M most frequent words learned, the share of running words
    // they cover: the best any learner of k words could do. Thinned to at
    // most about maxPoints points, always keeping the first and the last.
    std::vector<CoveragePoint> curve;
    // Where the learner stands: understood words and their share.
    CoveragePoint learner;
};

// counts[i] and statuses[i] belong to the document's i-th distinct word.
Coverage ComputeCoverage(std::span<const std::int64_t> counts, std::span<const WordStatus> statuses,
                         std::size_t maxPoints = 500);

// The share with one decimal, cut (never rounded up) so that a text is never
// shown as covered further than it is: 94.97 shows as "94.9", not "95.0".
std::string FormatPercent(std::int64_t part, std::int64_t whole);
