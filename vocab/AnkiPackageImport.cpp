/*
 * Turns an Anki package, held in memory, into a list of terms. The package is opened as a zip
 * archive, its collection is unpacked, decompressed if need be, and opened as an SQLite database
 * that reads directly from the unpacked bytes. The note types are read first, because they tell
 * how many fields a note should have; then each note is filtered by the state of its cards and its
 * fields are reduced to plain text. Failures travel back as ImportFailure values, and the first
 * one ends the import.
 */
#include "vocab/AnkiPackageImport.h"

#include "archive/ZipLibrary.h"
#include "vocab/WordText.h"

#include <sqlite3.h>
#include <zip.h>
#include <zstd.h>

#include <algorithm>
#include <map>
#include <memory>

namespace AnkiPackageImport {
namespace {

using Problem = ImportFailure::Problem;

// A collection larger than this is no vocabulary deck: it is refused before
// it is unpacked into memory.
constexpr std::uint64_t kMaxCollection = std::uint64_t{1} << 30;
// Anki calls a card mature from this interval, in days.
constexpr std::int64_t kMatureDays = 21;

// Discards instead of closing, since the archive is only read and nothing is to be written back.
// The closers use the library as already loaded, so ZipLibrary::Get must have succeeded before one
// of them runs.
struct ZipCloser {
    void operator()(zip_t* archive) const { ZipLibrary::Loaded().zip_discard(archive); }
};
struct FileCloser {
    void operator()(zip_file_t* file) const { ZipLibrary::Loaded().zip_fclose(file); }
};
struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementCloser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

// For failures within a collection that was found; problems with the package around it have their
// own kinds.
ImportFailure Unreadable(std::string detail)
{
    return ImportFailure::Of(Problem::CollectionUnreadable, std::move(detail));
}

// Declared ahead because Unpack uses it before its definition.
ImportFailure ReadEntry(const ZipLibrary::Functions& zip, zip_t* archive, zip_int64_t index, std::string& bytes);

// A zstd-compressed collection unpacked, within the collection's cap; data
// that is no such collection is a package this program cannot read.
ImportFailure Decompress(std::string_view packed, std::string& collection)
{
    std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> stream(ZSTD_createDStream(), ZSTD_freeDStream);
    if (!stream)
        return Unreadable("out of memory");
    ZSTD_inBuffer in{packed.data(), packed.size(), 0};
    std::string chunk(ZSTD_DStreamOutSize(), '\0');
    // Starts at 1 so that the loop runs at least once, even for empty input, which is then
    // reported as ending early. Afterwards it is zstd's own result: 0 once a frame is complete and
    // written out.
    std::size_t pending = 1;
    while (in.pos < in.size || pending != 0) {
        ZSTD_outBuffer out{chunk.data(), chunk.size(), 0};
        const std::size_t before = in.pos;
        pending = ZSTD_decompressStream(stream.get(), &out, &in);
        if (ZSTD_isError(pending))
            return ImportFailure::Of(Problem::NewerAnki, ZSTD_getErrorName(pending));
        // Checked before appending and for each chunk, so memory stays within the cap however far
        // a small input expands. The size of the compressed entry says nothing about this.
        if (collection.size() + out.pos > kMaxCollection)
            return Unreadable("the collection is larger than 1 GiB");
        collection.append(chunk.data(), out.pos);
        // Input all taken, nothing more coming out: the frame is cut short.
        if (out.pos == 0 && in.pos == before && pending != 0)
            return ImportFailure::Of(Problem::NewerAnki, "the compressed collection ends early");
    }
    return {};
}

// The collection's bytes out of the package.
ImportFailure Unpack(std::string_view package, std::string& collection)
{
    std::string failure;
    const ZipLibrary::Functions* zip = ZipLibrary::Get(&failure);
    if (!zip)
        return ImportFailure::Of(Problem::ZipUnavailable, failure);
    if (!LooksLikeZip(package))
        return ImportFailure::Of(Problem::NotAPackage);
    zip_error_t error;
    zip->zip_error_init(&error);
    zip_source_t* source = zip->zip_source_buffer_create(package.data(), package.size(), 0, &error);
    // On success the archive takes over the source and frees it with itself. On failure the source
    // still belongs to this function, which is why the branch below frees it.
    std::unique_ptr<zip_t, ZipCloser> archive(source ? zip->zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr);
    if (!archive) {
        if (source)
            zip->zip_source_free(source);
        // Copied into a string before zip_error_fini, which releases the text it comes from.
        const std::string reason = zip->zip_error_strerror(&error);
        zip->zip_error_fini(&error);
        return ImportFailure::Of(Problem::NotAPackage, reason);
    }
    zip->zip_error_fini(&error);
    // Beside its compressed collection, newer Anki writes a collection.anki2
    // that holds only a note asking to update Anki: its words are not the
    // deck's.
    if (const zip_int64_t compressed = zip->zip_name_locate(archive.get(), "collection.anki21b", 0); compressed >= 0) {
        std::string packed;
        if (ImportFailure f = ReadEntry(*zip, archive.get(), compressed, packed); !f.ok())
            return f;
        return Decompress(packed, collection);
    }
    // The newest form Anki writes first: a package with both holds the
    // same notes in each.
    zip_int64_t index = -1;
    // The order decides: the first name found wins, and the second is looked up only when the
    // first is missing.
    for (const char* name : {"collection.anki21", "collection.anki2"}) {
        index = zip->zip_name_locate(archive.get(), name, 0);
        if (index >= 0)
            break;
    }
    if (index < 0)
        return ImportFailure::Of(Problem::NoCollection);
    return ReadEntry(*zip, archive.get(), index, collection);
}

// The bytes of one entry of the archive.
ImportFailure ReadEntry(const ZipLibrary::Functions& zip, zip_t* archive, zip_int64_t index, std::string& bytes)
{
    zip_stat_t stat;
    zip.zip_stat_init(&stat);
    if (zip.zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return Unreadable("the collection's size is not recorded");
    if (stat.size > kMaxCollection)
        return Unreadable("the collection is larger than 1 GiB");
    std::unique_ptr<zip_file_t, FileCloser> file(zip.zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0));
    if (!file)
        return Unreadable(zip.zip_error_strerror(zip.zip_get_error(archive)));
    bytes.resize(static_cast<std::size_t>(stat.size));
    std::size_t done = 0;
    // A read may return less than was asked for, so it repeats until the buffer is full. Zero
    // bytes before that point means that the entry is shorter than recorded, and counts as a
    // failure like an error does.
    while (done < bytes.size()) {
        const zip_int64_t n = zip.zip_fread(file.get(), bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            return Unreadable(zip.zip_error_strerror(zip.zip_file_get_error(file.get())));
        done += static_cast<std::size_t>(n);
    }
    return {};
}

// The collection opened from memory, read-only.
ImportFailure OpenCollection(std::string& bytes, std::unique_ptr<sqlite3, DbCloser>& db)
{
    // The length is given because the signature ends in a zero byte, which a plain C string would
    // drop. A database header is 100 bytes long, so anything shorter cannot be one, and bytes 18
    // and 19 can be read without another check.
    constexpr std::string_view kMagic("SQLite format 3\0", 16);
    if (bytes.size() < 100 || std::string_view(bytes).substr(0, 16) != kMagic)
        return Unreadable("the collection is no SQLite database");
    // A database left in WAL mode cannot be read from memory; without its
    // log beside it, it is the same database in rollback mode.
    if (bytes[18] == 2)
        bytes[18] = 1;
    if (bytes[19] == 2)
        bytes[19] = 1;
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr);
    // Taken over before the result is checked, because SQLite can return a handle even when
    // opening fails, and that handle has to be closed too.
    db.reset(raw);
    if (opened != SQLITE_OK)
        return Unreadable(raw ? sqlite3_errmsg(raw) : "out of memory");
    // The later schema declares its names with Anki's own collation; reading
    // needs it only to exist, and compares as SQLite's NOCASE does.
    sqlite3_create_collation(
        raw, "unicase", SQLITE_UTF8, nullptr, [](void*, int a, const void* x, int b, const void* y) {
            // Compares the common length first, then lets the shorter text come first: "ab"
            // against "abc" is equal over two bytes, and the lengths give 0 - 1 = -1. The texts
            // are not terminated by a zero, so the lengths must be respected.
            const int shared =
                sqlite3_strnicmp(static_cast<const char*>(x), static_cast<const char*>(y), std::min(a, b));
            return shared != 0 ? shared : (a > b) - (a < b);
        });
    // Replaces the empty in-memory database with the collection. Without the flag to free on
    // close, ownership of the buffer stays with the caller.
    if (sqlite3_deserialize(raw, "main", reinterpret_cast<unsigned char*>(bytes.data()),
                            static_cast<sqlite3_int64>(bytes.size()), static_cast<sqlite3_int64>(bytes.size()),
                            SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        return Unreadable(sqlite3_errmsg(raw));
    return {};
}

// The statement has to be finalised before its database goes, so callers declare it after db. On
// failure the message is taken from the database at once, before another call can replace it.
ImportFailure Prepare(sqlite3* db, const char* sql, Statement& statement)
{
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    statement.reset(raw);
    if (code != SQLITE_OK)
        return Unreadable(sqlite3_errmsg(db));
    return {};
}

// The text is fetched before its length, since fetching may convert the value and so change its
// size. NULL becomes an empty string.
std::string Column(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// The note types: in schema 11, col.models, a JSON object of id to note
// type, each with its name and its fields ("flds") in order of "ord"; in
// the later schema of the compressed collection, the tables notetypes and
// fields.
ImportFailure ReadNoteTypes(sqlite3* db, std::vector<NoteType>& types)
{
    types.clear();
    Statement tables;
    if (ImportFailure f = Prepare(
            db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('notetypes', 'fields')", tables);
        !f.ok())
        return f;
    // Both tables must exist for the later schema to be used; with one or none of them the JSON in
    // col is read.
    const bool separateTables = sqlite3_step(tables.get()) == SQLITE_ROW && sqlite3_column_int(tables.get(), 0) == 2;
    Statement models;
    if (ImportFailure f =
            Prepare(db,
                    separateTables ? "SELECT f.ntid, t.name, f.name FROM fields f JOIN notetypes t ON t.id = f.ntid "
                                     "ORDER BY f.ntid, f.ord"
                                   : "SELECT m.key, json_extract(m.value, '$.name'), json_extract(f.value, '$.name') "
                                     "FROM col, json_each(col.models) AS m, json_each(m.value, '$.flds') AS f "
                                     "ORDER BY m.key, json_extract(f.value, '$.ord'), f.key",
                    models);
        !f.ok())
        return f;
    // Maps a note type's id to its position in types. A position stays right when push_back moves
    // the vector's elements, which a pointer would not.
    std::map<std::int64_t, std::size_t> index;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(models.get())) == SQLITE_ROW) {
        // Read as text because the JSON schema gives the id as an object key; the integer of the
        // later schema passes through the same way.
        const std::int64_t id = std::strtoll(Column(models.get(), 0).c_str(), nullptr, 10);
        // There is one row per field, so a type is added at its first row and then gains fields.
        // Two rows for one id, with the fields Front and Back, give one type with two fields. A
        // type without fields gives no row and does not appear.
        const auto [it, fresh] = index.try_emplace(id, types.size());
        if (fresh)
            types.push_back({id, Column(models.get(), 1), {}});
        types[it->second].fields.push_back(Column(models.get(), 2));
    }
    if (step != SQLITE_DONE)
        return Unreadable(sqlite3_errmsg(db));
    return {};
}

// Splits a note's fields at the unit separator.
std::vector<std::string_view> Fields(std::string_view flds)
{
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = flds.find('\x1f', start);
        fields.push_back(flds.substr(start, end - start));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

// Writes UTF-8. Zero, surrogates and values past the last code point become U+FFFD, so the output
// stays valid. For example 0xE9 gives the two bytes 0xC3 and 0xA9.
void AppendCodePoint(std::string& out, std::uint32_t c)
{
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The entity at text[at] ('&'), decoded onto out; at is left past it. An
// ampersand that starts no entity we know stays as it is.
void DecodeEntity(std::string_view text, std::size_t& at, std::string& out)
{
    // The semicolon must lie within 10 characters of the ampersand, so that an ordinary "&" does
    // not swallow the text up to some distant semicolon.
    const std::size_t end = text.find(';', at);
    if (end == std::string_view::npos || end - at > 10) {
        out += text[at++];
        return;
    }
    const std::string_view name = text.substr(at + 1, end - at - 1);
    static const std::map<std::string_view, std::string_view> kNamed = {{"amp", "&"},   {"lt", "<"},   {"gt", ">"},
                                                                        {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    if (const auto it = kNamed.find(name); it != kNamed.end()) {
        out += it->second;
    } else if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string digits(name.substr(hex ? 2 : 1));
        char* stop = nullptr;
        const unsigned long code = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
        // Digits are required, and nothing may follow them: "&#233;" becomes one letter, while
        // "&#x;" and "&#12a;" keep their ampersand and go on as plain text.
        if (digits.empty() || *stop != '\0') {
            out += text[at++];
            return;
        }
        // Limited before the cast, which could otherwise cut a huge number down to some valid
        // character. The limit itself is one past the last code point and so becomes U+FFFD.
        AppendCodePoint(out, static_cast<std::uint32_t>(std::min(code, 0x110000UL)));
    } else {
        out += text[at++];
        return;
    }
    at = end + 1;
}

// Changes ASCII letters only, so the length stays the same and a position found in the result also
// holds in the original text. PlainText depends on this.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return lower;
}

// Cloze deletions keep their answer: "{{c1::word::hint}}" is "word".
std::string WithoutCloze(std::string_view text)
{
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find("{{c", at);
        if (open == std::string_view::npos)
            break;
        std::size_t digits = open + 3;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
            ++digits;
        const std::size_t close = text.find("}}", digits);
        // Needs a number, "::" and a closing "}}". Otherwise only the three opening characters are
        // copied and the search goes on behind them, so a real cloze later in the text is still
        // found.
        if (digits == open + 3 || text.substr(digits, 2) != "::" || close == std::string_view::npos) {
            out.append(text.substr(at, open + 3 - at));
            at = open + 3;
            continue;
        }
        out.append(text.substr(at, open - at));
        // In "{{c1::word::hint}}" the digits end at 4 and the closing braces start at 16, so this
        // takes the 10 characters from 6 on, "word::hint". The next line cuts them at "::";
        // without a hint they stay whole.
        std::string_view answer = text.substr(digits + 2, close - digits - 2);
        answer = answer.substr(0, answer.find("::"));
        out.append(answer);
        at = close + 2;
    }
    out.append(text.substr(at));
    return out;
}

} // namespace

// Accepts the signature of a first entry, or that of the end record, with which an archive without
// entries begins.
bool LooksLikeZip(std::string_view bytes)
{
    return bytes.starts_with(std::string_view("PK\x03\x04", 4)) || bytes.starts_with(std::string_view("PK\x05\x06", 4));
}

// Works in three passes: tags, entities and sound references in one scan, then cloze marks, then
// white space. Because the scan does not look again at what it has written, "&lt;b&gt;" ends up as
// the visible text "<b>" and is not removed as a tag.
std::string PlainText(std::string_view html)
{
    std::string text;
    std::size_t at = 0;
    while (at < html.size()) {
        const char c = html[at];
        if (c == '<') {
            const std::size_t end = html.find('>', at);
            // Without a closing bracket this is no tag, so the rest is kept as text.
            if (end == std::string_view::npos) {
                text += html.substr(at);
                break;
            }
            const std::string tag = Lower(html.substr(at + 1, end - at - 1));
            // What a style or script holds is no text of the card: the
            // scan goes on at its closing tag.
            bool hidden = false;
            for (const std::string_view name : {"style", "script"}) {
                if (tag.starts_with(name) &&
                    (tag.size() == name.size() || tag[name.size()] == ' ' || tag[name.size()] == '/')) {
                    // Sought in lower case, so "</STYLE>" is found as well. The scan continues on
                    // the closing tag itself, which is then dropped like another tag; when there
                    // is none, the rest of the text is hidden.
                    const std::size_t closing = Lower(html.substr(end)).find("</" + std::string(name));
                    at = closing == std::string::npos ? html.size() : end + closing;
                    hidden = true;
                }
            }
            if (hidden)
                continue;
            // Block and break tags part words; inline ones (<b>, <span>) do not.
            const std::string_view name = std::string_view(tag).substr(tag.starts_with('/') ? 1 : 0);
            for (const std::string_view parting : {"br", "div", "p", "li", "tr", "td", "hr"})
                if (name.starts_with(parting) &&
                    (name.size() == parting.size() || name[parting.size()] == ' ' || name[parting.size()] == '/'))
                    text += ' ';
            at = end + 1;
        } else if (c == '&') {
            DecodeEntity(html, at, text);
        } else if (c == '[' && html.substr(at, 7) == "[sound:") {
            const std::size_t end = html.find(']', at);
            // A sound reference is dropped with its brackets; one that is never closed takes the
            // rest of the text with it.
            at = end == std::string_view::npos ? html.size() : end + 1;
        } else {
            text += c;
            ++at;
        }
    }
    // Runs after the tags are gone, so that markup inside a cloze, as in "{{c1::<b>word</b>}}",
    // does not end up in the answer.
    text = WithoutCloze(text);
    // White space collapsed to single spaces, the no-break space included.
    std::string collapsed;
    // A space is only noted here and written before the next visible character. That drops white
    // space at both ends: at the start nothing has been written yet, and at the end no character
    // follows.
    bool space = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool nbsp = text.compare(i, 2, "\xC2\xA0") == 0;
        if (nbsp || text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r') {
            space = true;
            // The no-break space is two bytes long, so its second byte is skipped as well.
            i += nbsp ? 1 : 0;
            continue;
        }
        if (space && !collapsed.empty())
            collapsed += ' ';
        space = false;
        collapsed += text[i];
    }
    return WordText::ToNfc(collapsed);
}

namespace {

// The package's collection opened, with its note types. collection holds
// the database's bytes, and must outlive db.
ImportFailure OpenPackage(std::string_view package, std::string& collection, std::unique_ptr<sqlite3, DbCloser>& db,
                          std::vector<NoteType>& types)
{
    if (ImportFailure f = Unpack(package, collection); !f.ok())
        return f;
    if (ImportFailure f = OpenCollection(collection, db); !f.ok())
        return f;
    return ReadNoteTypes(db.get(), types);
}

} // namespace

// The types are plain copies, so they stay valid after the database and its bytes are gone.
ImportFailure NoteTypes(std::string_view package, std::vector<NoteType>& types)
{
    std::string collection;
    std::unique_ptr<sqlite3, DbCloser> db;
    return OpenPackage(package, collection, db, types);
}

// Notes are handled in the order of their ids, and each ends up as an entry, as left out or as
// unusable. Any failure leaves terms empty, so a caller never sees half a deck.
ImportFailure Read(std::string_view package, const Options& options, ImportedTerms& terms)
{
    terms = {};
    // Declared before db, and db before the statement further down, because they are destroyed in
    // reverse: statement, database, then the bytes it reads from.
    std::string collection;
    std::unique_ptr<sqlite3, DbCloser> db;
    std::vector<NoteType> types;
    if (ImportFailure f = OpenPackage(package, collection, db, types); !f.ok())
        return f;
    // Holds pointers into types, which must not change from here on.
    std::map<std::int64_t, const NoteType*> typeOf;
    for (const NoteType& type : types)
        typeOf[type.id] = &type;

    // Per note, what its cards say: how many are suspended, new, and the
    // longest interval among those that count.
    Statement notes;
    // The left join keeps notes without cards; they count 0 cards, and coalesce turns their empty
    // sums into 0. A queue of -1 marks a suspended card, which is not counted as new. Both maxima
    // are read below, one without the suspended cards and one with them.
    if (ImportFailure f = Prepare(db.get(),
                                  "SELECT n.mid, n.flds, "
                                  "  count(c.id), "
                                  "  coalesce(sum(c.queue = -1), 0), "
                                  "  coalesce(sum(c.queue = 0 OR (c.type = 0 AND c.queue <> -1)), 0), "
                                  "  max(CASE WHEN c.queue = -1 THEN NULL ELSE c.ivl END), "
                                  "  max(c.ivl) "
                                  "FROM notes n LEFT JOIN cards c ON c.nid = n.id GROUP BY n.id ORDER BY n.id",
                                  notes);
        !f.ok())
        return f;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(notes.get())) == SQLITE_ROW) {
        const std::int64_t mid = sqlite3_column_int64(notes.get(), 0);
        const std::string flds = Column(notes.get(), 1);
        const std::int64_t cards = sqlite3_column_int64(notes.get(), 2);
        const std::int64_t suspended = sqlite3_column_int64(notes.get(), 3);
        const std::int64_t fresh = sqlite3_column_int64(notes.get(), 4);
        const std::vector<std::string_view> fields = Fields(flds);
        const auto type = typeOf.find(mid);
        // The note type says how many fields there are; a note whose type is unknown is measured
        // by its own fields.
        const std::size_t fieldCount = type != typeOf.end() ? type->second->fields.size() : fields.size();
        const std::size_t needed = std::max(options.wordField, options.translationField.value_or(0));
        // The chosen fields count from 0, the reported one from 1. With the word in field 0 and
        // the translation in field 2, a type of two fields fails, and field 3 is named. One such
        // note ends the whole import.
        if (needed >= fieldCount) {
            ImportFailure f = ImportFailure::Of(Problem::NoSuchField);
            f.subject = type != typeOf.end() ? type->second->name : std::to_string(mid);
            f.field = needed + 1;
            terms = {};
            return f;
        }
        // A note is left out only when all its cards agree: of two cards, one suspended and one
        // new, it stays even with both options on.
        if ((options.skipSuspended && cards > 0 && suspended == cards) || (options.skipNew && fresh == cards)) {
            ++terms.leftOut;
            continue;
        }
        // Suspended cards say how far the learner had come only when they
        // are all there is.
        const int intervalColumn = suspended < cards ? 5 : 6;
        // NULL reads as 0, so a note without cards counts as immature.
        const std::int64_t interval = sqlite3_column_int64(notes.get(), intervalColumn);
        WordListText::Entry entry;
        entry.word = options.wordField < fields.size() ? PlainText(fields[options.wordField]) : std::string();
        // A note may hold fewer fields than its type, which leaves the word empty. Such a note is
        // counted and passed over, not treated as a failure.
        if (entry.word.empty() || !WordListText::CheckWord(entry.word).ok()) {
            ++terms.unusable;
            continue;
        }
        // An interval of 20 days gives Learning and 21 gives Known. Without the option every word
        // is taken as known.
        entry.status = options.immatureLearning && interval < kMatureDays ? WordStatus::Learning : WordStatus::Known;
        if (options.translationField && *options.translationField < fields.size()) {
            std::string translation = PlainText(fields[*options.translationField]);
            if (!translation.empty())
                entry.translation = std::move(translation);
        }
        // The note's place in the package, counted from 1 and including those passed over: after
        // one entry and one note left out, the next gets 1 + 1 + 0 + 1 = 3. It has to be computed
        // before the entry is added.
        entry.line = terms.entries.size() + terms.leftOut + terms.unusable + 1;
        terms.entries.push_back(std::move(entry));
    }
    // The loop also ends on an error, which only this check tells from the regular end. The terms
    // gathered until then are thrown away.
    if (step != SQLITE_DONE) {
        terms = {};
        return Unreadable(sqlite3_errmsg(db.get()));
    }
    return {};
}

} // namespace AnkiPackageImport
