// The store's history of status changes, its change of format, and its
// backups: taken before bulk changes, rotated, and put back.

#include "../cli/KillMidWrite.h"
#include "../support/TempFolder.h"
#include "vocab/VocabularyStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::system_clock;

// Numbered("w", 3) gives w0, w1, w2. Two calls with the same prefix overlap, so a longer list
// holds all the words of a shorter one.
std::vector<std::string> Numbered(const char* prefix, std::size_t count, std::size_t from = 0)
{
    std::vector<std::string> words;
    for (std::size_t i = from; i < from + count; ++i)
        words.push_back(prefix + std::to_string(i));
    return words;
}

// The first column of the query's first row ("" when it gives none).
std::string Single(const std::string& path, const char* sql)
{
    // Reads through a read-only connection of its own, which neither creates nor upgrades a store.
    // A failure to open, prepare or step also ends in "", so a comparison with an expected value
    // fails instead of passing unnoticed.
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &query, nullptr) == SQLITE_OK && sqlite3_step(query) == SQLITE_ROW &&
            sqlite3_column_text(query, 0))
            value = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        sqlite3_finalize(query);
    }
    // SQLite usually hands out a connection even when opening fails, so it is closed in either
    // case; closing a null one does nothing.
    sqlite3_close(db);
    return value;
}

// A store as the first format wrote it, built from its own statements so
// that the test does not depend on this version's schema.
void MakeFormatOneStore(const std::string& path, std::size_t words)
{
    // The ASSERT macros return from the function they stand in, which is why this one is void.
    // They end only this function, not the calling test.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The journal mode is set before BEGIN, as SQLite cannot switch to WAL within a transaction.
    // The words that follow are then written in a single transaction.
    std::string sql = R"sql(
        PRAGMA journal_mode=WAL;
        CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
        CREATE TABLE words(id INTEGER PRIMARY KEY, lang TEXT NOT NULL, key TEXT NOT NULL, display TEXT NOT NULL,
            status TEXT NOT NULL DEFAULT 'new'
                CHECK(status = 'new' OR status = 'learning' OR status = 'known' OR status = 'ignored'),
            translation TEXT NOT NULL DEFAULT '', first_seen TEXT NOT NULL, times_seen INTEGER NOT NULL DEFAULT 0,
            UNIQUE(lang, key));
        CREATE TABLE documents(id INTEGER PRIMARY KEY, lang TEXT NOT NULL, name TEXT NOT NULL,
            first_seen TEXT NOT NULL, last_seen TEXT NOT NULL, UNIQUE(lang, name));
        CREATE TABLE sightings(word_id INTEGER NOT NULL REFERENCES words(id) ON DELETE CASCADE,
            document_id INTEGER NOT NULL REFERENCES documents(id) ON DELETE CASCADE, count INTEGER NOT NULL,
            PRIMARY KEY(word_id, document_id)) WITHOUT ROWID;
        CREATE INDEX sightings_by_document ON sightings(document_id);
        INSERT INTO meta VALUES ('application', 'Lexivore vocabulary'), ('created', '2025-03-01');
        INSERT INTO documents VALUES (1, 'es', 'Marianela', '2025-03-01', '2025-03-02');
        PRAGMA application_id=1280857679;
        PRAGMA user_version=1;
        BEGIN;
    )sql";
    // The four statuses take turns, so 400 words give exactly 100 of each; the counts expected of
    // the history rest on this.
    const char* statuses[] = {"known", "learning", "new", "ignored"};
    for (std::size_t i = 0; i < words; ++i) {
        const std::string id = std::to_string(i + 1);
        sql += "INSERT INTO words VALUES (" + id + ", 'es', 'p" + id + "', 'P" + id + "', '" + statuses[i % 4] +
               "', 'tr" + id + "', '2025-03-01', 1);";
        sql += "INSERT INTO sightings VALUES (" + id + ", 1, 2);";
    }
    sql += "COMMIT;";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A failed List is recorded as a test failure but does not stop the test, since EXPECT, unlike
// ASSERT, may be used in a function that returns a value.
std::vector<StoredWord> Words(VocabularyStore& store, std::string_view language = "es")
{
    std::vector<StoredWord> words;
    EXPECT_TRUE(store.List(language, {}, words).ok());
    return words;
}

