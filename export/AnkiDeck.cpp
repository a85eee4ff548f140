/*
 * Writes a deck of vocabulary notes for Anki in two forms: a package, which is a zip around an
 * SQLite collection, and a tab-separated text. For the package, BuildCollection fills an in-memory
 * database and hands its bytes to BuildPackage, whose zip goes to WriteBytes; a BuildError thrown
 * on the way ends in WriteAnkiPackage. The text goes from FormatAnkiText to WriteBytes. Both forms
 * take fields, tags and guids from the same helpers, so a note carries the same guid in either.
 * Ids and guids start from hashes, not from a clock or random numbers, so a repeated export
 * arrives at the same ones.
 */
#include "export/AnkiDeck.h"

#include "archive/ArchiveError.h"
#include "archive/ZipLibrary.h"
#include "core/HtmlEscape.h"
#include "export/JsonText.h"

#include <nettle/sha1.h>
#include <sqlite3.h>

#include <array>
#include <memory>
#include <set>

namespace {

// The separator of a note's fields in the collection.
constexpr char kFieldSeparator = '\x1f';

// The order is shared by Fields(), by the note type's "ord" numbers and by the text header, whose
// tags and guid columns 6 and 7 follow these five. The card templates refer to the names, so a
// renamed field must be renamed there too.
constexpr std::array<const char*, 5> kFieldNames = {"Word", "Translation", "Sentence", "Source", "Count"};

// Ids lie in [kIdBase, kIdBase + kIdSpan): 2001-09-09 .. 2018-11-29 as times
// in milliseconds.
constexpr std::int64_t kIdBase = 1'000'000'000'000;
constexpr std::int64_t kIdSpan = std::int64_t{1} << 39;

std::array<std::uint8_t, SHA1_DIGEST_SIZE> Sha1(std::string_view text)
{
    sha1_ctx context;
    sha1_init(&context);
    sha1_update(&context, text.size(), reinterpret_cast<const std::uint8_t*>(text.data()));
    std::array<std::uint8_t, SHA1_DIGEST_SIZE> digest{};
    sha1_digest(&context, digest.size(), digest.data());
    return digest;
}

std::uint64_t Hash64(std::string_view kind, std::string_view a, std::string_view b = {})
{
    // Each part is preceded by the separator, so that "ab" with "c" and "a" with "bc" hash
    // differently. The kind keeps a note, its card and its guid apart though language and key are
    // the same. Changing this text changes every id and guid made from it, and Anki would no
    // longer recognise notes imported before.
    std::string text = "lexivore";
    for (std::string_view part : {kind, a, b}) {
        text += kFieldSeparator;
        text += part;
    }
    const auto digest = Sha1(text);
    // The first eight digest bytes, the first one most significant, so the value does not depend
    // on the machine's byte order.
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
        value = (value << 8) | digest[static_cast<std::size_t>(i)];
    return value;
}

std::int64_t IdFrom(std::uint64_t hash)
{
    // The remainder is below kIdSpan, so it fits a signed integer and stays in the range: a hash
    // of kIdSpan + 5 gives kIdBase + 5.
    return kIdBase + static_cast<std::int64_t>(hash % static_cast<std::uint64_t>(kIdSpan));
}

std::string_view KeyOf(const AnkiNote& note)
{
    // A note without a key of its own is identified by its word. The view points into the note,
    // which must outlive it.
    return note.key.empty() ? std::string_view(note.word) : std::string_view(note.key);
}

// A line break or tab in a name would break the text file's header or the
// deck list; Anki's own deck names hold neither.
std::string OneLine(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c == '\t' || c == '\n' || c == '\r' || c == kFieldSeparator)
            c = ' ';
    return out;
}

std::string DeckName(const AnkiDeck& deck)
{
    // Cleaned before it is tested, so a name of nothing but tabs and line breaks also falls back
    // to the default. DeckId hashes the cleaned name, so "A\tB" and "A B" are one deck.
    const std::string name = OneLine(deck.name);
    return name.find_first_not_of(' ') == std::string::npos ? std::string("Lexivore") : name;
}

