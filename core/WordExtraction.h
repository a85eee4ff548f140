#pragma once

#include "core/ProgressSink.h"

#include <string_view>

class WordDataList;

// Runs the word extraction of a list's split sample, showing progress on a sink.
// A large sample is cut into the groups of sentences between two progress
// checks (a text of a script the dictionary cuts, into smaller groups within
// them); worker threads count each group on its own and the calling thread
// merges the groups in sentence order, which gives exactly what counting the
// sentences one after another gives: the same entries in the same order, the
// same counts, the same total, and the same calls on the sink.
class WordExtraction {
public:
    enum class Mode {
        Automatic,  // parallel when the sample is large enough to gain from it
        Sequential, // one sentence after another, on the calling thread
        Parallel,   // worker threads whatever the size (the store must start empty)
    };

    // Returns the list's total word count afterwards. The language code
    // decides where elided words are cut; threads 0 lets the machine decide.
    static int Run(WordDataList& list, ProgressSink& progress, std::string_view languageCode = {},
                   Mode mode = Mode::Automatic, unsigned threads = 0);
};