// Compares position by position, so the words must also come in the same order. The sizes are
// compared first, which keeps the index within both lists.
bool SameWords(const std::vector<StoredWord>& a, const std::vector<StoredWord>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].key != b[i].key || a[i].display != b[i].display || a[i].status != b[i].status ||
            a[i].translation != b[i].translation || a[i].firstSeen != b[i].firstSeen ||
            a[i].timesSeen != b[i].timesSeen)
            return false;
    return true;
}

std::vector<VocabularyStore::Backup> Backups(const std::string& store)
{
    std::vector<VocabularyStore::Backup> backups;
    EXPECT_TRUE(VocabularyStore::ListBackups(store, backups).ok());
    return backups;
}

// Opens the old store twice: read-only, which must leave the format and the folder as they are,
// and then for writing, which must upgrade it, keep each word and leave a copy in the old format.
TEST(StoreFormatTest, AFormatOneStoreIsReadAsItIsAndBroughtUpToDateWhenWritten)
{
    TempFolder folder("lexivore-history");
    const std::string path = folder.File("vocabulary.sqlite");
    MakeFormatOneStore(path, 400);

    std::vector<StoredWord> before;
    {
        // The inner scope closes the reader before the file is looked at and before it is opened
        // for writing.
        VocabularyStore reader;
        ASSERT_TRUE(reader.Open(path, VocabularyStore::Access::ReadOnly).ok());
        before = Words(reader);
        ASSERT_EQ(before.size(), 400u);
        std::vector<HistoryDay> days;
        ASSERT_TRUE(reader.History("es", days).ok());
        EXPECT_TRUE(days.empty());
    }
    EXPECT_EQ(Single(path, "PRAGMA user_version"), "1") << "reading changes nothing";
    EXPECT_FALSE(std::filesystem::exists(VocabularyStore::BackupFolder(path)));

    VocabularyStore store;
    ASSERT_TRUE(store.Open(path).ok());
    EXPECT_EQ(Single(path, "PRAGMA user_version"), std::to_string(VocabularyStore::kSchemaVersion));
    EXPECT_TRUE(SameWords(Words(store), before)) << "every word kept as it was";
    std::vector<std::pair<std::string, std::int64_t>> documents;
    // The word is asked for by its display form, P7, though its key is p7. The count of 2 is the
    // one written into sightings for each word.
    ASSERT_TRUE(store.Sightings("es", "P7", documents).ok());
    EXPECT_EQ(documents, (std::vector<std::pair<std::string, std::int64_t>>{{"Marianela", 2}}));
    std::vector<HistoryDay> days;
    // The upgrade itself is no change of status, so it adds no day to the history.
    ASSERT_TRUE(store.History("es", days).ok());
    EXPECT_TRUE(days.empty());

    // The copy taken before the change is the store in its first format.
    const auto backups = Backups(path);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(Single(backups[0].path, "PRAGMA user_version"), "1");
    EXPECT_EQ(backups[0].words, 400);
    EXPECT_EQ(Single(backups[0].path, "PRAGMA integrity_check"), "ok");

    // The words from before the history began count on its first day.
    store.SetToday("2026-02-01");
    ASSERT_TRUE(store.Mark("es", std::vector<std::string>{"nuevo"}, WordStatus::Known).ok());
    ASSERT_TRUE(store.History("es", days).ok());
    // 100 words were known and 100 learning before the history began; "nuevo" makes the known ones
    // 101. New and ignored words are in neither count.
    EXPECT_EQ(days, (std::vector<HistoryDay>{{"2026-02-01", 101, 100}}));

    // Opening it again does not migrate or copy again.
    store.Close();
    ASSERT_TRUE(store.Open(path).ok());
    EXPECT_EQ(Backups(path).size(), 1u);
}

