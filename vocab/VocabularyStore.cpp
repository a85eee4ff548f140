#include "vocab/VocabularyStore.h"

#include "vocab/StatusHistory.h"
#include "vocab/WordText.h"

#include <absl/container/flat_hash_map.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A book's worth of words takes well under a second to store, so a wait
// longer than this is for something big (a long import): worth telling.
constexpr std::chrono::milliseconds kTellWaitingAfter{300};
// The longest sleep between two tries for the lock: short enough that a
// stopped wait ends at once and the lock is taken soon after it is free.
constexpr long kLongestSleepMs = 25;

const char* const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS meta(
    key TEXT PRIMARY KEY,
    value TEXT NOT NULL
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS words(
    id INTEGER PRIMARY KEY,
    lang TEXT NOT NULL,
    key TEXT NOT NULL,
    display TEXT NOT NULL,
    status TEXT NOT NULL DEFAULT 'new'
        -- Not "status IN (...)": SQLite builds a table for an IN list on
        -- every row written, which makes marking a book's words three times
        -- slower.
        CHECK(status = 'new' OR status = 'learning' OR status = 'known' OR status = 'ignored'),
    translation TEXT NOT NULL DEFAULT '',
    first_seen TEXT NOT NULL,
    times_seen INTEGER NOT NULL DEFAULT 0,
    UNIQUE(lang, key)
);
CREATE TABLE IF NOT EXISTS documents(
    id INTEGER PRIMARY KEY,
    lang TEXT NOT NULL,
    name TEXT NOT NULL,
    first_seen TEXT NOT NULL,
    last_seen TEXT NOT NULL,
    UNIQUE(lang, name)
);
CREATE TABLE IF NOT EXISTS sightings(
    word_id INTEGER NOT NULL REFERENCES words(id) ON DELETE CASCADE,
    document_id INTEGER NOT NULL REFERENCES documents(id) ON DELETE CASCADE,
    count INTEGER NOT NULL,
    PRIMARY KEY(word_id, document_id)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS sightings_by_document ON sightings(document_id);
)sql";

// The columns this version reads and writes; a store missing any of them is
// not one we can use, whatever its version number says.
struct RequiredTable {
    const char* name;
    std::vector<std::string_view> columns;
};
const RequiredTable kRequiredTables[] = {
    {"meta", {"key", "value"}},
    {"words", {"id", "lang", "key", "display", "status", "translation", "first_seen", "times_seen"}},
    {"documents", {"id", "lang", "name", "first_seen", "last_seen"}},
    {"sightings", {"word_id", "document_id", "count"}},
};

// One prepared statement, finalized however the scope is left.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { m_code = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return m_code == SQLITE_OK; }
    int code() const { return m_code; }
    sqlite3_stmt* get() const { return m_stmt; }

    void Bind(int index, std::string_view text)
    {
        // The 64-bit form: a text over 2 GiB would reach the int form as a
        // negative length, which SQLite reads as "up to the first NUL". It is
        // refused as too big instead, and the statement fails.
        sqlite3_bind_text64(m_stmt, index, text.data(), static_cast<sqlite3_uint64>(text.size()), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
    }
    void Bind(int index, std::int64_t value) { sqlite3_bind_int64(m_stmt, index, value); }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return sqlite3_step(m_stmt); }
    void Reset()
    {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    std::string Text(int column) const
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, column))) : std::string();
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(m_stmt, column); }

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_code = SQLITE_OK;
};

int Exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// A write transaction, taken at once (BEGIN IMMEDIATE) so that two writers
// queue on the busy wait instead of one failing halfway; rolled back unless
// committed.
class WriteTransaction {
public:
    explicit WriteTransaction(sqlite3* db) : m_db(db) { m_code = Exec(db, "BEGIN IMMEDIATE"); }
    ~WriteTransaction()
    {
        if (m_code == SQLITE_OK && !m_done)
            Exec(m_db, "ROLLBACK");
    }
    int code() const { return m_code; }
    int Commit()
    {
        m_done = true;
        const int code = Exec(m_db, "COMMIT");
        if (code != SQLITE_OK)
            Exec(m_db, "ROLLBACK");
        return code;
    }

private:
    sqlite3* m_db;
    int m_code;
    bool m_done = false;
};

// A read transaction, so that a lookup of a whole book sees one state of the
// store even while another program writes.
class ReadTransaction {
public:
    explicit ReadTransaction(sqlite3* db) : m_db(db) { m_code = Exec(db, "BEGIN"); }
    ~ReadTransaction()
    {
        if (m_code == SQLITE_OK)
            Exec(m_db, "COMMIT");
    }
    int code() const { return m_code; }

private:
    sqlite3* m_db;
    int m_code;
};