// The tags of a note, as Anki keeps them: space-separated, and in the
// collection with a space on either side.
std::string Tags(const AnkiDeck& deck, const AnkiNote& note)
{
    // A blank separates tags, so one inside a tag becomes an underscore: language "de" and status
    // "in work" give "de in_work". An empty part is left out and adds no separator.
    std::string tags;
    for (const std::string& tag : {deck.language, note.status}) {
        std::string clean = OneLine(tag);
        for (char& c : clean)
            if (c == ' ')
                c = '_';
        if (clean.empty())
            continue;
        if (!tags.empty())
            tags += ' ';
        tags += clean;
    }
    return tags;
}

// The five fields, as HTML.
std::array<std::string, 5> Fields(const AnkiDeck& deck, const AnkiNote& note)
{
    // Everything that is plain text is escaped here; sentenceHtml goes in as it stands because it
    // is markup already. Without translations the field stays empty rather than missing, so the
    // later fields keep their places.
    return {EscapeHtml(note.word), deck.includeTranslation ? EscapeHtml(note.translation) : std::string(),
            note.sentenceHtml, EscapeHtml(note.source), std::to_string(note.count)};
}

// The primary keys of a note's row and of its one card's row.
struct Identities {
    std::int64_t note = 0;
    std::int64_t card = 0;
};

// Ids per note; the rare clash of two words' ids within one deck moves the
// later word on to the next free id.
std::vector<Identities> AssignIds(const AnkiDeck& deck)
{
    // Runs parallel to deck.notes: BuildCollection reads the ids by the note's index. Notes and
    // cards are separate tables, so each has its own set of taken ids.
    std::vector<Identities> ids;
    std::set<std::int64_t> notes;
    std::set<std::int64_t> cards;
    for (const AnkiNote& note : deck.notes) {
        Identities id{AnkiIds::NoteId(deck.language, KeyOf(note)), AnkiIds::CardId(deck.language, KeyOf(note))};
        // insert() reports false for an id already taken. If three notes hash to N, they get N, N
        // + 1 and N + 2 in list order.
        while (!notes.insert(id.note).second)
            ++id.note;
        while (!cards.insert(id.card).second)
            ++id.card;
        ids.push_back(id);
    }
    return ids;
}

// The INSERT statements below name no columns, so their values depend on the order of the columns
// here. Adding or moving a column means changing those statements as well.
const char* const kCollectionSchema = R"sql(
CREATE TABLE col (
    id integer primary key, crt integer not null, mod integer not null, scm integer not null,
    ver integer not null, dty integer not null, usn integer not null, ls integer not null,
    conf text not null, models text not null, decks text not null, dconf text not null, tags text not null);
CREATE TABLE notes (
    id integer primary key, guid text not null, mid integer not null, mod integer not null,
    usn integer not null, tags text not null, flds text not null, sfld integer not null,
    csum integer not null, flags integer not null, data text not null);
CREATE TABLE cards (
    id integer primary key, nid integer not null, did integer not null, ord integer not null,
    mod integer not null, usn integer not null, type integer not null, queue integer not null,
    due integer not null, ivl integer not null, factor integer not null, reps integer not null,
    lapses integer not null, left integer not null, odue integer not null, odid integer not null,
    flags integer not null, data text not null);
CREATE TABLE revlog (
    id integer primary key, cid integer not null, usn integer not null, ease integer not null,
    ivl integer not null, lastIvl integer not null, factor integer not null, time integer not null,
    type integer not null);
CREATE TABLE graves (usn integer not null, oid integer not null, type integer not null);
CREATE INDEX ix_notes_usn on notes (usn);
CREATE INDEX ix_cards_usn on cards (usn);
CREATE INDEX ix_revlog_usn on revlog (usn);
CREATE INDEX ix_cards_nid on cards (nid);
CREATE INDEX ix_cards_sched on cards (did, queue, due);
CREATE INDEX ix_revlog_cid on revlog (cid);
CREATE INDEX ix_notes_csum on notes (csum);
)sql";

