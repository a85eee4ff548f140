#pragma once

#include "archive/AtomicFile.h"
#include "archive/FileResult.h"
#include "export/AnkiNote.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A deck of flashcards for Anki, in the two forms Anki imports: a deck
// package (.apkg) and a text file (.txt).
//
// Every note is of the note type "Lexivore word" (fields Word, Translation,
// Sentence, Source, Count; one card, the word on the front), tagged with the
// language code and the word's status. Note ids, card ids and GUIDs are
// derived from the language and the word's key, the note type's and the
// deck's ids from their names, so exporting the same words again updates the
// notes already in Anki instead of adding copies.
struct AnkiDeck {
    std::string language; // "en"
    std::string name;     // the deck's name in Anki
    // When the notes were changed, in seconds since 1970: Anki updates a
    // note it has when the imported one is newer.
    std::int64_t modified = 0;
    bool includeTranslation = true;
    std::vector<AnkiNote> notes;
};

// Writes the deck package: a zip of "collection.anki2" (an Anki collection
// database of schema 11, as Anki's own legacy export writes it) and "media"
// (an empty list). The old file is replaced only once the new one is
// complete.
FileResult WriteAnkiPackage(const std::string& path, const AnkiDeck& deck, const OutputWrapper& wrapOutput = {});

// The text-import form: header lines that set the separator, HTML, note type,
// deck, columns, and which columns hold the tags and the GUID, then one
// tab-separated line per note.
std::string FormatAnkiText(const AnkiDeck& deck);
FileResult WriteAnkiText(const std::string& path, const AnkiDeck& deck, const OutputWrapper& wrapOutput = {});

// The identities and checksums, as the package holds them.
namespace AnkiIds {

inline constexpr std::string_view kNoteTypeName = "Lexivore word";

// Anki ids are creation times in milliseconds, and Anki shows them as such;
// the derived ids stay within 2001..2018 so that they read as dates.
std::int64_t NoteId(std::string_view language, std::string_view key);
std::int64_t CardId(std::string_view language, std::string_view key);
std::int64_t NoteTypeId();
std::int64_t DeckId(std::string_view deckName);
// Ten characters of Anki's GUID alphabet (base 91), no tab, space or quote.
std::string Guid(std::string_view language, std::string_view key);
// Anki's duplicate check: the first 8 hex digits of the SHA-1 of the first
// field with its HTML removed, as a number.
std::int64_t Checksum(std::string_view plainText);

} // namespace AnkiIds