bool IsCode(std::string_view code)
{
    if (code.size() < 2 || code.size() > 3)
        return false;
    for (char c : code)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

std::string LanguageKey(std::string_view code)
{
    std::string key(code);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return key;
}

using Operation = StoreResult::Operation;

StoreResult BadLanguage(std::string_view code)
{
    std::string message = "\"";
    message += code;
    message += "\" is not a language code (two letters, such as en or es)";
    StoreResult r =
        StoreResult::Error(StoreResult::Kind::BadInput, StoreResult::Problem::BadLanguage, {}, std::move(message));
    r.subject = code;
    return r;
}

// An operation in the words of the English message: "Could not read in ...".
const char* OperationText(StoreResult::Operation operation)
{
    switch (operation) {
    case StoreResult::Operation::Read: return "read";
    case StoreResult::Operation::CreateTables: return "create the tables";
    case StoreResult::Operation::StoreWords: return "store the words";
    case StoreResult::Operation::RemoveWords: return "remove the words";
    case StoreResult::Operation::StoreTranslation: return "store the translation";
    case StoreResult::Operation::RecordDocument: return "record the document";
    }
    return "change the vocabulary";
}

// The reason a read-only store gives for refusing a change.
const char* ReadOnlyText(StoreResult::Problem reason)
{
    switch (reason) {
    case StoreResult::Problem::ChangeWriteProtected: return "the file is write-protected";
    case StoreResult::Problem::ChangeNewerVersion: return "it was written by a newer version of Lexivore";
    case StoreResult::Problem::ChangeFolderReadOnly: return "its folder is write-protected";
    default: return "it was opened for reading only";
    }
}

// A word as the store takes it: valid UTF-8, not blank, in NFC.
bool PrepareWord(std::string_view word, std::string& display, std::string& key)
{
    if (!WordText::IsValidUtf8(word))
        return false;
    const std::string_view trimmed = WordText::Trim(word);
    if (trimmed.empty())
        return false;
    display = WordText::ToNfc(trimmed);
    key = WordText::Key(display);
    return true;
}

StoreResult BadWord(std::string_view word)
{
    if (!WordText::IsValidUtf8(word))
        return StoreResult::Error(StoreResult::Kind::BadInput, StoreResult::Problem::WordNotText, {},
                                  "a word is not UTF-8 text; nothing was changed");
    return StoreResult::Error(StoreResult::Kind::BadInput, StoreResult::Problem::EmptyWord, {},
                              "an empty word cannot be stored; nothing was changed");
}

WordStatus StatusFromName(std::string_view name)
{
    return ParseStatus(name).value_or(WordStatus::New);
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Whether this process may write there, by its effective user as the kernel
// decides (root may write a write-protected file; nobody may on a read-only
// mount).
bool MayWrite(const std::string& path)
{
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool Exists(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// The path as an SQLite URI with the query given: every byte but the plain
// ones percent-encoded, so that a '?', '#' or '%' in a name stays a name.
std::string FileUri(const std::string& path, const char* query)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = path.starts_with('/') ? "file://" : "file:";
    for (unsigned char c : path) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xF];
        }
    }
    return uri + '?' + query;
}

// SQLite's reason for a failure, or the system's when SQLite could not open a
// file: "Permission denied" says more than "unable to open database file".
std::string Reason(sqlite3* db, int code)
{
    if (!db)
        return sqlite3_errstr(code);
    if ((code & 0xFF) == SQLITE_CANTOPEN && sqlite3_system_errno(db) != 0)
        return std::strerror(sqlite3_system_errno(db));
    return sqlite3_errmsg(db);
}

bool MakeFolders(const std::string& path)
{
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

} // namespace

bool VocabularyStore::IsLanguageCode(std::string_view code)
{
    return IsCode(code);
}

VocabularyStore::~VocabularyStore()
{
    Close();
}

void VocabularyStore::Close()
{
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_readOnly = false;
    m_readOnlyReason = StoreResult::Problem::OpenedForReading;
}

std::string VocabularyStore::Today() const
{
    if (!m_today.empty())
        return m_today;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    return date;
}

StoreResult VocabularyStore::Fail(int code, StoreResult::Operation what) const
{
    using Kind = StoreResult::Kind;
    using Problem = StoreResult::Problem;
    const std::string detail = Reason(m_db, code);
    const std::string could = std::string("Could not ") + OperationText(what) + " in the vocabulary " + m_path;
    StoreResult r;
    switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        if (m_waitStopped)
            return StoreResult::Error(Kind::Busy, Problem::WaitStopped, m_path,
                                      "Stopped waiting for the vocabulary " + m_path +
                                          ", which another program is using; nothing was changed");
        return StoreResult::Error(
            Kind::Busy, Problem::InUse, m_path,
            "The vocabulary " + m_path + " is in use by another program; try again when it is done", detail);
    case SQLITE_FULL:
    case SQLITE_IOERR:
        r = StoreResult::Error(Kind::WriteFailed, Problem::OperationFailed, m_path, could, detail);
        break;
    case SQLITE_READONLY:
        return StoreResult::Error(Kind::ReadOnly, Problem::WriteProtected, m_path,
                                  "The vocabulary " + m_path + " is write-protected", detail);
    case SQLITE_CORRUPT:
        return StoreResult::Error(Kind::Damaged, Problem::Damaged, m_path,
                                  "The vocabulary " + m_path +
                                      " is damaged; it was left as it is. Restore it from a backup, or move it "
                                      "aside to start a new one",
                                  detail);
    case SQLITE_NOTADB:
        return StoreResult::Error(Kind::NotAVocabulary, Problem::NotAVocabulary, m_path,
                                  "The file " + m_path + " is not a Lexivore vocabulary; it was left as it is", detail);
    case SQLITE_CANTOPEN:
        return StoreResult::Error(Kind::CannotOpen, Problem::CannotOpen, m_path,
                                  "Could not open the vocabulary " + m_path, detail);
    default: r = StoreResult::Error(Kind::Failed, Problem::OperationFailed, m_path, could, detail); break;
    }
    r.operation = what;
    return r;
}