// SetToday gives each group of changes its date, so the expected days do not depend on the clock.
// HistoryDay holds the date, then the known and then the learning words.
TEST(StoreHistoryTest, GivesTheCountsAtTheEndOfEachDayOfChange)
{
    TempFolder folder("lexivore-history");
    VocabularyStore store;
    ASSERT_TRUE(store.Open(folder.File("vocabulary.sqlite")).ok());
    using V = std::vector<std::string>;

    store.SetToday("2026-01-05");
    ASSERT_TRUE(store.Mark("es", V{"a", "b", "c"}, WordStatus::Known).ok());
    ASSERT_TRUE(store.Mark("es", V{"d"}, WordStatus::Learning).ok());
    // "d" changes twice on the same day, and only where it ends counts: 4 known and 0 learning.
    ASSERT_TRUE(store.Mark("es", V{"d"}, WordStatus::Known).ok());
    ASSERT_TRUE(store.Mark("it", V{"ciao"}, WordStatus::Known).ok());

    store.SetToday("2026-01-07");
    // "a" moves from known to learning, "e" comes in as learning and "b" is removed. With the
    // imported "g" that leaves c and d known, and a, e and g learning: 2 and 3.
    ASSERT_TRUE(store.Mark("es", V{"e", "a"}, WordStatus::Learning).ok());
    ASSERT_TRUE(store.Remove("es", V{"b"}).ok());
    WordListText::Entry imported;
    imported.word = "g";
    imported.status = WordStatus::Learning;
    ASSERT_TRUE(store.Import("es", std::span(&imported, 1)).ok());

    // A new word read in a document is a change, though not of the counts.
    store.SetToday("2026-01-09");
    ASSERT_TRUE(store.RecordDocument("es", "Niebla", std::vector<WordCount>{{"f", 3}, {"c", 1}}).ok());
    // A status set to what it was is no change: no day of its own.
    store.SetToday("2026-01-10");
    ASSERT_TRUE(store.Mark("es", V{"c"}, WordStatus::Known).ok());
    // A change refused whole leaves no trace either.
    ASSERT_FALSE(store.Mark("es", V{"h", std::string("\xff")}, WordStatus::Known).ok());

    std::vector<HistoryDay> days;
    // The language is given in capitals here and must find the words marked under "es".
    ASSERT_TRUE(store.History("ES", days).ok());
    // The 9th is listed with the counts of the 7th because "f" was new that day. The 10th is
    // missing, as neither the repeated status nor the refused call changed anything; \xff can
    // never occur in UTF-8.
    EXPECT_EQ(days, (std::vector<HistoryDay>{{"2026-01-05", 4, 0}, {"2026-01-07", 2, 3}, {"2026-01-09", 2, 3}}));
    ASSERT_TRUE(store.History("it", days).ok());
    EXPECT_EQ(days, (std::vector<HistoryDay>{{"2026-01-05", 1, 0}}));
    ASSERT_TRUE(store.History("de", days).ok());
    EXPECT_TRUE(days.empty());
    // "de" is a valid language without words and gives an empty history; "e1" is not accepted as a
    // language and is an error.
    EXPECT_EQ(store.History("e1", days).kind, StoreResult::Kind::BadInput);
}

TEST(StoreBackupTest, BulkChangesAreCopiedFirstAndTheLastTenKept)
{
    TempFolder folder("lexivore-history");
    const std::string path = folder.File("vocabulary.sqlite");
    VocabularyStore store;
    ASSERT_TRUE(store.Open(path).ok());
    // Nothing to lose yet: no copy of an empty store.
    ASSERT_TRUE(store.Mark("es", Numbered("w", 150), WordStatus::Known).ok());
    EXPECT_TRUE(Backups(path).empty());
    // A small change is no bulk change.
    ASSERT_TRUE(store.Mark("es", Numbered("s", VocabularyStore::kBulkChange), WordStatus::Learning).ok());
    EXPECT_TRUE(Backups(path).empty());
    // One word over the limit makes it a bulk change. The store held 150 + 100 words until then,
    // which is the 250 in the copy, and holds 351 afterwards.
    ASSERT_TRUE(store.Mark("es", Numbered("b", VocabularyStore::kBulkChange + 1), WordStatus::Learning).ok());
    auto backups = Backups(path);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].words, 250) << "the copy holds the store as it was before the change";

    // Each import is copied first, even one of a single word, where a mark of that size would not
    // be. Before import i the store holds 351 + i words.
    for (int i = 0; i < 11; ++i) {
        WordListText::Entry entry;
        entry.word = "i" + std::to_string(i);
        entry.status = WordStatus::Known;
        ASSERT_TRUE(store.Import("es", std::span(&entry, 1)).ok());
    }
    backups = Backups(path);
    // Twelve copies were made, one by the mark and eleven by the imports. The two oldest, with 250
    // and 351 words, are gone, so those left run from 361 down to 352.
    ASSERT_EQ(backups.size(), VocabularyStore::kBackupsKept);
    // Newest first: the last import's copy holds every word but its own.
    EXPECT_EQ(backups.front().words, 351 + 10);
    EXPECT_EQ(backups.back().words, 351 + 1);
    // The paths must sort in the order the copies were made, and strictly so, even when they
    // follow each other quickly.
    for (std::size_t i = 0; i + 1 < backups.size(); ++i)
        EXPECT_GT(backups[i].path, backups[i + 1].path);
    for (const auto& backup : backups) {
        EXPECT_TRUE(backup.readable);
        EXPECT_EQ(backup.time.size(), 20u) << backup.time;
    }
    // SQLite's rollback journal has this name; none may be left beside the store.
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
}