const char* const kCardCss = ".card { font-family: sans-serif; font-size: 22px; text-align: center; }\n"
                             ".sentence { font-size: 18px; margin-top: 1em; }\n"
                             ".source, .count { font-size: 14px; color: #777; }\n";

std::string NoteTypeJson(std::int64_t modified, std::int64_t deckId)
{
    // The id hashes the note type's name alone, so every exported deck shares one note type, and
    // renaming it makes a new one.
    const std::int64_t id = AnkiIds::NoteTypeId();
    std::string fields;
    for (std::size_t i = 0; i < kFieldNames.size(); ++i) {
        if (i)
            fields += ',';
        fields += "{\"name\":" + JsonText::String(kFieldNames[i]) + ",\"ord\":" + std::to_string(i) +
                  ",\"sticky\":false,\"rtl\":false,\"font\":\"Arial\",\"size\":20,\"media\":[]}";
    }
    // The front shows the word only; the back repeats it through Anki's {{FrontSide}} and adds the
    // rest. The names in double braces must match kFieldNames.
    const std::string front = "<div class=word>{{Word}}</div>";
    const std::string back = "{{FrontSide}}\n<hr id=answer>\n{{Translation}}\n"
                             "<div class=sentence>{{Sentence}}</div>\n"
                             "<div class=source>{{Source}} ({{Count}})</div>";
    const std::string templates = "[{\"name\":\"Word\",\"ord\":0,\"qfmt\":" + JsonText::String(front) +
                                  ",\"afmt\":" + JsonText::String(back) +
                                  ",\"bqfmt\":\"\",\"bafmt\":\"\",\"did\":null,\"bfont\":\"\",\"bsize\":0}]";
    const std::string model =
        "{\"id\":" + std::to_string(id) + ",\"name\":" + JsonText::String(AnkiIds::kNoteTypeName) +
        ",\"type\":0,\"mod\":" + std::to_string(modified) +
        ",\"usn\":-1,\"sortf\":0,\"did\":" + std::to_string(deckId) + ",\"tmpls\":" + templates + ",\"flds\":[" +
        fields + "],\"css\":" + JsonText::String(kCardCss) + ",\"latexPre\":" +
        JsonText::String("\\documentclass[12pt]{article}\n\\special{papersize=3in,5in}\n\\usepackage[utf8]{inputenc}\n"
                         "\\usepackage{amssymb,amsmath}\n\\pagestyle{empty}\n\\setlength{\\parindent}{0in}\n"
                         "\\begin{document}\n") +
        ",\"latexPost\":" + JsonText::String("\\end{document}") +
        ",\"latexsvg\":false,\"req\":[[0,\"any\",[0]]],\"tags\":[],\"vers\":[]}";
    // The models column holds a JSON object keyed by id, and JSON keys are strings, so the id
    // stands there quoted and again as a number inside the model.
    std::string models = "{";
    models += JsonText::String(std::to_string(id));
    models += ':';
    models += model;
    models += '}';
    return models;
}

std::string DeckJson(std::int64_t id, const std::string& name, std::int64_t modified)
{
    // "conf":1 refers to the option group with key "1" in kDeckOptionsJson. Each deck written, the
    // default one included, uses that group.
    return "{\"id\":" + std::to_string(id) + ",\"name\":" + JsonText::String(name) +
           ",\"mod\":" + std::to_string(modified) +
           ",\"usn\":-1,\"lrnToday\":[0,0],\"revToday\":[0,0],\"newToday\":[0,0],\"timeToday\":[0,0],"
           "\"collapsed\":false,\"browserCollapsed\":false,\"desc\":\"\",\"dyn\":0,\"conf\":1,"
           "\"extendNew\":0,\"extendRev\":0}";
}