StoreResult VocabularyStore::CheckWritable() const
{
    if (!m_db)
        return StoreResult::Error(StoreResult::Kind::CannotOpen, StoreResult::Problem::NotOpen, {},
                                  "No vocabulary is open");
    if (m_readOnly)
        return StoreResult::Error(StoreResult::Kind::ReadOnly, m_readOnlyReason, m_path,
                                  "The vocabulary " + m_path + " cannot be changed: " + ReadOnlyText(m_readOnlyReason) +
                                      "; nothing was changed");
    return StoreResult::Success();
}

StoreResult VocabularyStore::Change(std::string_view language, StoreResult::Operation what,
                                    const std::function<StoreResult(const std::string& lang)>& change)
{
    if (StoreResult writable = CheckWritable(); !writable.ok())
        return writable;
    if (!IsCode(language))
        return BadLanguage(language);
    WriteTransaction transaction(m_db);
    if (transaction.code() != SQLITE_OK)
        return Fail(transaction.code(), what);
    StoreResult result = change(LanguageKey(language));
    if (!result.ok())
        return result;
    const int code = transaction.Commit();
    return code == SQLITE_OK ? StoreResult::Success() : Fail(code, what);
}

int VocabularyStore::OnBusy(void* self, int calls)
{
    auto& store = *static_cast<VocabularyStore*>(self);
    const auto now = std::chrono::steady_clock::now();
    if (calls == 0) {
        store.m_waitStart = now;
        store.m_waitStopped = false;
    }
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(now - store.m_waitStart);
    if (waited >= kTellWaitingAfter && store.m_waiting && !store.m_waiting(waited)) {
        store.m_waitStopped = true;
        return 0;
    }
    // Another program's small change ends within milliseconds: short sleeps
    // first, then steady ones. A signal cuts a sleep short, so that Ctrl+C is
    // heard at once.
    const long sleepMs = std::min(kLongestSleepMs, 1L << std::min(calls, 5));
    timespec pause{0, sleepMs * 1000000L};
    ::nanosleep(&pause, nullptr);
    return 1;
}

int VocabularyStore::OpenConnection(const std::string& path, int flags)
{
    const int code = sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_extended_result_codes(m_db, 1);
        sqlite3_busy_handler(m_db, &VocabularyStore::OnBusy, this);
    }
    return code;
}

StoreResult VocabularyStore::Open(const std::string& path, Access access)
{
    Close();
    m_path = path;
    using Kind = StoreResult::Kind;
    using Problem = StoreResult::Problem;
    const auto cannotOpen = [&](std::string detail) {
        return StoreResult::Error(Kind::CannotOpen, Problem::CannotOpen, path, "Could not open the vocabulary " + path,
                                  std::move(detail));
    };

    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    // Only a store that is not there is a new, empty one: a folder the user
    // may not enter hides one that may well hold years of words.
    if (!exists && errno != ENOENT)
        return cannotOpen(std::strerror(errno));
    if (exists && S_ISDIR(st.st_mode))
        return StoreResult::Error(Kind::CannotOpen, Problem::IsAFolder, path, "Could not open the vocabulary " + path,
                                  "it is a folder");
    // SQLite would wait for ever on a pipe for bytes no one writes, and a
    // device or a socket is nobody's vocabulary.
    if (exists && !S_ISREG(st.st_mode))
        return StoreResult::Error(Kind::CannotOpen, Problem::NotAFile, path, "Could not open the vocabulary " + path,
                                  "it is not a file");

    // Why the store must be read-only whatever access asks; OpenedForReading:
    // nothing stops it being written.
    Problem protectedBy = Problem::OpenedForReading;
    if (exists) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd < 0)
            return cannotOpen(std::strerror(errno));
        ::close(fd);
        // The journal files go in the store's folder: a store whose folder is
        // write-protected can be read but never changed.
        if (!MayWrite(path))
            protectedBy = Problem::ChangeWriteProtected;
        else if (!MayWrite(FolderOf(path)))
            protectedBy = Problem::ChangeFolderReadOnly;
    }

    auto openEmpty = [&]() {
        // Nothing to read yet: an empty store in memory answers every
        // question the way an empty file would, and writes nothing anywhere.
        sqlite3_open_v2(":memory:", &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        Exec(m_db, kSchema);
        m_readOnly = true;
        m_readOnlyReason = Problem::OpenedForReading;
        return StoreResult::Success();
    };
    if (!exists && access == Access::ReadOnly)
        return openEmpty();
    if (!exists && !MakeFolders(path))
        return StoreResult::Error(Kind::CannotOpen, Problem::CannotCreateFolder, path,
                                  "Could not create the folder of the vocabulary " + path, std::strerror(errno));

    // One connection serves one thread at a time (the caller's), so SQLite's
    // own locking around every call is not needed: on a book's lookup it
    // costs a fifth of the time.
    int code;
    if (protectedBy != Problem::OpenedForReading) {
        // A read-only connection to a store in WAL mode makes its -wal and
        // -shm files when the folder allows, and cannot remove them when it
        // closes. Without a -wal file every commit is in the store itself,
        // and no program of this user can write it: it is read as a file that
        // does not change, with no journal and no locks. A -wal file means a
        // program that may write is at work, so the store is read with it.
        const bool journal = Exists(path + "-wal");
        code = journal ? OpenConnection(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX)
                       : OpenConnection(FileUri(path, "immutable=1"),
                                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX);
    } else {
        // Reading only, a read-write connection all the same: the last one
        // to close a WAL store removes its -wal and -shm files, which a
        // read-only one cannot do. query_only keeps it from writing.
        code = OpenConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (exists ? 0 : SQLITE_OPEN_CREATE));
    }
    if (code != SQLITE_OK) {
        StoreResult r = cannotOpen(Reason(m_db, code));
        Close();
        return r;
    }
    m_readOnly = access == Access::ReadOnly || protectedBy != Problem::OpenedForReading ||
                 sqlite3_db_readonly(m_db, "main") == 1;
    if (access == Access::ReadOnly)
        m_readOnlyReason = Problem::OpenedForReading;
    else if (protectedBy != Problem::OpenedForReading)
        m_readOnlyReason = protectedBy;
    else
        m_readOnlyReason = Problem::ChangeWriteProtected;
    if (m_readOnly)
        Exec(m_db, "PRAGMA query_only=ON");

    bool fresh = false;
    StoreResult checked = Validate(fresh);
    if (checked.kind == Kind::NewerVersion) {
        // Read what we can, write nothing: not even a journal mode change
        // touches the file.
        Exec(m_db, "PRAGMA query_only=ON");
        m_readOnly = true;
        m_readOnlyReason = Problem::ChangeNewerVersion;
        return checked;
    }
    if (!checked.ok()) {
        Close();
        return checked;
    }
    if (fresh && m_readOnly) {
        Close();
        return openEmpty();
    }
    if (!m_readOnly) {
        // WAL lets readers go on while one program writes; NORMAL syncing in
        // WAL mode still never corrupts the file and never loses a commit to
        // a crashed program, only possibly to a power cut.
        Exec(m_db, "PRAGMA journal_mode=WAL");
        Exec(m_db, "PRAGMA synchronous=NORMAL");
    }
    Exec(m_db, "PRAGMA foreign_keys=ON");
    if (fresh) {
        StoreResult made = Initialise();
        if (!made.ok()) {
            Close();
            return made;
        }
    }
    if (!m_readOnly) {
        // A store of an older format is copied as it is before it changes.
        StoreResult ready = StoredVersion() < kSchemaVersion ? BackUp() : StoreResult::Success();
        if (ready.ok() && StoredVersion() < kSchemaVersion)
            ready = Migrate();
        if (ready.ok())
            ready = WatchStatusChanges();
        if (!ready.ok()) {
            Close();
            return ready;
        }
    }
    return StoreResult::Success();
}

