// Copies of the store: the backups kept beside it, a copy written anywhere,
// and a copy put back in its place.

#include "vocab/VocabularyStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::system_clock;

// "vocabulary-2026-12-19T13-05-12-345Z.sqlite": names of one length that
// sort by the time they were taken, in UTC so that a change of the clocks
// does not reorder them.
constexpr std::string_view kPrefix = "vocabulary-";
constexpr std::string_view kSuffix = ".sqlite";
constexpr std::size_t kTimeLength = 24;
// A copy waits this long at most for another program's brief write lock.
constexpr int kBusyTries = 400;
constexpr int kBusySleepMs = 25;

std::string BackupName(Clock::time_point when)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char time[32];
    std::strftime(time, sizeof time, "%Y-%m-%dT%H-%M-%S", &utc);
    char name[64];
    std::snprintf(name, sizeof name, "%s%s-%03dZ%s", kPrefix.data(), time, static_cast<int>(ms % 1000), kSuffix.data());
    return name;
}

bool IsBackupName(std::string_view name)
{
    return name.size() == kPrefix.size() + kTimeLength + kSuffix.size() && name.starts_with(kPrefix) &&
           name.ends_with(kSuffix) && name[kPrefix.size() + 10] == 'T';
}

// "2026-12-19T13:05:12Z", from the backup's name.
std::string TimeOfName(std::string_view name)
{
    std::string time(name.substr(kPrefix.size(), 19));
    time[13] = ':';
    time[16] = ':';
    return time + 'Z';
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The backups' names in the folder, oldest first; false when the folder
// exists but cannot be read.
bool BackupNames(const std::string& folder, std::vector<std::string>& names)
{
    names.clear();
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return errno == ENOENT;
    while (const dirent* entry = ::readdir(dir))
        if (IsBackupName(entry->d_name))
            names.emplace_back(entry->d_name);
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return true;
}

StoreResult BackupFailure(const std::string& store, const std::string& target, std::string detail)
{
    StoreResult r = StoreResult::Error(StoreResult::Kind::WriteFailed, StoreResult::Problem::BackupFailed, store,
                                       "Could not make a backup of the vocabulary " + store + " in " + target +
                                           "; nothing was changed",
                                       std::move(detail));
    r.subject = target;
    return r;
}

bool Sync(const std::string& path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

// Runs a backup from one connection into another to its end, waiting for
// another program's write lock a while; SQLITE_OK or the failure.
int RunBackup(sqlite3* into, sqlite3* from)
{
    sqlite3_backup* backup = sqlite3_backup_init(into, "main", from, "main");
    if (!backup)
        return sqlite3_errcode(into);
    int code;
    for (int tries = 0;; ++tries) {
        code = sqlite3_backup_step(backup, -1);
        if ((code & 0xFF) != SQLITE_BUSY && (code & 0xFF) != SQLITE_LOCKED)
            break;
        if (tries == kBusyTries)
            break;
        sqlite3_sleep(kBusySleepMs);
    }
    const int finished = sqlite3_backup_finish(backup);
    return code == SQLITE_DONE ? finished : code;
}

// The whole database of source written to target: into a temporary file
// beside it, flushed, then renamed over target, so that target is at every
// moment either what it was or the whole copy.
StoreResult CopyDatabase(sqlite3* source, const std::string& store, const std::string& target)
{
    const std::size_t slash = target.rfind('/');
    const std::string temporary = FolderOf(target) + "/." +
                                  (slash == std::string::npos ? target : target.substr(slash + 1)) + "." +
                                  std::to_string(::getpid()) + ".part";
    ::unlink(temporary.c_str());
    sqlite3* copy = nullptr;
    int code = sqlite3_open_v2(temporary.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK)
        code = RunBackup(copy, source);
    // The store's pages say WAL; a copy is one file that any reader opens
    // without a journal beside it.
    if (code == SQLITE_OK)
        code = sqlite3_exec(copy, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    std::string detail = code == SQLITE_OK ? std::string() : copy ? sqlite3_errmsg(copy) : sqlite3_errstr(code);
    if (sqlite3_close(copy) != SQLITE_OK && code == SQLITE_OK) {
        code = SQLITE_IOERR;
        detail = "the copy could not be closed";
    }
    if (code == SQLITE_OK && !Sync(temporary, O_RDONLY)) {
        code = SQLITE_IOERR;
        detail = std::strerror(errno);
    }
    if (code == SQLITE_OK && ::rename(temporary.c_str(), target.c_str()) != 0) {
        code = SQLITE_IOERR;
        detail = std::strerror(errno);
    }
    if (code != SQLITE_OK) {
        ::unlink(temporary.c_str());
        ::unlink((temporary + "-journal").c_str());
        return BackupFailure(store, target, detail);
    }
    Sync(FolderOf(target), O_RDONLY | O_DIRECTORY);
    return StoreResult::Success();
}

std::int64_t WordsIn(sqlite3* db)
{
    sqlite3_stmt* query = nullptr;
    std::int64_t words = -1;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM words", -1, &query, nullptr) == SQLITE_OK &&
        sqlite3_step(query) == SQLITE_ROW)
        words = sqlite3_column_int64(query, 0);
    sqlite3_finalize(query);
    return words;
}

StoreResult NotOpen()
{
    return StoreResult::Error(StoreResult::Kind::CannotOpen, StoreResult::Problem::NotOpen, {},
                              "No vocabulary is open");
}

} // namespace

std::string VocabularyStore::BackupFolder(const std::string& storePath)
{
    return FolderOf(storePath) + "/backups";
}

StoreResult VocabularyStore::BackUp(std::string* written)
{
    return BackUpAt(Clock::now(), written);
}

StoreResult VocabularyStore::BackUpAt(Clock::time_point now, std::string* written)
{
    if (written)
        written->clear();
    if (!m_db)
        return NotOpen();
    // An empty store has nothing to lose, and its copy would push out a copy
    // that holds words.
    if (WordsIn(m_db) == 0)
        return StoreResult::Success();
    const std::string folder = BackupFolder(m_path);
    if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)
        return BackupFailure(m_path, folder, std::strerror(errno));
    std::vector<std::string> names;
    if (!BackupNames(folder, names))
        return BackupFailure(m_path, folder, std::strerror(errno));
    // Two copies within one millisecond take the next free one.
    std::string name = BackupName(now);
    while (std::binary_search(names.begin(), names.end(), name)) {
        now += std::chrono::milliseconds(1);
        name = BackupName(now);
    }
    const std::string path = folder + "/" + name;
    if (StoreResult copied = CopyDatabase(m_db, m_path, path); !copied.ok())
        return copied;
    names.insert(std::upper_bound(names.begin(), names.end(), name), name);
    for (std::size_t i = 0; i + kBackupsKept < names.size(); ++i)
        ::unlink((folder + "/" + names[i]).c_str());
    if (written)
        *written = path;
    return StoreResult::Success();
}

