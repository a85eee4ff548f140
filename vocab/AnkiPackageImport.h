#pragma once

#include "vocab/ImportedTerms.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Anki deck packages (.apkg): a zip holding the collection, an SQLite
// database of Anki's schema 11, as "collection.anki21" or, from older
// versions and legacy exports, "collection.anki2". Newer versions write a
// zstd-compressed "collection.anki21b" of a later schema (note types in
// tables of their own) instead, with a stand-in "collection.anki2" beside it
// that only asks to update Anki: the compressed one is read, and when it
// cannot be unpacked the package is refused with NewerAnki (Anki exports one
// of the older form when "Support older Anki versions" is ticked).
//
// Each note gives one word: the text of its word field with the HTML
// removed (tags, entities, sound references, cloze markers). Its cards say
// how far the learner is: a note whose cards are all suspended (queue -1)
// or all new (queue 0) may be left out, and one whose longest interval is
// under 21 days is not yet mature.
namespace AnkiPackageImport {

struct Options {
    std::size_t wordField = 0;                   // 0-based, in every note type
    std::optional<std::size_t> translationField; // none: no translation
    bool skipSuspended = false;
    bool skipNew = false;
    bool immatureLearning = false; // not yet mature: learning rather than known
};

struct NoteType {
    std::int64_t id = 0;
    std::string name;
    std::vector<std::string> fields; // in their order on the note
};

// The collection's note types, for a learner choosing the fields.
ImportFailure NoteTypes(std::string_view package, std::vector<NoteType>& types);
// package is the .apkg's bytes.
ImportFailure Read(std::string_view package, const Options& options, ImportedTerms& terms);

// A field's text as a word: HTML tags dropped (a line break as a space),
// entities decoded, "[sound:...]" removed, "{{c1::word::hint}}" as "word",
// white space collapsed.
std::string PlainText(std::string_view html);

// Whether bytes begin as a zip archive does.
bool LooksLikeZip(std::string_view bytes);

} // namespace AnkiPackageImport