TEST(StoreBackupTest, TheDailyCopyIsTakenAtMostOnceADay)
{
    TempFolder folder("lexivore-history");
    const std::string path = folder.File("vocabulary.sqlite");
    VocabularyStore store;
    ASSERT_TRUE(store.Open(path).ok());
    // Starts as true, so the false expected below must have been written by the call.
    bool taken = true;
    // The time is read once and passed on with hours added, so the test goes through more than a
    // day without waiting.
    const Clock::time_point now = Clock::now();
    ASSERT_TRUE(store.BackUpIfDue(now, &taken).ok());
    EXPECT_FALSE(taken) << "an empty store is not copied";
    ASSERT_TRUE(store.Mark("es", std::vector<std::string>{"uno"}, WordStatus::Known).ok());
    struct Case {
        std::chrono::hours after;
        bool taken;
    };
    // The day counts from the last copy taken: 1 and 23 hours are too soon after the first, 25 is
    // due, and 26 is only one hour after the second. That makes two copies.
    for (const Case& c :
         {Case{std::chrono::hours(0), true}, Case{std::chrono::hours(1), false}, Case{std::chrono::hours(23), false},
          Case{std::chrono::hours(25), true}, Case{std::chrono::hours(26), false}}) {
        ASSERT_TRUE(store.BackUpIfDue(now + c.after, &taken).ok());
        EXPECT_EQ(taken, c.taken) << c.after.count() << " hours on";
    }
    EXPECT_EQ(Backups(path).size(), 2u);
}

TEST(StoreBackupTest, ABulkChangeWithoutItsCopyIsRefusedAndChangesNothing)
{
    TempFolder folder("lexivore-history");
    const std::string path = folder.File("vocabulary.sqlite");
    VocabularyStore store;
    ASSERT_TRUE(store.Open(path).ok());
    ASSERT_TRUE(store.Mark("es", std::vector<std::string>{"uno"}, WordStatus::Known).ok());
    // A file where the folder of backups would go: no copy can be made.
    {
        // An empty file under the folder's name is enough to keep the folder from being created.
        std::FILE* blocker = std::fopen(VocabularyStore::BackupFolder(path).c_str(), "w");
        ASSERT_TRUE(blocker);
        std::fclose(blocker);
    }
    // The store holds a single word, but that is enough to need a copy before 500 words are
    // marked. The result tells both that the write failed and that the backup was the reason.
    const StoreResult result = store.Mark("es", Numbered("w", 500), WordStatus::Known);
    EXPECT_EQ(result.kind, StoreResult::Kind::WriteFailed);
    EXPECT_EQ(result.problem, StoreResult::Problem::BackupFailed);
    EXPECT_NE(result.message.find("nothing was changed"), std::string::npos);
    EXPECT_EQ(Words(store).size(), 1u);
}

