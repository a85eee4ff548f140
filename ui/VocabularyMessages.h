#pragma once

#include "vocab/StoreResult.h"

#include <QString>

// What the program was doing with the learner's vocabulary when it failed.
enum class StoreTask {
    Open,   // at start, or when another vocabulary file is chosen
    Read,   // looking up the words of a document
    Change, // marking words, storing translations, recording a document
};

// The one place that puts a failed vocabulary operation into words: what
// happened, what it means for the learner's work, and the store's own
// account of it.
QString StoreFailureMessage(const StoreResult& result, StoreTask task);