const char* const kDeckOptionsJson =
    "{\"1\":{\"id\":1,\"name\":\"Default\",\"mod\":0,\"usn\":0,\"maxTaken\":60,\"autoplay\":true,\"timer\":0,"
    "\"replayq\":true,\"dyn\":false,"
    "\"new\":{\"bury\":false,\"delays\":[1,10],\"initialFactor\":2500,\"ints\":[1,4,0],\"order\":1,\"perDay\":20},"
    "\"lapse\":{\"delays\":[10],\"leechAction\":1,\"leechFails\":8,\"minInt\":1,\"mult\":0},"
    "\"rev\":{\"bury\":false,\"ease4\":1.3,\"ivlFct\":1,\"maxIvl\":36500,\"perDay\":200,\"hardFactor\":1.2}}}";

// Owns the in-memory connection, so that it is closed when a BuildError leaves BuildCollection
// early.
class Database {
public:
    // The result code is dropped here; BuildCollection looks at the handle instead, which SQLite
    // leaves null when it cannot allocate one. Closing a null handle does nothing.
    Database() { sqlite3_open_v2(":memory:", &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr); }
    ~Database() { sqlite3_close_v2(m_db); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    sqlite3* get() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

// Carries the library's message up to WriteAnkiPackage, which puts it in the result's detail.
struct BuildError {
    std::string what;
};

// A finished INSERT returns SQLITE_DONE rather than SQLITE_OK, hence the expected code. The
// message belongs to the connection, so it is copied into the error before unwinding closes the
// database.
void Check(int code, sqlite3* db, int expected = SQLITE_OK)
{
    if (code != expected)
        throw BuildError{sqlite3_errmsg(db)};
}

// The collection database, as the bytes of its file.
std::vector<std::uint8_t> BuildCollection(const AnkiDeck& deck)
{
    // Declared before the statements, so it is destroyed after them and they are finalized while
    // the connection is still open.
    Database database;
    sqlite3* db = database.get();
    if (!db)
        throw BuildError{"out of memory"};
    Check(sqlite3_exec(db, kCollectionSchema, nullptr, nullptr, nullptr), db);
    // One transaction around all inserts spares a commit for each row.
    Check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);

    const std::string deckName = DeckName(deck);
    const std::int64_t deckId = AnkiIds::DeckId(deckName);
    // The collection row takes its times in milliseconds; decks, notes and cards take
    // deck.modified in seconds.
    const std::int64_t modifiedMs = deck.modified * 1000;
    // The default deck has id 1 and cannot clash with the exported one, whose id is at least
    // kIdBase.
    const std::string decks = "{\"1\":" + DeckJson(1, "Default", deck.modified) + "," +
                              JsonText::String(std::to_string(deckId)) + ":" +
                              DeckJson(deckId, deckName, deck.modified) + "}";
    // nextPos follows the last position handed out below: three notes get 1, 2 and 3, so the next
    // new card would be 4.
    const std::string conf = "{\"activeDecks\":[" + std::to_string(deckId) + "],\"curDeck\":" + std::to_string(deckId) +
                             ",\"newSpread\":0,\"collapseTime\":1200,\"timeLim\":0,"
                             "\"estTimes\":true,\"dueCounts\":true,\"curModel\":" +
                             JsonText::String(std::to_string(AnkiIds::NoteTypeId())) +
                             ",\"nextPos\":" + std::to_string(deck.notes.size() + 1) +
                             ",\"sortType\":\"noteFld\",\"sortBackwards\":false,\"addToCur\":true}";
    {
        sqlite3_stmt* raw = nullptr;
        // ?2 stands twice, so one binding fills both mod and scm.
        Check(sqlite3_prepare_v2(db, "INSERT INTO col VALUES (1, ?1, ?2, ?2, 11, 0, 0, 0, ?3, ?4, ?5, ?6, '{}')", -1,
                                 &raw, nullptr),
              db);
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> col(raw, sqlite3_finalize);
        const std::string models = NoteTypeJson(deck.modified, deckId);
        // The collection's day starts at 4 in the morning, as Anki's own do.
        sqlite3_bind_int64(raw, 1, deck.modified - deck.modified % 86400 + 4 * 3600);
        sqlite3_bind_int64(raw, 2, modifiedMs);
        // SQLITE_TRANSIENT makes SQLite copy the text at once; the option literal below lives as
        // long as the program, so SQLITE_STATIC can skip the copy.
        sqlite3_bind_text(raw, 3, conf.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(raw, 4, models.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(raw, 5, decks.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(raw, 6, kDeckOptionsJson, -1, SQLITE_STATIC);
        Check(sqlite3_step(raw), db, SQLITE_DONE);
    }

    // Both statements are prepared once and run again for each note. Each parameter is bound anew
    // in every round, since sqlite3_reset keeps the old bindings.
    sqlite3_stmt* rawNote = nullptr;
    sqlite3_stmt* rawCard = nullptr;
    Check(sqlite3_prepare_v2(db, "INSERT INTO notes VALUES (?1, ?2, ?3, ?4, -1, ?5, ?6, ?7, ?8, 0, '')", -1, &rawNote,
                             nullptr),
          db);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> note(rawNote, sqlite3_finalize);
    Check(sqlite3_prepare_v2(db,
                             "INSERT INTO cards VALUES (?1, ?2, ?3, 0, ?4, -1, 0, 0, ?5, 0, 0, 0, 0, 0, 0, 0, 0, '')",
                             -1, &rawCard, nullptr),
          db);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> card(rawCard, sqlite3_finalize);

    const std::vector<Identities> ids = AssignIds(deck);
    for (std::size_t i = 0; i < deck.notes.size(); ++i) {
        const AnkiNote& n = deck.notes[i];
        const std::array<std::string, 5> fields = Fields(deck, n);
        std::string flds;
        for (std::size_t f = 0; f < fields.size(); ++f) {
            // Separators stand between the fields only, so five fields have four of them; Anki
            // splits the column at these.
            if (f)
                flds += kFieldSeparator;
            flds += fields[f];
        }
        // The blank on either side lets a search for " de " match a whole tag. The text form uses
        // Tags() without them.
        std::string tags = " ";
        tags += Tags(deck, n);
        tags += ' ';
        const std::string guid = AnkiIds::Guid(deck.language, KeyOf(n));
        sqlite3_bind_int64(rawNote, 1, ids[i].note);
        sqlite3_bind_text(rawNote, 2, guid.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(rawNote, 3, AnkiIds::NoteTypeId());
        sqlite3_bind_int64(rawNote, 4, deck.modified);
        sqlite3_bind_text(rawNote, 5, tags.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(rawNote, 6, flds.c_str(), static_cast<int>(flds.size()), SQLITE_TRANSIENT);
        // The sort field is the word, as text: Anki compares it as such.
        sqlite3_bind_text(rawNote, 7, n.word.c_str(), static_cast<int>(n.word.size()), SQLITE_TRANSIENT);
        // Taken from the plain word, not from its escaped form in the first field.
        sqlite3_bind_int64(rawNote, 8, AnkiIds::Checksum(n.word));
        Check(sqlite3_step(rawNote), db, SQLITE_DONE);
        // A statement that has been stepped must be reset before it can be bound again.
        sqlite3_reset(rawNote);

        sqlite3_bind_int64(rawCard, 1, ids[i].card);
        sqlite3_bind_int64(rawCard, 2, ids[i].note);
        // Ties the card to its note, so it must be the adjusted id from AssignIds and not a fresh
        // NoteId().
        sqlite3_bind_int64(rawCard, 3, deckId);
        sqlite3_bind_int64(rawCard, 4, deck.modified);
        // New cards come up in the order of the list.
        sqlite3_bind_int64(rawCard, 5, static_cast<std::int64_t>(i + 1));
        Check(sqlite3_step(rawCard), db, SQLITE_DONE);
        sqlite3_reset(rawCard);
    }
    Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);

    sqlite3_int64 size = 0;
    // Without flags SQLite returns a copy in memory of its own, which the caller must release with
    // sqlite3_free. It is taken after the COMMIT, so that it holds all the rows.
    unsigned char* image = sqlite3_serialize(db, "main", &size, 0);
    if (!image)
        throw BuildError{"out of memory"};
    std::vector<std::uint8_t> bytes(image, image + size);
    sqlite3_free(image);
    return bytes;
}

std::string ZipMessage(zip_error_t* error)
{
    return ZipLibrary::Loaded().zip_error_strerror(error);
}

// The zip, built in memory so that the file itself is written in one go.
std::vector<std::uint8_t> BuildPackage(const std::vector<std::uint8_t>& collection)
{
    // An empty JSON object: the package brings no media files. It is static because libzip reads
    // the bytes only at zip_close; the size passed below leaves out the terminating zero, so two
    // bytes are stored.
    static const char kMedia[] = "{}";
    // Asked first, because everything after this uses the loaded library and a missing one should
    // end in a message.
    if (std::string why; !ZipLibrary::Get(&why))
        throw BuildError{"the zip library cannot be loaded (" + why + "); install the libzip4 package"};
    zip_error_t error;
    ZipLibrary::Loaded().zip_error_init(&error);
    // An empty buffer that grows as libzip writes the archive into it.
    zip_source_t* buffer = ZipLibrary::Loaded().zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        throw BuildError{ZipMessage(&error)};
    zip_t* archive = ZipLibrary::Loaded().zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        ZipLibrary::Loaded().zip_source_free(buffer);
        throw BuildError{ZipMessage(&error)};
    }
    // Closing or discarding the archive gives up one reference to the buffer. This second one
    // keeps the buffer alive so that the finished zip can be read back, and each way out below
    // must release it.
    ZipLibrary::Loaded().zip_source_keep(buffer);
    auto add = [&](const char* name, const void* data, std::size_t size) {
        // The last argument 0 leaves the bytes with the caller, so collection must stay alive
        // until zip_close.
        zip_source_t* source = ZipLibrary::Loaded().zip_source_buffer(archive, data, size, 0);
        if (!source || ZipLibrary::Loaded().zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8) < 0) {
            // zip_file_add takes over the source only when it succeeds; after a failure it is
            // still ours to free.
            ZipLibrary::Loaded().zip_source_free(source);
            // The message belongs to the archive, so it is copied before the archive is discarded.
            std::string what = ZipLibrary::Loaded().zip_strerror(archive);
            ZipLibrary::Loaded().zip_discard(archive);
            ZipLibrary::Loaded().zip_source_free(buffer);
            throw BuildError{what};
        }
    };
    add("collection.anki2", collection.data(), collection.size());
    add("media", kMedia, sizeof kMedia - 1);
    // This is where the entries are compressed and written. When it fails the archive stays open
    // and has to be discarded.
    if (ZipLibrary::Loaded().zip_close(archive) < 0) {
        std::string what = ZipLibrary::Loaded().zip_strerror(archive);
        ZipLibrary::Loaded().zip_discard(archive);
        ZipLibrary::Loaded().zip_source_free(buffer);
        throw BuildError{what};
    }

    std::vector<std::uint8_t> bytes;
    if (ZipLibrary::Loaded().zip_source_open(buffer) < 0) {
        ZipLibrary::Loaded().zip_source_free(buffer);
        throw BuildError{"cannot read the package back"};
    }
    std::uint8_t chunk[1 << 16];
    zip_int64_t n;
    // Reads up to 64 KiB at a time. n ends as 0 at the end of the data or negative on an error,
    // which is checked only after the buffer has been released.
    while ((n = ZipLibrary::Loaded().zip_source_read(buffer, chunk, sizeof chunk)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    ZipLibrary::Loaded().zip_source_close(buffer);
    ZipLibrary::Loaded().zip_source_free(buffer);
    if (n < 0)
        throw BuildError{"cannot read the package back"};
    return bytes;
}

FileResult WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size,
                      const OutputWrapper& wrapOutput)
{
    return WriteFileAtomically(
        path,
        [&](ArchiveOutput& out) {
            // An empty output skips the write. A failed one is thrown, since the callback returns
            // nothing that could report it.
            if (size > 0 && !out.Write(data, size))
                throw ArchiveException(ArchiveErrorKind::WriteFailed, "write failed");
        },
        wrapOutput);
}

// The text form's field: HTML on one line.
std::string TextField(std::string field)
{
    // A tab would start a new column and a line break a new row. HTML shows both as a blank
    // anyway.
    for (char& c : field)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return field;
}

} // namespace

namespace AnkiIds {

std::int64_t NoteId(std::string_view language, std::string_view key)
{
    return IdFrom(Hash64("note", language, key));
}

std::int64_t CardId(std::string_view language, std::string_view key)
{
    return IdFrom(Hash64("card", language, key));
}

std::int64_t NoteTypeId()
{
    return IdFrom(Hash64("notetype", kNoteTypeName));
}

std::int64_t DeckId(std::string_view deckName)
{
    // The name is hashed without the language, so decks of two languages under one name share a
    // deck id.
    return IdFrom(Hash64("deck", deckName));
}

std::string Guid(std::string_view language, std::string_view key)
{
    static constexpr std::string_view kAlphabet =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!#$%&()*+,-./:;<=>?@[]^_`{|}~";
    static_assert(kAlphabet.size() == 91);
    std::uint64_t value = Hash64("guid", language, key);
    std::string guid;
    do {
        // Writes the value in base 91, lowest digit first: 92 gives "bb", since 92 = 1 + 1 * 91.
        // The loop runs at least once, so a value of 0 gives "a", and 64 bits need ten characters
        // at most.
        guid += kAlphabet[value % kAlphabet.size()];
        value /= kAlphabet.size();
    } while (value > 0);
    return guid;
}

std::int64_t Checksum(std::string_view plainText)
{
    const auto digest = Sha1(plainText);
    // The first four digest bytes as one unsigned number, widened before shifting so that a first
    // byte of 128 or more does not turn the result negative.
    return (std::int64_t{digest[0]} << 24) | (std::int64_t{digest[1]} << 16) | (std::int64_t{digest[2]} << 8) |
           std::int64_t{digest[3]};
}

} // namespace AnkiIds

FileResult WriteAnkiPackage(const std::string& path, const AnkiDeck& deck, const OutputWrapper& wrapOutput)
{
    // The whole package is built before the path is touched, so a BuildError leaves an existing
    // file as it was.
    std::vector<std::uint8_t> package;
    try {
        package = BuildPackage(BuildCollection(deck));
    } catch (const BuildError& e) {
        // Everything is built in memory, where only memory can run out;
        // detail keeps what SQLite or libzip said.
        FileResult result = FileResult::Failure(FileResult::Status::OutOfMemory, path);
        result.detail = e.what;
        return result;
    }
    return WriteBytes(path, package.data(), package.size(), wrapOutput);
}

std::string FormatAnkiText(const AnkiDeck& deck)
{
    // Header lines that Anki reads before the rows. html:true matches Fields(), which returns
    // HTML.
    std::string text = "#separator:tab\n#html:true\n#notetype:";
    text += AnkiIds::kNoteTypeName;
    text += "\n#deck:" + DeckName(deck) + "\n#columns:";
    for (const char* name : kFieldNames) {
        text += name;
        text += '\t';
    }
    // Each field name above ended with a tab, so these two follow as columns 6 and 7. The rows
    // below must keep that order: five fields, tags, guid.
    text += "Tags\tGUID\n#tags column:6\n#guid column:7\n";
    for (const AnkiNote& note : deck.notes) {
        for (const std::string& field : Fields(deck, note)) {
            text += TextField(field);
            text += '\t';
        }
        text += Tags(deck, note);
        text += '\t';
        // The same guid as in the package, by which Anki can update a note it already has instead
        // of adding a second one.
        text += AnkiIds::Guid(deck.language, KeyOf(note));
        text += '\n';
    }
    return text;
}

FileResult WriteAnkiText(const std::string& path, const AnkiDeck& deck, const OutputWrapper& wrapOutput)
{
    const std::string text = FormatAnkiText(deck);
    return WriteBytes(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), wrapOutput);
}
