// The vocabulary's history and backups through the real lexivore-cli: known
// history, backup, backups and restore as a learner or a script calls them.

#include "../support/TempFolder.h"
#include "CliStoreTest.h"
#include "CliTestText.h"
#include "RawCliProcess.h"
#include "vocab/VocabularyStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Formats the local calendar date as YYYY-MM-DD, the form in which the first test expects each
// line of known history to begin.
std::string Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Ten characters of date and the terminating zero fit with room to spare.
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    return date;
}

// Builds distinct words by appending 0 to count - 1, so Numbered("p", 3) gives p0, p1, p2. The
// tests rely on the words being different: each one adds a row of its own to the store.
std::vector<std::string> Numbered(const std::string& prefix, int count)
{
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i)
        words.push_back(prefix + std::to_string(i));
    return words;
}

// What the sqlite3 program says of the file: an independent reader.
std::string Sqlite(const std::string& file, const std::string& sql)
{
    // Both arguments stand in single quotes for the shell, so neither may contain one. Errors are
    // merged into the output, so a failing sqlite3 shows its message in the comparison that fails.
    std::string out = RunProgram("sqlite3 '" + file + "' '" + sql + "' 2>&1");
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

class CliBackupTest : public CliStoreTest {
protected:
    CliBackupTest() : CliStoreTest("lexivore-cli-backup") {}

    // Asks the program afresh on each call, one string per kept copy. A list fetched before a
    // restore is out of date after it.
    std::vector<std::string> BackupLines() const { return Lines(Vocab({"known", "backups"}).out); }
};

TEST_F(CliBackupTest, HistoryBackupsAndRestoreAsALearnerUsesThem)
{
    ASSERT_EQ(Vocab({"known", "add", "--lang", "es", "uno", "dos", "tres"}).exitCode, 0);
    EXPECT_TRUE(BackupLines().empty()) << "a small change takes no copy";
    // All 150 words go into one command, because it is the size of a single change that makes the
    // program take a copy first.
    std::vector<std::string> mark = {"known", "mark", "--lang", "es", "--status", "learning"};
    for (const std::string& word : Numbered("p", 150))
        mark.push_back(word);
    ASSERT_EQ(Vocab(mark).exitCode, 0);
    ASSERT_EQ(Vocab({"known", "add", "--lang", "it", "ciao"}).exitCode, 0);

    const RawRun history = Vocab({"known", "history", "--lang", "es"});
    EXPECT_EQ(history.exitCode, 0) << history.err;
    // The three words added as known and the 150 marked as learning are counted apart; the Italian
    // word must not appear under es.
    EXPECT_EQ(history.out, Today() + "\t3\t150\n");
    EXPECT_EQ(Vocab({"known", "history", "--lang", "de"}).out, "");
    EXPECT_EQ(Vocab({"known", "history"}).exitCode, 1) << "--lang is required";

    // The copy taken before the bulk mark holds the three words before it.
    std::vector<std::string> lines = BackupLines();
    ASSERT_EQ(lines.size(), 1u);
    std::vector<std::string> fields = Fields(lines[0]);
    ASSERT_EQ(fields.size(), 3u) << lines[0];
    EXPECT_EQ(fields[0].size(), 20u) << fields[0];
    EXPECT_EQ(fields[1], "3");
    // Kept as a string of its own because lines is fetched again after the restore, when this copy
    // is no longer the first one listed.
    const std::string beforeMark = fields[2];
    EXPECT_EQ(fs::path(beforeMark).parent_path(), fs::path(m_folder.File("backups")));

    const std::string copy = m_folder.File("copy.sqlite");
    const RawRun backup = Vocab({"known", "backup", "-o", copy});
    ASSERT_EQ(backup.exitCode, 0) << backup.err;
    EXPECT_EQ(Sqlite(copy, "PRAGMA integrity_check"), "ok");
    // 3 added, 150 marked and 1 Italian word make 154.
    EXPECT_EQ(Sqlite(copy, "SELECT count(*) FROM words"), "154");
    // In write-ahead mode SQLite may keep recent changes in a second file beside the database, so
    // a copy moved alone could lose them.
    EXPECT_EQ(Sqlite(copy, "PRAGMA journal_mode"), "delete") << "a copy is one file";

    // Back to before the mark: the store as it was then, and what it
    // replaced kept in its turn.
    const RawRun restored = Vocab({"known", "restore", beforeMark});
    ASSERT_EQ(restored.exitCode, 0) << restored.err;
    EXPECT_EQ(Lines(restored.out).at(0), "Restored the vocabulary from " + beforeMark);
    // Only the three words from before the mark come back. The Italian word was added after that
    // copy was taken, so its language is gone too.
    EXPECT_EQ(Lines(restored.out).at(1), "es\t3");
    EXPECT_TRUE(Contains(restored.out, "The vocabulary it replaced is kept in " + m_folder.File("backups/")));
    EXPECT_EQ(Vocab({"known", "list", "--lang", "es"}).out, "dos\tknown\t\ntres\tknown\t\nuno\tknown\t\n");
    EXPECT_EQ(Vocab({"known", "list", "--lang", "it"}).out, "");
    lines = BackupLines();
    ASSERT_EQ(lines.size(), 2u);
    // The restore itself put the replaced store of 154 words aside, ahead of the older copy of 3.
    EXPECT_EQ(Fields(lines[0]).at(1), "154") << "the newest copy first";

    // And forward again from the copy written by hand.
    const RawRun again = Vocab({"known", "restore", copy});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(Lines(again.out).at(1), "es\t153");
    EXPECT_EQ(Lines(again.out).at(2), "it\t1");
    EXPECT_EQ(Vocab({"known", "history", "--lang", "es"}).out, Today() + "\t3\t150\n");
}

TEST_F(CliBackupTest, RestoreRefusesWhatIsNoVocabularyItCanUse)
{
    ASSERT_EQ(Vocab({"known", "add", "--lang", "es", "uno"}).exitCode, 0);
    const std::string good = m_folder.File("good.sqlite");
    ASSERT_EQ(Vocab({"known", "backup", "-o", good}).exitCode, 0);
    struct Case {
        const char* name;
        std::string setup; // a shell command that makes FILE
        const char* says;
    };
    // Each setup leaves FILE in a different state, and "missing" creates nothing at all. The newer
    // and damaged cases start from a good backup, so that the version or the cut is the only thing
    // wrong with them.
    const Case cases[] = {
        {"text", "printf 'uno\\ndos\\n' > FILE", "is not a Lexivore vocabulary"},
        {"empty", ": > FILE", "is not a Lexivore vocabulary"},
        {"other program", "sqlite3 FILE 'CREATE TABLE bookmarks(url TEXT)'", "another program"},
        {"newer", "cp " + good + " FILE && sqlite3 FILE 'PRAGMA user_version=99'", "newer version"},
        {"damaged", "head -c 5000 " + good + " > FILE", "damaged"},
        {"missing", "true", "Could not open"},
        {"folder", "mkdir FILE", "Could not open"},
    };
    const std::string before = Vocab({"known", "list", "--lang", "es"}).out;
    for (const Case& c : cases) {
        const std::string file = m_folder.File(std::string("case-") + c.name);
        std::string command = c.setup;
        // The search starts over after each replacement, so the path put in must not itself
        // contain FILE or the loop would not end. The quotes are needed because a case name such
        // as "other program" puts a space in the path.
        for (std::size_t at; (at = command.find("FILE")) != std::string::npos;)
            command.replace(at, 4, "'" + file + "'");
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const RawRun run = Vocab({"known", "restore", file});
        EXPECT_EQ(run.exitCode, 2) << c.name;
        EXPECT_TRUE(Contains(run.err, c.says)) << c.name << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.name;
    }
    EXPECT_EQ(Vocab({"known", "list", "--lang", "es"}).out, before);
    EXPECT_TRUE(BackupLines().empty()) << "nothing refused takes a copy";
    EXPECT_EQ(Vocab({"known", "restore"}).exitCode, 1) << "FILE is required";
    EXPECT_EQ(Vocab({"known", "backup"}).exitCode, 1) << "-o is required";
    // Names a store of its own in place of the fixture's, in a folder that does not exist; the
    // refused backup must not leave an output file behind.
    const RawRun none = RunCliRaw(
        {"known", "backup", "-o", m_folder.File("x.sqlite"), "--store", m_folder.File("nowhere/vocabulary.sqlite")},
        m_setup);
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_TRUE(Contains(none.err, "there is no vocabulary at")) << none.err;
    EXPECT_FALSE(fs::exists(m_folder.File("x.sqlite")));
}

TEST_F(CliBackupTest, ACopyTakenWhileAnotherProgramWritesIsWhole)
{
    {
        // The inner block ends the store's life before the fork, since an SQLite connection must
        // not be carried into a child process.
        VocabularyStore store;
        ASSERT_TRUE(store.Open(m_store).ok());
        ASSERT_TRUE(store.Mark("es", Numbered("base", 10), WordStatus::Known).ok());
    }
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // Ten words a transaction, as fast as it can, until killed.
        ::close(ready[0]);
        VocabularyStore store;
        if (!store.Open(m_store).ok())
            ::_exit(4);
        for (int round = 0;; ++round) {
            if (!store.Mark("es", Numbered("r" + std::to_string(round) + "w", 10), WordStatus::Learning).ok())
                ::_exit(5);
            // One byte tells the parent that 21 rounds are committed, so the first copy already
            // finds at least 10 + 21 * 10 = 220 words.
            if (round == 20 && ::write(ready[1], "x", 1) != 1)
                ::_exit(6);
        }
    }
    ::close(ready[1]);
    char go;
    // Waits for the writer to get going. The parent has closed its own writing end, so a writer
    // that exits early gives a read of 0 and a failed assertion instead of a hang.
    ASSERT_EQ(::read(ready[0], &go, 1), 1);
    std::vector<long> counts;
    for (int i = 0; i < 4; ++i) {
        const std::string copy = m_folder.File("copy" + std::to_string(i) + ".sqlite");
        const RawRun run = Vocab({"known", "backup", "-o", copy});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(Sqlite(copy, "PRAGMA integrity_check"), "ok");
        const long words = std::stol(Sqlite(copy, "SELECT count(*) FROM words"));
        // The store starts with 10 words and grows by 10 new ones a transaction, so a remainder
        // would mean a copy cut through a transaction.
        EXPECT_EQ(words % 10, 0) << "a copy holds whole transactions only";
        EXPECT_EQ(Sqlite(copy, "SELECT count(*) FROM status_changes"), std::to_string(words))
            << "each word's history in the same copy as the word";
        counts.push_back(words);
    }
    ::kill(writer, SIGKILL);
    int status = 0;
    ::waitpid(writer, &status, 0);
    // A failed open, mark or pipe write ends the child through _exit with 4, 5 or 6, which is not
    // a signal. Death by SIGKILL thus shows that the backups never made a write fail.
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer kept writing throughout";
    EXPECT_GT(counts.back(), counts.front()) << "the copies were taken while the store grew";
}

} // namespace
