// The store's record of status changes, and the growth read from it.

#include "vocab/StatusHistory.h"

#include "vocab/VocabularyStore.h"

#include <sqlite3.h>

// Every change of a word's status, on the day it was made: what the growth
// of a vocabulary is told from. old_status is NULL for a word stored anew,
// new_status for one removed; word_id may name a word removed since. A store
// of format 1 lacks only this.
const char* const StatusHistory::kSchema = R"sql(
CREATE TABLE IF NOT EXISTS status_changes(
    word_id INTEGER NOT NULL,
    lang TEXT NOT NULL,
    date TEXT NOT NULL,
    old_status TEXT,
    new_status TEXT
);
CREATE INDEX IF NOT EXISTS status_changes_by_day ON status_changes(lang, date);
)sql";

namespace {

// Each change of status is written by the statement that makes it, in its
// transaction: a status set to what it was is no change.
const char* const kWatchers = R"sql(
CREATE TEMP TRIGGER IF NOT EXISTS status_stored AFTER INSERT ON main.words BEGIN
    INSERT INTO status_changes(word_id, lang, date, old_status, new_status)
        VALUES (NEW.id, NEW.lang, lexivore_today(), NULL, NEW.status);
END;
CREATE TEMP TRIGGER IF NOT EXISTS status_changed AFTER UPDATE OF status ON main.words
    WHEN OLD.status IS NOT NEW.status BEGIN
    INSERT INTO status_changes(word_id, lang, date, old_status, new_status)
        VALUES (NEW.id, NEW.lang, lexivore_today(), OLD.status, NEW.status);
END;
CREATE TEMP TRIGGER IF NOT EXISTS status_removed AFTER DELETE ON main.words BEGIN
    INSERT INTO status_changes(word_id, lang, date, old_status, new_status)
        VALUES (OLD.id, OLD.lang, lexivore_today(), OLD.status, NULL);
END;
)sql";

StoreResult NotOpen()
{
    return StoreResult::Error(StoreResult::Kind::CannotOpen, StoreResult::Problem::NotOpen, {},
                              "No vocabulary is open");
}

} // namespace

std::int64_t VocabularyStore::StoredVersion() const
{
    sqlite3_stmt* query = nullptr;
    std::int64_t version = 0;
    if (sqlite3_prepare_v2(m_db, "PRAGMA user_version", -1, &query, nullptr) == SQLITE_OK &&
        sqlite3_step(query) == SQLITE_ROW)
        version = sqlite3_column_int64(query, 0);
    sqlite3_finalize(query);
    return version;
}

StoreResult VocabularyStore::Migrate()
{
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return Fail(sqlite3_errcode(m_db), StoreResult::Operation::CreateTables);
    // Another program may have brought it up to date while we waited.
    const std::string version = "PRAGMA user_version=" + std::to_string(kSchemaVersion);
    int code = sqlite3_exec(m_db, StatusHistory::kSchema, nullptr, nullptr, nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_exec(m_db, version.c_str(), nullptr, nullptr, nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK)
        return StoreResult::Success();
    StoreResult failed = Fail(code, StoreResult::Operation::CreateTables);
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return failed;
}

StoreResult VocabularyStore::WatchStatusChanges()
{
    const auto today = [](sqlite3_context* context, int, sqlite3_value**) {
        const std::string date = static_cast<const VocabularyStore*>(sqlite3_user_data(context))->Today();
        sqlite3_result_text(context, date.c_str(), static_cast<int>(date.size()), SQLITE_TRANSIENT);
    };
    int code = sqlite3_create_function(m_db, "lexivore_today", 0, SQLITE_UTF8, this, today, nullptr, nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_exec(m_db, kWatchers, nullptr, nullptr, nullptr);
    return code == SQLITE_OK ? StoreResult::Success() : Fail(code, StoreResult::Operation::CreateTables);
}

StoreResult VocabularyStore::History(std::string_view language, std::vector<HistoryDay>& days) const
{
    days.clear();
    if (!m_db)
        return NotOpen();
    if (!IsLanguageCode(language))
        return StoreResult::Error(StoreResult::Kind::BadInput, StoreResult::Problem::BadLanguage, {},
                                  "\"" + std::string(language) + "\" is not a language code");
    const std::string lang(language);
    // A store of format 1 has no history yet.
    if (StoredVersion() < 2)
        return StoreResult::Success();
    sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr);
    struct Finish {
        sqlite3* db;
        ~Finish() { sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr); }
    } finish{m_db};

    // The counts now, and each day's change of them: the counts before the
    // first recorded day are what the changes do not account for.
    std::int64_t known = 0;
    std::int64_t learning = 0;
    sqlite3_stmt* query = nullptr;
    int code = sqlite3_prepare_v2(m_db,
                                  "SELECT (SELECT count(*) FROM words WHERE lang = lower(?1) AND status = 'known'),"
                                  " (SELECT count(*) FROM words WHERE lang = lower(?1) AND status = 'learning')",
                                  -1, &query, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_bind_text(query, 1, lang.c_str(), -1, SQLITE_TRANSIENT);
        code = sqlite3_step(query);
        known = sqlite3_column_int64(query, 0);
        learning = sqlite3_column_int64(query, 1);
    }
    sqlite3_finalize(query);
    if (code != SQLITE_ROW)
        return Fail(code, StoreResult::Operation::Read);

    code = sqlite3_prepare_v2(m_db,
                              "SELECT date, sum(new_status IS 'known') - sum(old_status IS 'known'),"
                              " sum(new_status IS 'learning') - sum(old_status IS 'learning')"
                              " FROM status_changes WHERE lang = lower(?1) GROUP BY date ORDER BY date",
                              -1, &query, nullptr);
    if (code != SQLITE_OK)
        return Fail(code, StoreResult::Operation::Read);
    sqlite3_bind_text(query, 1, lang.c_str(), -1, SQLITE_TRANSIENT);
    while ((code = sqlite3_step(query)) == SQLITE_ROW) {
        HistoryDay& day = days.emplace_back();
        day.date = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        day.known = sqlite3_column_int64(query, 1);
        day.learning = sqlite3_column_int64(query, 2);
    }
    sqlite3_finalize(query);
    if (code != SQLITE_DONE) {
        days.clear();
        return Fail(code, StoreResult::Operation::Read);
    }
    // Each day held its change; walking back from now turns the changes
    // into the counts at each day's end.
    for (auto day = days.rbegin(); day != days.rend(); ++day) {
        const std::int64_t knownChange = day->known;
        const std::int64_t learningChange = day->learning;
        day->known = known;
        day->learning = learning;
        known -= knownChange;
        learning -= learningChange;
    }
    return StoreResult::Success();
}

StoreResult VocabularyStore::Languages(std::vector<std::pair<std::string, std::int64_t>>& counts) const
{
    counts.clear();
    if (!m_db)
        return NotOpen();
    sqlite3_stmt* query = nullptr;
    int code =
        sqlite3_prepare_v2(m_db, "SELECT lang, count(*) FROM words GROUP BY lang ORDER BY lang", -1, &query, nullptr);
    if (code != SQLITE_OK)
        return Fail(code, StoreResult::Operation::Read);
    while ((code = sqlite3_step(query)) == SQLITE_ROW)
        counts.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)),
                            sqlite3_column_int64(query, 1));
    sqlite3_finalize(query);
    return code == SQLITE_DONE ? StoreResult::Success() : Fail(code, StoreResult::Operation::Read);
}