StoreResult VocabularyStore::Validate(bool& fresh)
{
    using Kind = StoreResult::Kind;
    fresh = false;
    const std::string leftAlone = "; it was left as it is";

    std::int64_t applicationId = 0;
    std::int64_t version = 0;
    std::int64_t tables = 0;
    {
        Statement query(m_db, "SELECT (SELECT application_id FROM pragma_application_id),"
                              " (SELECT user_version FROM pragma_user_version),"
                              " (SELECT count(*) FROM sqlite_schema WHERE type = 'table')");
        int code = query.code();
        if (code == SQLITE_OK)
            code = query.Step();
        if (code != SQLITE_ROW) {
            if ((code & 0xFF) == SQLITE_NOTADB || (code & 0xFF) == SQLITE_CORRUPT)
                return StoreResult::Error(Kind::NotAVocabulary, StoreResult::Problem::NotAVocabulary, m_path,
                                          "The file " + m_path + " is not a Lexivore vocabulary" + leftAlone,
                                          sqlite3_errmsg(m_db));
            return Fail(code, StoreResult::Operation::Read);
        }
        applicationId = query.Int(0);
        version = query.Int(1);
        tables = query.Int(2);
    }
    if (applicationId == 0 && version == 0 && tables == 0) {
        fresh = true;
        return StoreResult::Success();
    }
    if (applicationId != kApplicationId)
        return StoreResult::Error(Kind::NotAVocabulary, StoreResult::Problem::OtherProgramsStore, m_path,
                                  "The file " + m_path +
                                      " is not a Lexivore vocabulary (it is another program's database)" + leftAlone);
    if (version > kSchemaVersion) {
        StoreResult newer = StoreResult::Error(
            Kind::NewerVersion, StoreResult::Problem::NewerVersion, m_path,
            "The vocabulary " + m_path + " was written by a newer version of Lexivore (format " +
                std::to_string(version) + "; this version knows format " + std::to_string(kSchemaVersion) +
                "). It is opened read-only: update Lexivore to change it");
        newer.version = version;
        newer.knownVersion = kSchemaVersion;
        return newer;
    }

    const std::string damaged = "The vocabulary " + m_path + " is damaged" + leftAlone +
                                ". Restore it from a backup, or move it aside to start a new one";
    const auto damage = [&](StoreResult::Problem problem, std::string detail) {
        return StoreResult::Error(Kind::Damaged, problem, m_path, damaged, std::move(detail));
    };
    if (version < 1)
        return damage(StoreResult::Problem::NoFormatNumber, "it has no format number");
    {
        Statement check(m_db, "PRAGMA quick_check(1)");
        const int code = check.ok() ? check.Step() : check.code();
        if (code != SQLITE_ROW)
            return damage(StoreResult::Problem::Damaged, sqlite3_errmsg(m_db));
        const std::string verdict = check.Text(0);
        if (verdict != "ok")
            return damage(StoreResult::Problem::Damaged, verdict);
    }
    for (const RequiredTable& table : kRequiredTables) {
        Statement columns(m_db, "SELECT name FROM pragma_table_info(?1)");
        columns.Bind(1, std::string_view(table.name));
        std::vector<std::string> present;
        while (columns.Step() == SQLITE_ROW)
            present.push_back(columns.Text(0));
        if (present.empty()) {
            StoreResult missing =
                damage(StoreResult::Problem::MissingTable, std::string("the table ") + table.name + " is missing");
            missing.subject = table.name;
            return missing;
        }
        for (std::string_view column : table.columns)
            if (std::find(present.begin(), present.end(), column) == present.end()) {
                StoreResult missing =
                    damage(StoreResult::Problem::MissingColumn,
                           std::string("the table ") + table.name + " has no column " + std::string(column));
                missing.subject = table.name;
                missing.column = column;
                return missing;
            }
    }
    return StoreResult::Success();
}

