#pragma once

#include <cstddef>
#include <optional>
#include <string>

// What `known import` is told of the file it reads, beyond its name.
struct ImportOptions {
    enum class Format { Guess, Apkg, Csv, Tsv };
    Format format = Format::Guess;               // --format; Guess: from the suffix, then the content
    std::optional<std::size_t> wordField;        // --word-field N, 1-based (an Anki deck's)
    std::optional<std::size_t> translationField; // --translation-field N, 1-based
    bool skipSuspended = false;                  // --skip-suspended
    bool skipNew = false;                        // --skip-new
    bool immatureLearning = false;               // --immature-learning
    bool dryRun = false;                         // --dry-run: the preview only, nothing written
};
