#pragma once

#include "vocab/StoreResult.h"
#include "vocab/StoredWord.h"
#include "vocab/WordCount.h"
#include "vocab/WordListText.h"
#include "vocab/WordStatus.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The learner's memory across documents: per language, every word met, its
// status, its translation, when it was first seen and in which documents.
// One SQLite file per user, shared by every copy of the program and the
// command line at once: WAL journal, a wait for the other program's
// transaction, and every change in one transaction, so two writers interleave
// without losing anything and a crash leaves each change either whole or
// absent.
//
// Words go in and come out as UTF-8. Each is stored under its key
// (WordText::Key), and keeps the form in which it was first stored for display.
// Language codes are ISO 639 codes ("en", "es"), compared in lower case.
// One day of a language's history: its words known and learning at the end
// of date ("2026-12-19").
struct HistoryDay {
    std::string date;
    std::int64_t known = 0;
    std::int64_t learning = 0;
    bool operator==(const HistoryDay&) const = default;
};

class VocabularyStore {
public:
    // What PRAGMA user_version holds in a store this version writes. A store
    // with a higher number is opened read-only and never written. Format 1
    // had no status history; it is brought to this one in place, after a
    // backup, when opened for writing.
    static constexpr int kSchemaVersion = 2;
    // PRAGMA application_id of every Lexivore vocabulary ("LXVO").
    static constexpr int kApplicationId = 0x4C58564F;

    enum class Access { ReadWrite, ReadOnly };

    // Two or three ASCII letters, in any case: what the store takes as a
    // language code.
    static bool IsLanguageCode(std::string_view code);
    using Progress = std::function<void(std::size_t done, std::size_t total)>;

    VocabularyStore() = default;
    ~VocabularyStore();
    VocabularyStore(const VocabularyStore&) = delete;
    VocabularyStore& operator=(const VocabularyStore&) = delete;

    // Opens the store at path, creating it (and its folder) when it does not
    // exist and access allows. A file that is not a vocabulary, a damaged
    // one or one from a newer version is never written: the first two are
    // refused, the last is opened read-only and reported as NewerVersion.
    // Opening a store that does not exist read-only gives an empty store; one
    // that exists but cannot be reached or read, or is no regular file, is
    // refused. A store whose file or folder is write-protected is opened
    // read-only, whatever access asks. Reading leaves no journal files beside
    // the store.
    StoreResult Open(const std::string& path, Access access = Access::ReadWrite);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    bool IsReadOnly() const { return m_readOnly; }
    // Why a change would be refused before it starts (no store open, or
    // one open read-only and the reason); Ok when it would be tried.
    StoreResult CheckWritable() const;
    const std::string& Path() const { return m_path; }

    // The stored state of each word, in the order given (found false for the
    // words the store has never seen), read in one transaction.
    StoreResult Lookup(std::string_view language, std::span<const std::string> words,
                       std::vector<StoredWord>& found) const;
    // Gives every word the status, storing the words not yet known. A word
    // the store cannot keep (WordListText::CheckWord) fails the whole call,
    // as do Import and SetTranslations: the caller names what it was given.
    StoreResult Mark(std::string_view language, std::span<const std::string> words, WordStatus status);
    // Forgets the words entirely: status, translation and sightings.
    StoreResult Remove(std::string_view language, std::span<const std::string> words, std::size_t* removed = nullptr);
    // Stores the translation (storing the word if need be); an empty
    // translation clears the stored one.
    StoreResult SetTranslation(std::string_view language, std::string_view word, std::string_view translation);
    StoreResult SetTranslations(std::string_view language,
                                std::span<const std::pair<std::string, std::string>> translations);
    // Records that the document was read: its words are stored (new ones with
    // status new) and linked to it with their counts. Recording the same
    // document again replaces its counts and does not count it twice. Words
    // longer than WordListText::kMaxWordLength are left out (counted in
    // leftOut): a text's run of thousands of letters is not a word to keep,
    // and the rest of the document is recorded all the same.
    StoreResult RecordDocument(std::string_view language, std::string_view document, std::span<const WordCount> words,
                               std::size_t* leftOut = nullptr);

    struct ImportSummary {
        std::size_t words = 0; // lines imported
        std::size_t added = 0; // of which the store did not know before
    };
    // Imports a word list (WordListText) in one transaction: either every line
    // is in the store afterwards, or none is. Lines without a status take
    // defaultStatus; a translation in the list replaces the stored one.
    StoreResult Import(std::string_view language, std::span<const WordListText::Entry> entries,
                       ImportSummary* summary = nullptr, const Progress& progress = {});
    // Where a list too large to hold at once comes from: each call fills
    // batch (which comes empty) with the next entries, and leaves it empty
    // only at the end of the list. A failure it returns ends the import, and
    // is the import's result.
    using ImportSource = std::function<StoreResult(std::vector<WordListText::Entry>& batch)>;
    // The same, taking the list a batch at a time in the one transaction: a
    // failure anywhere, in the store or in source, leaves none of it stored.
    StoreResult Import(std::string_view language, const ImportSource& source, ImportSummary* summary = nullptr);