StoreResult VocabularyStore::Initialise()
{
    WriteTransaction transaction(m_db);
    if (transaction.code() != SQLITE_OK)
        return Fail(transaction.code(), Operation::CreateTables);
    // Another program may have created the store while we waited for the
    // lock; its tables are then ours too.
    int code = Exec(m_db, kSchema);
    if (code == SQLITE_OK)
        code = Exec(m_db, StatusHistory::kSchema);
    if (code == SQLITE_OK) {
        Statement meta(m_db, "INSERT OR IGNORE INTO meta(key, value) VALUES ('application', 'Lexivore vocabulary'),"
                             " ('created', ?1)");
        meta.Bind(1, Today());
        code = meta.Step() == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(m_db);
    }
    if (code == SQLITE_OK) {
        const std::string pragmas = "PRAGMA application_id=" + std::to_string(kApplicationId) +
                                    "; PRAGMA user_version=" + std::to_string(kSchemaVersion);
        code = Exec(m_db, pragmas.c_str());
    }
    if (code == SQLITE_OK)
        code = transaction.Commit();
    return code == SQLITE_OK ? StoreResult::Success() : Fail(code, Operation::CreateTables);
}

StoreResult VocabularyStore::Lookup(std::string_view language, std::span<const std::string> words,
                                    std::vector<StoredWord>& found) const
{
    found.assign(words.size(), StoredWord{});
    if (!m_db)
        return StoreResult::Error(StoreResult::Kind::CannotOpen, StoreResult::Problem::NotOpen, {},
                                  "No vocabulary is open");
    if (!IsCode(language))
        return BadLanguage(language);
    const std::string lang = LanguageKey(language);

    ReadTransaction transaction(m_db);
    if (transaction.code() != SQLITE_OK)
        return Fail(transaction.code(), Operation::Read);

    for (std::size_t i = 0; i < words.size(); ++i)
        if (WordText::IsValidUtf8(words[i]))
            found[i].key = WordText::Key(WordText::Trim(words[i]));
    auto fill = [](StoredWord& word, const Statement& row, int first) {
        word.found = true;
        word.display = row.Text(first);
        word.status = StatusFromName(row.Text(first + 1));
        word.translation = row.Text(first + 2);
        word.firstSeen = row.Text(first + 3);
        word.timesSeen = row.Int(first + 4);
    };

    // A word at a time costs a few microseconds; reading the language's
    // whole list in one pass costs less than that per stored word. A book of
    // many thousand words against a store not much larger reads it all.
    constexpr std::size_t kScanFrom = 2048;
    constexpr std::int64_t kScanRatio = 3;
    bool scan = false;
    bool inTableOrder = false;
    if (words.size() >= kScanFrom) {
        Statement count(m_db, "SELECT count(*) FROM words WHERE lang = ?1");
        count.Bind(1, lang);
        const int code = count.ok() ? count.Step() : count.code();
        if (code != SQLITE_ROW)
            return Fail(code, Operation::Read);
        const std::int64_t stored = count.Int(0);
        // A language the store has no word of yet (a new learner's, or a
        // new language's): there is nothing to look for.
        if (stored == 0)
            return StoreResult::Success();
        scan = stored <= kScanRatio * static_cast<std::int64_t>(words.size());
        // When the language holds most of the store, its rows are read in
        // the table's order (half the time of following the index to each
        // row); among many rows of other languages, through the index.
        if (scan) {
            Statement all(m_db, "SELECT count(*) FROM words");
            const int allCode = all.ok() ? all.Step() : all.code();
            if (allCode != SQLITE_ROW)
                return Fail(allCode, Operation::Read);
            inTableOrder = all.Int(0) <= 2 * stored;
        }
    }
    if (scan) {
        // Each key's first word, and after each word the next one with the
        // same key (two spellings of one word): no list of its own per key.
        constexpr std::uint32_t kNoWord = std::numeric_limits<std::uint32_t>::max();
        absl::flat_hash_map<std::string_view, std::uint32_t> wanted;
        std::vector<std::uint32_t> next(words.size(), kNoWord);
        wanted.reserve(words.size());
        for (std::size_t i = words.size(); i-- > 0;) {
            if (found[i].key.empty())
                continue;
            const auto [it, added] = wanted.try_emplace(found[i].key, static_cast<std::uint32_t>(i));
            if (!added) {
                next[i] = it->second;
                it->second = static_cast<std::uint32_t>(i);
            }
        }
        Statement all(m_db, inTableOrder ? "SELECT key, display, status, translation, first_seen, times_seen"
                                           " FROM words WHERE +lang = ?1"
                                         : "SELECT key, display, status, translation, first_seen, times_seen"
                                           " FROM words WHERE lang = ?1");
        if (!all.ok())
            return Fail(all.code(), Operation::Read);
        all.Bind(1, lang);
        int code;
        while ((code = all.Step()) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 0));
            const auto it =
                wanted.find(std::string_view(key, static_cast<std::size_t>(sqlite3_column_bytes(all.get(), 0))));
            if (it == wanted.end())
                continue;
            for (std::uint32_t i = it->second; i != kNoWord; i = next[i])
                fill(found[i], all, 1);
        }
        if (code != SQLITE_DONE)
            return Fail(code, Operation::Read);
        return StoreResult::Success();
    }

    Statement query(m_db, "SELECT display, status, translation, first_seen, times_seen FROM words"
                          " WHERE lang = ?1 AND key = ?2");
    if (!query.ok())
        return Fail(query.code(), Operation::Read);
    for (std::size_t i = 0; i < words.size(); ++i) {
        StoredWord& word = found[i];
        if (word.key.empty())
            continue;
        query.Bind(1, lang);
        query.Bind(2, word.key);
        const int code = query.Step();
        if (code == SQLITE_ROW)
            fill(word, query, 0);
        else if (code != SQLITE_DONE)
            return Fail(code, Operation::Read);
        query.Reset();
    }
    return StoreResult::Success();
}