StoreResult VocabularyStore::BackUpIfDue(Clock::time_point now, bool* taken)
{
    if (taken)
        *taken = false;
    if (!m_db)
        return NotOpen();
    std::vector<std::string> names;
    BackupNames(BackupFolder(m_path), names);
    if (!names.empty() && names.back() > BackupName(now - std::chrono::hours(24)))
        return StoreResult::Success();
    std::string written;
    StoreResult result = BackUpAt(now, &written);
    if (taken)
        *taken = result.ok() && !written.empty();
    return result;
}

StoreResult VocabularyStore::BackUpBeforeChange(std::string_view language)
{
    if (!CheckWritable().ok() || !IsLanguageCode(language))
        return StoreResult::Success();
    return BackUp();
}

StoreResult VocabularyStore::BackUpTo(const std::string& file) const
{
    if (!m_db)
        return NotOpen();
    return CopyDatabase(m_db, m_path, file);
}

StoreResult VocabularyStore::ListBackups(const std::string& storePath, std::vector<Backup>& backups)
{
    backups.clear();
    const std::string folder = BackupFolder(storePath);
    std::vector<std::string> names;
    if (!BackupNames(folder, names))
        return StoreResult::Error(StoreResult::Kind::CannotOpen, StoreResult::Problem::CannotOpen, folder,
                                  "Could not open the vocabulary " + folder, std::strerror(errno));
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        Backup& backup = backups.emplace_back();
        backup.path = folder + "/" + *name;
        backup.time = TimeOfName(*name);
        VocabularyStore copy;
        backup.readable = copy.Open(backup.path, Access::ReadOnly).ok();
        backup.words = backup.readable ? WordsIn(copy.m_db) : 0;
    }
    return StoreResult::Success();
}

StoreResult VocabularyStore::Restore(const std::string& file,
                                     std::vector<std::pair<std::string, std::int64_t>>* languages, std::string* savedTo)
{
    if (StoreResult writable = CheckWritable(); !writable.ok())
        return writable;
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return StoreResult::Error(StoreResult::Kind::CannotOpen, StoreResult::Problem::CannotOpen, file,
                                  "Could not open the vocabulary " + file, std::strerror(errno));
    // An empty file would open as a new, empty vocabulary: it is none.
    if (S_ISREG(st.st_mode) && st.st_size == 0)
        return StoreResult::Error(StoreResult::Kind::NotAVocabulary, StoreResult::Problem::NotAVocabulary, file,
                                  "The file " + file + " is not a Lexivore vocabulary; it was left as it is");
    VocabularyStore source;
    if (StoreResult opened = source.Open(file, Access::ReadOnly); !opened.ok())
        return opened;
    std::vector<std::pair<std::string, std::int64_t>> counts;
    if (StoreResult counted = source.Languages(counts); !counted.ok())
        return counted;
    std::string saved;
    if (StoreResult backedUp = BackUp(&saved); !backedUp.ok())
        return backedUp;
    if (savedTo)
        *savedTo = saved;
    // Pages go in through the store's own journal, in one transaction that
    // other programs see whole or not at all.
    if (const int code = RunBackup(m_db, source.m_db); code != SQLITE_OK)
        return Fail(code, StoreResult::Operation::StoreWords);
    if (StoredVersion() < kSchemaVersion)
        if (StoreResult migrated = Migrate(); !migrated.ok())
            return migrated;
    if (languages)
        *languages = std::move(counts);
    return StoreResult::Success();
}
