/*
 * Turns plain descriptions of note types, notes and cards into the bytes of an Anki package,
 * without touching the disk. Collection builds the database in memory and serialises it to a
 * string; Package puts that string and an empty media list into an archive through Zip. Package
 * uses the default schema, so a test that wants the later schema or a compressed collection
 * combines Collection, Compressed and Zip itself. SQL run through Exec reports its errors as
 * exceptions.
 */
#pragma once

// Anki deck packages built in code with the layout Anki's schema 11 gives
// them: a zip of the collection (SQLite tables col, notes, cards, revlog,
// graves; the note types as JSON in col.models; a note's fields joined by
// U+001F) and the media list. There is no Anki in Debian to make them.

#include "archive/ZipLibrary.h"

#include <sqlite3.h>
#include <zip.h>
#include <zstd.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace AnkiFixture {

// The defaults are the same as kMature, so a card that is not described further is a review card
// with an interval of 30 days.
struct Card {
    int type = 2;  // 0 new, 1 learning, 2 review
    int queue = 2; // -1 suspended, 0 new, 1 learning, 2 review
    int ivl = 30;  // days
};

// The mid has to equal the id of one of the NoteTypes for the fields to get their names. The order
// of the fields is their ord. Cards are numbered from 0 in the order given, and an empty vector
// makes a note without cards.
struct Note {
    std::int64_t mid = 0;
    std::vector<std::string> fields;
    std::vector<Card> cards = {Card{}};
};

// A field has no number of its own: its index in the vector is written as its ord.
struct NoteType {
    std::int64_t id = 0;
    std::string name;
    std::vector<std::string> fields;
};

inline const Card kNew{0, 0, 0};
// The type still says review; only the queue shows that the card is suspended, so a reader that
// looks at the type alone takes it for an active one.
inline const Card kSuspended{2, -1, 40};
// Anki calls a review card mature from an interval of 21 days, and the 5 and 30 days of these two
// lie on either side of that.
inline const Card kYoung{2, 2, 5};
inline const Card kMature{2, 2, 30};

// Runs a whole script, as sqlite3_exec takes several statements separated by semicolons, and
// throws at the first one that fails.
inline void Exec(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The message belongs to SQLite, so it is copied before it is freed and only then thrown.
        // SQLite may also leave the pointer null, hence the fallback text.
        const std::string what = error ? error : "sqlite3_exec failed";
        sqlite3_free(error);
        throw std::runtime_error(what);
    }
}

// A JSON string of plain ASCII names, as the fixtures use.
inline std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// Gives one JSON object keyed by the type's id as a string, with the same id repeated inside as a
// number. No types give "{}". The single card template is the same for every type, whatever its
// fields are called.
inline std::string ModelsJson(const std::vector<NoteType>& types)
{
    std::string json = "{";
    for (std::size_t t = 0; t < types.size(); ++t) {
        const NoteType& type = types[t];
        if (t > 0)
            json += ',';
        json += Quoted(std::to_string(type.id)) + ":{\"id\":" + std::to_string(type.id) +
                ",\"name\":" + Quoted(type.name) +
                ",\"type\":0,\"mod\":1700000000,\"usn\":-1,\"sortf\":0,"
                "\"did\":1,\"css\":\".card {}\",\"latexPre\":\"\",\"latexPost\":\"\",\"req\":[[0,\"any\",[0]]],"
                "\"tmpls\":[{\"name\":\"Card 1\",\"ord\":0,\"qfmt\":\"{{Front}}\",\"afmt\":\"{{Back}}\","
                "\"bqfmt\":\"\",\"bafmt\":\"\",\"did\":null}],\"flds\":[";
        // Listed in reverse order of ord: the reader must go by ord.
        for (std::size_t f = type.fields.size(); f-- > 0;) {
            // The loop tests f before lowering it, so the unsigned index runs from size - 1 to 0
            // and an empty list is skipped. For Front and Back it writes Back with ord 1 and then
            // Front with ord 0.
            json += "{\"name\":" + Quoted(type.fields[f]) + ",\"ord\":" + std::to_string(f) +
                    ",\"sticky\":false,\"rtl\":false,\"font\":\"Arial\",\"size\":20,\"media\":[]}";
            // Counting down, ord 0 comes last and is the one without a comma after it.
            if (f > 0)
                json += ',';
        }
        json += "],\"tags\":[],\"vers\":[]}";
    }
    return json + "}";
}