namespace {

// Entries handed to the store at a time when the whole list is in memory
// already: a batch's copy costs little, and progress is told after each.
constexpr std::size_t kImportBatch = 4096;

// What the store refuses in a word it is given to keep, beside what
// PrepareWord refuses: checked on the word as given, before a copy of a word
// of any length is made.
StoreResult CheckImportedWord(std::string_view word)
{
    return WordListText::CheckWord(WordText::Trim(word));
}

} // namespace

StoreResult VocabularyStore::Mark(std::string_view language, std::span<const std::string> words, WordStatus status)
{
    if (words.size() > kBulkChange)
        if (StoreResult saved = BackUpBeforeChange(language); !saved.ok())
            return saved;
    std::size_t next = 0;
    return StoreWords(
        language,
        [&](std::vector<WordListText::Entry>& batch) {
            for (; next < words.size() && batch.size() < kImportBatch; ++next) {
                WordListText::Entry& entry = batch.emplace_back();
                entry.word = words[next];
                entry.status = status;
            }
            return StoreResult::Success();
        },
        nullptr);
}

StoreResult VocabularyStore::Import(std::string_view language, std::span<const WordListText::Entry> entries,
                                    ImportSummary* summary, const Progress& progress)
{
    std::size_t next = 0;
    StoreResult result = Import(
        language,
        [&](std::vector<WordListText::Entry>& batch) {
            if (progress && next > 0 && next < entries.size())
                progress(next, entries.size());
            const std::size_t count = std::min(kImportBatch, entries.size() - next);
            batch.assign(entries.begin() + static_cast<std::ptrdiff_t>(next),
                         entries.begin() + static_cast<std::ptrdiff_t>(next + count));
            next += count;
            return StoreResult::Success();
        },
        summary);
    if (result.ok() && progress)
        progress(entries.size(), entries.size());
    return result;
}

StoreResult VocabularyStore::Import(std::string_view language, const ImportSource& source, ImportSummary* summary)
{
    if (StoreResult saved = BackUpBeforeChange(language); !saved.ok())
        return saved;
    return StoreWords(language, source, summary);
}

StoreResult VocabularyStore::StoreWords(std::string_view language, const ImportSource& source, ImportSummary* summary)
{
    const std::string today = Today();
    ImportSummary counts;
    StoreResult result = Change(language, Operation::StoreWords, [&](const std::string& lang) {
        // A word already stored keeps its display form, first date and sightings;
        // only what the list says changes.
        Statement insert(m_db, "INSERT INTO words(lang, key, display, status, translation, first_seen)"
                               " VALUES (?1, ?2, ?3, ?4, coalesce(?5, ''), ?6)"
                               " ON CONFLICT(lang, key) DO UPDATE SET status = excluded.status,"
                               " translation = coalesce(?5, translation)");
        Statement exists(m_db, "SELECT 1 FROM words WHERE lang = ?1 AND key = ?2");
        if (!insert.ok() || !exists.ok())
            return Fail(insert.ok() ? exists.code() : insert.code(), Operation::StoreWords);

        std::vector<WordListText::Entry> batch;
        std::string display;
        std::string key;
        for (;;) {
            batch.clear();
            if (StoreResult pulled = source(batch); !pulled.ok())
                return pulled;
            if (batch.empty())
                return StoreResult::Success();
            for (const WordListText::Entry& entry : batch) {
                if (StoreResult refused = CheckImportedWord(entry.word); !refused.ok())
                    return refused;
                if (!PrepareWord(entry.word, display, key))
                    return BadWord(entry.word);
                if (summary) {
                    exists.Bind(1, lang);
                    exists.Bind(2, key);
                    if (exists.Step() != SQLITE_ROW)
                        ++counts.added;
                    exists.Reset();
                }
                insert.Bind(1, lang);
                insert.Bind(2, key);
                insert.Bind(3, display);
                insert.Bind(4, StatusName(entry.status));
                if (entry.translation && !entry.translation->empty())
                    insert.Bind(5, *entry.translation);
                insert.Bind(6, today);
                const int code = insert.Step();
                if (code != SQLITE_DONE)
                    return Fail(code, Operation::StoreWords);
                insert.Reset();
                ++counts.words;
            }
        }
    });
    if (!result.ok())
        return result;
    if (summary)
        *summary = counts;
    return StoreResult::Success();
}