    // Every word of the language, by key; only the given statuses when any.
    StoreResult List(std::string_view language, std::span<const WordStatus> statuses,
                     std::vector<StoredWord>& words) const;
    // The documents a word was seen in, with its count in each, oldest first.
    StoreResult Sightings(std::string_view language, std::string_view word,
                          std::vector<std::pair<std::string, std::int64_t>>& documents) const;
    // The language the document of that name (as RecordDocument was given
    // it) was last recorded under: the most recently seen of its records,
    // and among those seen the same day the last one made. code is empty
    // when the store has never recorded it.
    StoreResult DocumentLanguage(std::string_view name, std::string& code) const;

    // Told when an operation has waited a moment for another program's
    // transaction, then again every few hundredths of a second while the wait
    // goes on, with the time waited; false gives the wait up, and the
    // operation fails as Busy (WaitStopped) with nothing changed. Without one
    // an operation waits as long as the other program's transaction lasts.
    using Waiting = std::function<bool(std::chrono::milliseconds waited)>;
    void SetWaiting(Waiting waiting) { m_waiting = std::move(waiting); }

    // The language's numbers of words known and learning at the end of each
    // day on which a word of it changed status, oldest first. A store kept
    // from before the history began counts its older words on the first day.
    StoreResult History(std::string_view language, std::vector<HistoryDay>& days) const;
    // Every language the store holds words of, with its number of words.
    StoreResult Languages(std::vector<std::pair<std::string, std::int64_t>>& counts) const;

    // The backups kept beside the store, in a folder "backups": a copy is
    // taken before every bulk change (Import, a Mark of more than
    // kBulkChange words, a change of format) and kept among the last
    // kBackupsKept. A copy is made by SQLite's online backup into a
    // temporary file, flushed to disk, then renamed: never half-written.
    static constexpr std::size_t kBackupsKept = 10;
    static constexpr std::size_t kBulkChange = 100;
    struct Backup {
        std::string path;
        std::string time; // when it was taken, UTC: "2026-12-19T13:05:12Z"
        std::int64_t words = 0;
        bool readable = true; // false when the copy cannot be read as a vocabulary
    };
    static std::string BackupFolder(const std::string& storePath);
    // The store's backups, newest first, each with its number of words.
    static StoreResult ListBackups(const std::string& storePath, std::vector<Backup>& backups);
    // Takes a backup now into the backups folder and drops the oldest beyond
    // kBackupsKept; written is the copy's path.
    StoreResult BackUp(std::string* written = nullptr);
    // The daily copy: a backup when the newest is a day old or there is none.
    StoreResult BackUpIfDue(std::chrono::system_clock::time_point now = std::chrono::system_clock::now(),
                            bool* taken = nullptr);
    // A copy of the whole store written to file (replacing it whole).
    StoreResult BackUpTo(const std::string& file) const;
    // Replaces the store's whole content by the vocabulary in file, after
    // checking that it is one this version can use and backing up the
    // store as it is. Other programs with the store open see either the old
    // content or the new one. languages is what file held; savedTo the
    // backup of the content replaced (empty when the store held no word).
    StoreResult Restore(const std::string& file, std::vector<std::pair<std::string, std::int64_t>>* languages = nullptr,
                        std::string* savedTo = nullptr);

    // The date recorded as "first seen"; today's local date unless set.
    void SetToday(std::string isoDate) { m_today = std::move(isoDate); }

private:
    StoreResult BackUpAt(std::chrono::system_clock::time_point now, std::string* written);
    // The backup before a bulk change of the language; none when the change
    // will be refused anyway or the store holds no word to lose.
    StoreResult BackUpBeforeChange(std::string_view language);
    // Brings a store of an older format to this one, in one transaction.
    StoreResult Migrate();
    // The connection's record of every status change (temporary triggers,
    // so that a store read by any other tool holds nothing of ours to run).
    StoreResult WatchStatusChanges();
    std::int64_t StoredVersion() const;
    StoreResult StoreWords(std::string_view language, const ImportSource& source, ImportSummary* summary);
    // The connection's busy handler: sleeps a little and asks m_waiting.
    static int OnBusy(void* self, int calls);
    int OpenConnection(const std::string& path, int flags);
    StoreResult Validate(bool& fresh);
    StoreResult Initialise();
    StoreResult Fail(int code, StoreResult::Operation what) const;
    // Runs change inside one write transaction for the language: refused
    // before anything starts when the store cannot be written or the code is
    // no language code; committed when change succeeds, rolled back when not.
    StoreResult Change(std::string_view language, StoreResult::Operation what,
                       const std::function<StoreResult(const std::string& lang)>& change);
    std::string Today() const;

    sqlite3* m_db = nullptr;
    bool m_readOnly = false;
    // Why a change is refused, for its message.
    StoreResult::Problem m_readOnlyReason = StoreResult::Problem::OpenedForReading;
    std::string m_path;
    std::string m_today;
    Waiting m_waiting;
    std::chrono::steady_clock::time_point m_waitStart;
    // The last wait was given up by m_waiting, so a busy failure says so.
    bool m_waitStopped = false;
};