// Schema 11 keeps the note types in col.models; the later schema of the
// compressed collection in tables of their own, with names in Anki's
// "unicase" collation, and col.models empty.
enum class Schema { Eleven, Eighteen };

// The collection database's bytes.
inline std::string Collection(const std::vector<NoteType>& types, const std::vector<Note>& notes,
                              Schema schema = Schema::Eleven)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Has to be registered before the notetypes and fields tables are made, since their name
    // columns and unique indexes use it. A collation belongs to the connection and is not stored
    // in the database, so a reader that compares or sorts these names must register its own.
    sqlite3_create_collation(
        db, "unicase", SQLITE_UTF8, nullptr, [](void*, int a, const void* x, int b, const void* y) {
            const int shared =
                sqlite3_strnicmp(static_cast<const char*>(x), static_cast<const char*>(y), a < b ? a : b);
            // When the shared length is equal but for ASCII case, the shorter name sorts first:
            // "ab" before "abc". "Front" and "front" compare as equal, so the unique indexes take
            // them for one name.
            return shared != 0 ? shared : (a > b) - (a < b);
        });
    Exec(db, R"(
CREATE TABLE col (id integer primary key, crt integer not null, mod integer not null, scm integer not null,
  ver integer not null, dty integer not null, usn integer not null, ls integer not null, conf text not null,
  models text not null, decks text not null, dconf text not null, tags text not null);
CREATE TABLE notes (id integer primary key, guid text not null, mid integer not null, mod integer not null,
  usn integer not null, tags text not null, flds text not null, sfld integer not null, csum integer not null,
  flags integer not null, data text not null);
CREATE TABLE cards (id integer primary key, nid integer not null, did integer not null, ord integer not null,
  mod integer not null, usn integer not null, type integer not null, queue integer not null, due integer not null,
  ivl integer not null, factor integer not null, reps integer not null, lapses integer not null,
  left integer not null, odue integer not null, odid integer not null, flags integer not null, data text not null);
CREATE TABLE revlog (id integer primary key, cid integer not null, usn integer not null, ease integer not null,
  ivl integer not null, lastIvl integer not null, factor integer not null, time integer not null,
  type integer not null);
CREATE TABLE graves (usn integer not null, oid integer not null, type integer not null);
CREATE INDEX ix_notes_usn on notes (usn);
CREATE INDEX ix_cards_usn on cards (usn);
CREATE INDEX ix_cards_nid on cards (nid);
)");
    if (schema == Schema::Eighteen) {
        Exec(db, R"(
CREATE TABLE notetypes (id integer NOT NULL PRIMARY KEY, name text NOT NULL COLLATE unicase,
  mtime_secs integer NOT NULL, usn integer NOT NULL, config blob NOT NULL);
CREATE UNIQUE INDEX idx_notetypes_name ON notetypes (name);
CREATE TABLE fields (ntid integer NOT NULL, ord integer NOT NULL, name text NOT NULL COLLATE unicase,
  config blob NOT NULL, PRIMARY KEY (ntid, ord)) without rowid;
CREATE UNIQUE INDEX idx_fields_name_ntid ON fields (name, ntid);
)");
        for (const NoteType& type : types) {
            // Names go into the SQL as they are, so the fixtures' names must not contain an
            // apostrophe.
            Exec(db, "INSERT INTO notetypes VALUES (" + std::to_string(type.id) + ", '" + type.name +
                         "', 1700000000, -1, x'')");
            // Inserted last field first: the reader must go by ord.
            for (std::size_t f = type.fields.size(); f-- > 0;)
                Exec(db, "INSERT INTO fields VALUES (" + std::to_string(type.id) + ", " + std::to_string(f) + ", '" +
                             type.fields[f] + "', x'')");
        }
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO col VALUES (1, 1700000000, 1700000000000, 1700000000000, 11, 0, 0, 0, '{}', ?1,"
                       " '{\"1\":{\"id\":1,\"name\":\"Default\"}}', '{}', '{}')",
                       -1, &statement, nullptr);
    // The later schema leaves models as an empty string, which still satisfies the column's NOT
    // NULL. The ver column is 11 for both schemas; what differs is this text and the added tables.
    const std::string models = schema == Schema::Eleven ? ModelsJson(types) : std::string();
    sqlite3_bind_text(statement, 1, models.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(statement);
    sqlite3_finalize(statement);
    // Counts on across all notes, because the card id is the primary key of the whole table and
    // not per note.
    std::int64_t cardId = 1500000000000;
    for (std::size_t n = 0; n < notes.size(); ++n) {
        // The separator goes before every field but the first: "a" and "b" become a, U+001F, b. An
        // empty field still keeps its separator, so the positions stay right.
        std::string flds;
        for (std::size_t f = 0; f < notes[n].fields.size(); ++f)
            flds.append(f ? "\x1f" : "").append(notes[n].fields[f]);
        const std::int64_t noteId = 1400000000000 + static_cast<std::int64_t>(n);
        sqlite3_prepare_v2(db, "INSERT INTO notes VALUES (?1, ?2, ?3, 1700000000, -1, '', ?4, ?5, 0, 0, '')", -1,
                           &statement, nullptr);
        sqlite3_bind_int64(statement, 1, noteId);
        const std::string guid = std::to_string(n).insert(0, 1, 'g');
        sqlite3_bind_text(statement, 2, guid.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(statement, 3, notes[n].mid);
        sqlite3_bind_text(statement, 4, flds.c_str(), static_cast<int>(flds.size()), SQLITE_TRANSIENT);
        // The sort field is the first field's text, or empty when the note has none. The column
        // has integer affinity, so a first field such as "42" is stored as a number. The checksum
        // is a plain 0.
        sqlite3_bind_text(statement, 5, notes[n].fields.empty() ? "" : notes[n].fields[0].c_str(), -1,
                          SQLITE_TRANSIENT);
        sqlite3_step(statement);
        sqlite3_finalize(statement);
        for (std::size_t c = 0; c < notes[n].cards.size(); ++c) {
            const Card& card = notes[n].cards[c];
            // Only type, queue and interval come from the Card. The rest is the same for all: deck
            // 1, due 0, factor 2500 and 3 repetitions, even for a new card.
            Exec(db, "INSERT INTO cards VALUES (" + std::to_string(cardId++) + "," + std::to_string(noteId) + ",1," +
                         std::to_string(c) + ",1700000000,-1," + std::to_string(card.type) + "," +
                         std::to_string(card.queue) + ",0," + std::to_string(card.ivl) + ",2500,3,0,0,0,0,0,'')");
        }
    }
    sqlite3_int64 size = 0;
    // Gives the bytes a database file would hold, in memory that the caller must free with
    // sqlite3_free; hence the copy into a string first.
    unsigned char* data = sqlite3_serialize(db, "main", &size, 0);
    std::string bytes(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
    sqlite3_free(data);
    sqlite3_close(db);
    return bytes;
}

// A zip of the named entries, deflated as Anki writes them.
inline std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries)
{
    const ZipLibrary::Functions& zip = *ZipLibrary::Get();
    zip_error_t error;
    zip.zip_error_init(&error);
    zip_source_t* buffer = zip.zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip.zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    // Closing the archive gives up its reference to the buffer. This extra one keeps the buffer
    // alive for reading afterwards and is released by zip_source_free below.
    zip.zip_source_keep(buffer);
    // The sources point to the caller's bytes without copying them, and libzip reads them only in
    // zip_close, so the entries must outlive that call.
    for (const auto& [name, bytes] : entries)
        zip.zip_file_add(archive, name.c_str(), zip.zip_source_buffer(archive, bytes.data(), bytes.size(), 0),
                         ZIP_FL_ENC_UTF_8);
    zip.zip_close(archive);
    zip.zip_source_open(buffer);
    std::string out;
    char chunk[65536];
    zip_int64_t n = 0;
    // Both the end of the data (0) and a read error (-1) end the loop.
    while ((n = zip.zip_source_read(buffer, chunk, sizeof chunk)) > 0)
        out.append(chunk, static_cast<std::size_t>(n));
    zip.zip_source_close(buffer);
    zip.zip_source_free(buffer);
    zip.zip_error_fini(&error);
    return out;
}

// Bytes compressed as zstd frames, as newer Anki compresses its collection.
inline std::string Compressed(const std::string& bytes)
{
    // ZSTD_compressBound is the largest size the result can have, so the output always fits; the
    // string is then cut to the size really written.
    std::string out(ZSTD_compressBound(bytes.size()), '\0');
    out.resize(ZSTD_compress(out.data(), out.size(), bytes.data(), bytes.size(), 3));
    return out;
}

inline std::string Package(const std::string& collectionName, const std::vector<NoteType>& types,
                           const std::vector<Note>& notes)
{
    return Zip({{collectionName, Collection(types, notes)}, {"media", "{}"}});
}

} // namespace AnkiFixture