StoreResult VocabularyStore::Remove(std::string_view language, std::span<const std::string> words, std::size_t* removed)
{
    std::size_t count = 0;
    StoreResult result = Change(language, Operation::RemoveWords, [&](const std::string& lang) {
        Statement erase(m_db, "DELETE FROM words WHERE lang = ?1 AND key = ?2");
        if (!erase.ok())
            return Fail(erase.code(), Operation::RemoveWords);
        for (const std::string& word : words) {
            if (!WordText::IsValidUtf8(word))
                return BadWord(word);
            erase.Bind(1, lang);
            erase.Bind(2, WordText::Key(WordText::Trim(word)));
            const int code = erase.Step();
            if (code != SQLITE_DONE)
                return Fail(code, Operation::RemoveWords);
            count += static_cast<std::size_t>(sqlite3_changes(m_db));
            erase.Reset();
        }
        return StoreResult::Success();
    });
    if (!result.ok())
        return result;
    if (removed)
        *removed = count;
    return StoreResult::Success();
}

StoreResult VocabularyStore::SetTranslation(std::string_view language, std::string_view word,
                                            std::string_view translation)
{
    const std::pair<std::string, std::string> one{std::string(word), std::string(translation)};
    return SetTranslations(language, std::span(&one, 1));
}

StoreResult VocabularyStore::SetTranslations(std::string_view language,
                                             std::span<const std::pair<std::string, std::string>> translations)
{
    return Change(language, Operation::StoreTranslation, [&](const std::string& lang) {
        Statement store(m_db,
                        "INSERT INTO words(lang, key, display, translation, first_seen) VALUES (?1, ?2, ?3, ?4, ?5)"
                        " ON CONFLICT(lang, key) DO UPDATE SET translation = excluded.translation");
        Statement clear(m_db, "UPDATE words SET translation = '' WHERE lang = ?1 AND key = ?2");
        if (!store.ok() || !clear.ok())
            return Fail(store.ok() ? clear.code() : store.code(), Operation::StoreTranslation);
        std::string display;
        std::string key;
        for (const auto& [word, text] : translations) {
            if (StoreResult refused = CheckImportedWord(word); !refused.ok())
                return refused;
            if (!PrepareWord(word, display, key))
                return BadWord(word);
            if (!WordText::IsValidUtf8(text)) {
                StoreResult r =
                    StoreResult::Error(StoreResult::Kind::BadInput, StoreResult::Problem::TranslationNotText, {},
                                       "the translation of \"" + display + "\" is not UTF-8 text; nothing was changed");
                r.subject = display;
                return r;
            }
            const std::string translation = WordText::ToNfc(WordText::Trim(text));
            int code;
            if (translation.empty()) {
                clear.Bind(1, lang);
                clear.Bind(2, key);
                code = clear.Step();
                clear.Reset();
            } else {
                store.Bind(1, lang);
                store.Bind(2, key);
                store.Bind(3, display);
                store.Bind(4, translation);
                store.Bind(5, Today());
                code = store.Step();
                store.Reset();
            }
            if (code != SQLITE_DONE)
                return Fail(code, Operation::StoreTranslation);
        }
        return StoreResult::Success();
    });
}

StoreResult VocabularyStore::RecordDocument(std::string_view language, std::string_view document,
                                            std::span<const WordCount> words, std::size_t* leftOut)
{
    if (leftOut)
        *leftOut = 0;
    if (!WordText::IsValidUtf8(document) || WordText::Trim(document).empty())
        return StoreResult::Error(StoreResult::Kind::BadInput, StoreResult::Problem::DocumentUnnamed, {},
                                  "the document needs a name in UTF-8 text");
    const std::string today = Today();

    // "House" and "house" of one document are one word of the store: their
    // counts are added before anything is written.
    struct Merged {
        std::string display;
        std::int64_t count = 0;
    };
    absl::flat_hash_map<std::string, std::size_t> index;
    std::vector<std::pair<std::string, Merged>> merged;
    merged.reserve(words.size());
    index.reserve(words.size());
    std::string display;
    std::string key;
    std::size_t tooLong = 0;
    for (const WordCount& word : words) {
        if (WordListText::CheckWord(WordText::Trim(word.word)).problem == StoreResult::Problem::WordTooLong) {
            ++tooLong;
            continue;
        }
        if (!PrepareWord(word.word, display, key))
            return BadWord(word.word);
        auto [it, added] = index.try_emplace(key, merged.size());
        if (added)
            merged.push_back({key, Merged{display, 0}});
        merged[it->second].second.count += word.count;
    }

    StoreResult result = Change(language, Operation::RecordDocument, [&](const std::string& lang) {
        std::int64_t documentId = 0;
        {
            Statement upsert(m_db,
                             "INSERT INTO documents(lang, name, first_seen, last_seen) VALUES (?1, ?2, ?3, ?3)"
                             " ON CONFLICT(lang, name) DO UPDATE SET last_seen = excluded.last_seen RETURNING id");
            upsert.Bind(1, lang);
            upsert.Bind(2, WordText::ToNfc(document));
            upsert.Bind(3, today);
            const int code = upsert.ok() ? upsert.Step() : upsert.code();
            if (code != SQLITE_ROW)
                return Fail(code, Operation::RecordDocument);
            documentId = upsert.Int(0);
        }
        // Plain statements rather than an upsert with RETURNING: SQLite buffers
        // RETURNING rows in a table of their own for every row, which costs more
        // than the extra lookup on a book's worth of words.
        Statement word(m_db, "INSERT OR IGNORE INTO words(lang, key, display, first_seen) VALUES (?1, ?2, ?3, ?4)");
        Statement wordId(m_db, "SELECT id FROM words WHERE lang = ?1 AND key = ?2");
        Statement sighting(m_db, "INSERT OR IGNORE INTO sightings(word_id, document_id, count) VALUES (?1, ?2, ?3)");
        Statement recount(m_db, "UPDATE sightings SET count = ?3 WHERE word_id = ?1 AND document_id = ?2");
        Statement seen(m_db, "UPDATE words SET times_seen = times_seen + 1 WHERE id = ?1");
        for (Statement* s : {&word, &wordId, &sighting, &recount, &seen})
            if (!s->ok())
                return Fail(s->code(), Operation::RecordDocument);

        for (const auto& [wordKey, entry] : merged) {
            word.Bind(1, lang);
            word.Bind(2, wordKey);
            word.Bind(3, entry.display);
            word.Bind(4, today);
            int code = word.Step();
            word.Reset();
            if (code != SQLITE_DONE)
                return Fail(code, Operation::RecordDocument);
            wordId.Bind(1, lang);
            wordId.Bind(2, wordKey);
            code = wordId.Step();
            if (code != SQLITE_ROW)
                return Fail(code == SQLITE_DONE ? SQLITE_CORRUPT : code, Operation::RecordDocument);
            const std::int64_t id = wordId.Int(0);
            wordId.Reset();

            sighting.Bind(1, id);
            sighting.Bind(2, documentId);
            sighting.Bind(3, entry.count);
            code = sighting.Step();
            sighting.Reset();
            if (code != SQLITE_DONE)
                return Fail(code, Operation::RecordDocument);
            Statement& next = sqlite3_changes(m_db) == 1 ? seen : recount;
            next.Bind(1, id);
            if (&next == &recount) {
                recount.Bind(2, documentId);
                recount.Bind(3, entry.count);
            }
            code = next.Step();
            next.Reset();
            if (code != SQLITE_DONE)
                return Fail(code, Operation::RecordDocument);
        }
        return StoreResult::Success();
    });
    if (result.ok() && leftOut)
        *leftOut = tooLong;
    return result;
}

