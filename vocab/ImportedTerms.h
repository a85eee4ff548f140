#pragma once

#include "vocab/WordListText.h"

#include <cstddef>
#include <string>
#include <vector>

// The words read from another program's file (an Anki deck, a reading tool's
// term list), ready for VocabularyStore::Import, with what was left out and
// why, so that the learner is told of every line that did not arrive.
struct ImportedTerms {
    std::vector<WordListText::Entry> entries;
    std::size_t leftOut = 0;       // cards or rows left out as asked (suspended, new)
    std::size_t unusable = 0;      // empty after cleaning, too long, or holding control characters
    std::size_t otherLanguage = 0; // term-list rows of a language other than the one imported
    // Rows that name a parent word: the store keeps no link between words,
    // so the link is not imported (the word itself is).
    std::size_t parentsNotKept = 0;
};

// Why a file could not be read as a whole; nothing of it is imported then.
struct ImportFailure {
    enum class Problem {
        None,
        ZipUnavailable,       // libzip cannot be loaded (detail says why)
        NotAPackage,          // not a zip archive
        NoCollection,         // a zip without an Anki collection in it
        NewerAnki,            // a compressed collection of newer Anki versions that cannot be unpacked
        CollectionUnreadable, // the collection is no SQLite database Anki writes (detail)
        NoSuchField,          // the note type subject has no field number field (1-based)
        NoTermColumn,         // the header row has no "term" column
        UnclosedQuote,        // the quoted field that starts on line never ends
        UnknownStatus,        // line gives the status subject, which is none we know
        NotText,              // line is not UTF-8
    };
    Problem problem = Problem::None;
    std::string detail;
    std::string subject;
    std::size_t line = 0;
    std::size_t field = 0;

    bool ok() const { return problem == Problem::None; }
    static ImportFailure Of(Problem problem, std::string detail = {})
    {
        ImportFailure f;
        f.problem = problem;
        f.detail = std::move(detail);
        return f;
    }
};
