#pragma once

#include "cli/CliOutput.h"
#include "core/WordMap.h"
#include "vocab/WordStatus.h"

#include <span>
#include <vector>

// The listing that `words` prints: a line "word<TAB>translation<TAB>count"
// per word, or a JSON array with one object per word; with the learner's
// status of each word as a fourth column (a "status" member) when asked.
struct WordListingOptions {
    bool json = false;
    bool withStatus = false;
    bool hideKnown = false; // leaves out the known and ignored words
};

// Writes the listing of words, in that order, to out line by line as it is
// made, so that no copy of the whole listing, nor of any word, is held.
// statuses[i] is the status of words[i]; null when neither withStatus nor
// hideKnown is asked for.
void WriteWordListing(std::span<const WordEntry> words, const WordListingOptions& options,
                      const std::vector<WordStatus>* statuses, CliOutput& out);