StoreResult VocabularyStore::List(std::string_view language, std::span<const WordStatus> statuses,
                                  std::vector<StoredWord>& words) const
{
    words.clear();
    if (!m_db)
        return StoreResult::Error(StoreResult::Kind::CannotOpen, StoreResult::Problem::NotOpen, {},
                                  "No vocabulary is open");
    if (!IsCode(language))
        return BadLanguage(language);
    int wanted = 0;
    for (WordStatus status : statuses)
        wanted |= 1 << static_cast<int>(status);

    ReadTransaction transaction(m_db);
    Statement query(m_db, "SELECT key, display, status, translation, first_seen, times_seen FROM words"
                          " WHERE lang = ?1 ORDER BY key");
    if (!query.ok())
        return Fail(query.code(), Operation::Read);
    query.Bind(1, LanguageKey(language));
    int code;
    while ((code = query.Step()) == SQLITE_ROW) {
        StoredWord word;
        word.found = true;
        word.status = StatusFromName(query.Text(2));
        if (wanted && !(wanted & (1 << static_cast<int>(word.status))))
            continue;
        word.key = query.Text(0);
        word.display = query.Text(1);
        word.translation = query.Text(3);
        word.firstSeen = query.Text(4);
        word.timesSeen = query.Int(5);
        words.push_back(std::move(word));
    }
    return code == SQLITE_DONE ? StoreResult::Success() : Fail(code, Operation::Read);
}

StoreResult VocabularyStore::DocumentLanguage(std::string_view name, std::string& code) const
{
    code.clear();
    if (!m_db)
        return StoreResult::Error(StoreResult::Kind::CannotOpen, StoreResult::Problem::NotOpen, {},
                                  "No vocabulary is open");
    // A name that is not UTF-8 cannot have been recorded.
    if (!WordText::IsValidUtf8(name))
        return StoreResult::Success();
    Statement query(m_db, "SELECT lang FROM documents WHERE name = ?1 ORDER BY last_seen DESC, id DESC LIMIT 1");
    if (!query.ok())
        return Fail(query.code(), Operation::Read);
    query.Bind(1, WordText::ToNfc(name));
    const int step = query.Step();
    if (step == SQLITE_ROW)
        code = query.Text(0);
    return step == SQLITE_ROW || step == SQLITE_DONE ? StoreResult::Success() : Fail(step, Operation::Read);
}

StoreResult VocabularyStore::Sightings(std::string_view language, std::string_view word,
                                       std::vector<std::pair<std::string, std::int64_t>>& documents) const
{
    documents.clear();
    if (!m_db)
        return StoreResult::Error(StoreResult::Kind::CannotOpen, StoreResult::Problem::NotOpen, {},
                                  "No vocabulary is open");
    if (!IsCode(language))
        return BadLanguage(language);
    if (!WordText::IsValidUtf8(word))
        return BadWord(word);
    Statement query(m_db, "SELECT d.name, s.count FROM sightings s JOIN documents d ON d.id = s.document_id"
                          " JOIN words w ON w.id = s.word_id WHERE w.lang = ?1 AND w.key = ?2"
                          " ORDER BY d.first_seen, d.id");
    if (!query.ok())
        return Fail(query.code(), Operation::Read);
    query.Bind(1, LanguageKey(language));
    query.Bind(2, WordText::Key(WordText::Trim(word)));
    int code;
    while ((code = query.Step()) == SQLITE_ROW)
        documents.emplace_back(query.Text(0), query.Int(1));
    return code == SQLITE_DONE ? StoreResult::Success() : Fail(code, Operation::Read);
}