// A disk too full for the copy: a program whose files may not grow past a
// few dozen pages meets what a full disk does to it.
TEST(StoreBackupTest, ACopyThatDoesNotFitIsToldAndLeavesNothingHalfWritten)
{
    TempFolder folder("lexivore-history");
    const std::string path = folder.File("vocabulary.sqlite");
    {
        // The store is closed before the fork, because an SQLite connection must not be carried
        // over into a child process.
        VocabularyStore store;
        ASSERT_TRUE(store.Open(path).ok());
        ASSERT_TRUE(store.Mark("es", Numbered("w", 5000), WordStatus::Known).ok());
    }
    // The limit on file size holds for a whole process and is therefore set in a child, so that
    // the other tests keep running without it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal ends the process when a file would grow past the limit. With it
        // ignored, the write fails with an error that the store can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit is in bytes and holds for each file, not for their sum. The store with its
        // 5000 words is already larger, so a full copy cannot be written.
        const rlimit limit{65536, 65536};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        VocabularyStore store;
        // The child tells its result by its exit code: 3 for opening, 4 for the copy, 5 for the
        // mark. It leaves by _exit, which skips the destructors and exit handlers inherited from
        // the test program.
        if (!store.Open(path).ok())
            ::_exit(3);
        const StoreResult copy = store.BackUpTo(folder.File("copy.sqlite"));
        if (copy.kind != StoreResult::Kind::WriteFailed || copy.problem != StoreResult::Problem::BackupFailed)
            ::_exit(4);
        // 500 words are a bulk change, so the mark needs its own copy first and must be refused
        // when that does not fit.
        const StoreResult marked = store.Mark("es", Numbered("n", 500), WordStatus::Known);
        if (marked.problem != StoreResult::Problem::BackupFailed)
            ::_exit(5);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit code, so this comes before the code is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Goes through the folder and everything below it, so a partial file left among the backups is
    // found as well as one beside the requested copy.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos) << entry.path();
    EXPECT_FALSE(std::filesystem::exists(folder.File("copy.sqlite")));
    EXPECT_TRUE(Backups(path).empty());
    VocabularyStore store;
    ASSERT_TRUE(store.Open(path).ok());
    EXPECT_EQ(Words(store).size(), 5000u) << "the refused mark changed nothing";
}

TEST(StoreBackupTest, ARestoreAfterABulkMarkKilledHalfwayGivesTheStateBefore)
{
    TempFolder folder("lexivore-history");
    const std::string path = folder.File("vocabulary.sqlite");
    std::vector<StoredWord> before;
    {
        VocabularyStore store;
        ASSERT_TRUE(store.Open(path).ok());
        // The first mark goes into an empty store and makes no copy, so the backup found later
        // comes from the child's bulk mark.
        ASSERT_TRUE(store.Mark("es", Numbered("w", 3000), WordStatus::Learning).ok());
        // A translation gives the comparison something to check besides words and statuses.
        ASSERT_TRUE(store.SetTranslation("es", "w7", "siete").ok());
        before = Words(store);
    }
    // The journal's size with the store closed is the starting point from which
    // KillWhenJournalGrows sees that the child's mark is being written.
    const off_t journal = JournalSize(path);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child opens a store of its own after the fork. Should it get to the end, its exit means
    // that the kill came too late, and the test stops there.
    if (child == 0) {
        VocabularyStore store;
        if (!store.Open(path).ok())
            ::_exit(4);
        // Known now, and 97,000 words more: the kill falls within it.
        const StoreResult marked = store.Mark("es", Numbered("w", 100000), WordStatus::Known);
        ::_exit(marked.ok() ? 0 : 5);
    }
    ASSERT_TRUE(KillWhenJournalGrows(child, path, journal)) << "the mark ended before it could be cut short";

    // Opening the store after the kill lets SQLite drop the unfinished transaction, so the words
    // are already as before without any restore.
    VocabularyStore store;
    ASSERT_TRUE(store.Open(path).ok());
    EXPECT_TRUE(SameWords(Words(store), before)) << "a mark cut short leaves nothing of it";
    const auto backups = Backups(path);
    ASSERT_FALSE(backups.empty());
    std::vector<std::pair<std::string, std::int64_t>> languages;
    std::string savedTo;
    // Backups come newest first, so the front one is the copy taken just before the bulk mark,
    // with its 3000 words. The store stays open throughout and must show the restored words
    // without being opened again.
    ASSERT_TRUE(store.Restore(backups.front().path, &languages, &savedTo).ok());
    EXPECT_TRUE(SameWords(Words(store), before));
    EXPECT_EQ(languages, (std::vector<std::pair<std::string, std::int64_t>>{{"es", 3000}}));
    EXPECT_FALSE(savedTo.empty());
    EXPECT_EQ(Single(path, "PRAGMA integrity_check"), "ok");
}

} // namespace
