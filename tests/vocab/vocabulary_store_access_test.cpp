// Stores the user may not reach, files that are no store, write-protected
// stores and a store another program is writing: what Open and the
// operations after it make of each, checked as a user the file modes bind.

#include "../support/StoreSharing.h"
#include "../support/TempFolder.h"
#include "vocab/VocabularyStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Kind = StoreResult::Kind;
using Problem = StoreResult::Problem;
using Access = VocabularyStore::Access;

// What a child process found, sent back through a pipe.
struct Finding {
    bool exited = false; // false: the child was killed or never answered
    Kind kind = Kind::Ok;
    Problem problem = Problem::None;
    char detail[160] = {};
    bool open = false;
    bool readOnly = false;
    int listed = -1;        // words of "en" listed, -1: not listed
    bool lateFound = false; // the word "late" was found by Lookup
    Kind changeKind = Kind::Ok;
    Problem changeProblem = Problem::None;
};

// Runs body in a child process as a user the file modes bind: nobody when the
// test runs as root, whom no mode stops, else the test's own user. A child
// that hangs (SQLite waiting on a pipe) is killed after a few seconds.
Finding AsBoundUser(const std::function<void(Finding&)>& body)
{
    int answer[2];
    if (::pipe(answer) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(answer[0]);
        ::alarm(10);
        if (::geteuid() == 0 && (::setgid(kBoundUser) != 0 || ::setuid(kBoundUser) != 0))
            ::_exit(3);
        Finding finding;
        body(finding);
        finding.exited = true;
        const ssize_t written = ::write(answer[1], &finding, sizeof finding);
        ::_exit(written == sizeof finding ? 0 : 4);
    }
    ::close(answer[1]);
    Finding finding;
    const ssize_t got = ::read(answer[0], &finding, sizeof finding);
    ::close(answer[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (got != sizeof finding || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return finding;
}

void Take(Finding& finding, const StoreResult& result, const VocabularyStore& store)
{
    finding.kind = result.kind;
    finding.problem = result.problem;
    std::strncpy(finding.detail, result.detail.c_str(), sizeof finding.detail - 1);
    finding.open = store.IsOpen();
    finding.readOnly = store.IsReadOnly();
}

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StoreAccessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.ok());
        m_dir = OpenStoreFolder(m_folder.Path());
        m_path = (m_dir / "vocabulary.sqlite").string();
        VocabularyStore store;
        ASSERT_TRUE(store.Open(m_path).ok());
        ASSERT_TRUE(store.Mark("en", std::vector<std::string>{"house", "cat"}, WordStatus::Known).ok());
    }
    void TearDown() override
    {
        // Modes back, so that the folder can be removed.
        std::error_code ignored;
        fs::permissions(m_dir, fs::perms(0777), ignored);
        fs::permissions(m_path, fs::perms(0666), ignored);
    }
    void Protect(fs::perms folder, fs::perms file)
    {
        fs::permissions(m_path, file);
        fs::permissions(m_dir, folder);
    }

    TempFolder m_folder{"lexivore-store-access"};
    fs::path m_dir;
    std::string m_path;
};

struct UnreachableCase {
    const char* name;
    fs::perms folder;
    fs::perms file;
};

class UnreachableStoreTest : public StoreAccessTest, public ::testing::WithParamInterface<UnreachableCase> {};

// A store that is there but cannot be read is a failure with the system's
// reason, never an empty vocabulary, whether asked for reading or writing;
// and it is left as it is.
TEST_P(UnreachableStoreTest, IsAFailureWithTheSystemsReason)
{
    const std::string before = Bytes(m_path);
    Protect(GetParam().folder, GetParam().file);
    for (Access access : {Access::ReadOnly, Access::ReadWrite}) {
        const Finding found = AsBoundUser([&](Finding& finding) {
            VocabularyStore store;
            Take(finding, store.Open(m_path, access), store);
        });
        ASSERT_TRUE(found.exited);
        EXPECT_EQ(found.kind, Kind::CannotOpen);
        EXPECT_EQ(found.problem, Problem::CannotOpen);
        EXPECT_STREQ(found.detail, std::strerror(EACCES));
        EXPECT_FALSE(found.open);
    }
    fs::permissions(m_dir, fs::perms(0777));
    fs::permissions(m_path, fs::perms(0666));
    EXPECT_EQ(Bytes(m_path), before);
    EXPECT_EQ(FolderNames(m_dir), std::set<std::string>{"vocabulary.sqlite"});
}

INSTANTIATE_TEST_SUITE_P(Modes, UnreachableStoreTest,
                         ::testing::Values(UnreachableCase{"FolderClosed", fs::perms(0000), fs::perms(0666)},
                                           UnreachableCase{"FileUnreadable", fs::perms(0777), fs::perms(0000)}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pipe would keep SQLite waiting for ever for its first bytes; a device is
// nobody's vocabulary. Both are refused at once.
TEST_F(StoreAccessTest, WhatIsNoFileIsRefusedAtOnce)
{
    const std::string fifo = (m_dir / "fifo.sqlite").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    for (const std::string& path : {fifo, std::string("/dev/null")})
        for (Access access : {Access::ReadOnly, Access::ReadWrite}) {
            const Finding found = AsBoundUser([&](Finding& finding) {
                VocabularyStore store;
                Take(finding, store.Open(path, access), store);
            });
            ASSERT_TRUE(found.exited) << path << " kept the store waiting";
            EXPECT_EQ(found.kind, Kind::CannotOpen) << path;
            EXPECT_EQ(found.problem, Problem::NotAFile) << path;
            EXPECT_FALSE(found.open);
        }
}

struct ProtectedCase {
    const char* name;
    fs::perms folder;
    fs::perms file;
    Problem refusal;
};

class ProtectedStoreTest : public StoreAccessTest, public ::testing::WithParamInterface<ProtectedCase> {
protected:
    // Opens the store as the bound user with access, lists and looks up its
    // words and tries one change.
    Finding ReadAndChange(Access access) const
    {
        return AsBoundUser([&](Finding& finding) {
            VocabularyStore store;
            Take(finding, store.Open(m_path, access), store);
            std::vector<StoredWord> words;
            if (store.List("en", {}, words).ok())
                finding.listed = static_cast<int>(words.size());
            std::vector<StoredWord> late;
            if (store.Lookup("en", std::vector<std::string>{"late"}, late).ok())
                finding.lateFound = late.at(0).found;
            const StoreResult change = store.Mark("en", std::vector<std::string>{"dog"}, WordStatus::Known);
            finding.changeKind = change.kind;
            finding.changeProblem = change.problem;
        });
    }
};

// A store whose file or folder is write-protected is read, listed and looked
// up; a change is refused with the reason; and the store's folder holds
// nothing more afterwards than before.
TEST_P(ProtectedStoreTest, IsReadAndRefusesChangesLeavingNoFiles)
{
    const std::string before = Bytes(m_path);
    Protect(GetParam().folder, GetParam().file);

    const Finding writing = ReadAndChange(Access::ReadWrite);
    ASSERT_TRUE(writing.exited);
    EXPECT_EQ(writing.kind, Kind::Ok) << writing.detail;
    EXPECT_TRUE(writing.readOnly);
    EXPECT_EQ(writing.listed, 2);
    EXPECT_EQ(writing.changeKind, Kind::ReadOnly);
    EXPECT_EQ(writing.changeProblem, GetParam().refusal);

    const Finding reading = ReadAndChange(Access::ReadOnly);
    ASSERT_TRUE(reading.exited);
    EXPECT_EQ(reading.kind, Kind::Ok) << reading.detail;
    EXPECT_EQ(reading.listed, 2);
    EXPECT_EQ(reading.changeProblem, Problem::OpenedForReading);

    EXPECT_EQ(FolderNames(m_dir), std::set<std::string>{"vocabulary.sqlite"});
    EXPECT_EQ(Bytes(m_path), before);
}

// While a program that may write has the store open, its latest commit may
// be in the -wal file only: the protected store is read with its journal,
// not as a file that does not change.
TEST_P(ProtectedStoreTest, SeesWhatAWriterAtWorkCommitted)
{
    VocabularyStore writer;
    ASSERT_TRUE(writer.Open(m_path).ok());
    ASSERT_TRUE(writer.Mark("en", std::vector<std::string>{"late"}, WordStatus::Learning).ok());
    ASSERT_TRUE(fs::exists(m_path + "-wal"));
    Protect(GetParam().folder, GetParam().file);

    const Finding found = ReadAndChange(Access::ReadWrite);
    ASSERT_TRUE(found.exited);
    EXPECT_EQ(found.kind, Kind::Ok) << found.detail;
    EXPECT_EQ(found.listed, 3);
    EXPECT_TRUE(found.lateFound);
    EXPECT_EQ(found.changeKind, Kind::ReadOnly);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ProtectedStoreTest,
    ::testing::Values(ProtectedCase{"File", fs::perms(0777), fs::perms(0444), Problem::ChangeWriteProtected},
                      ProtectedCase{"Folder", fs::perms(0555), fs::perms(0666), Problem::ChangeFolderReadOnly}),
    [](const auto& info) { return std::string(info.param.name); });

// A store that could be written but was opened for reading only leaves no
// -wal or -shm file behind either.
TEST_F(StoreAccessTest, ReadingAWritableStoreLeavesNoFiles)
{
    {
        VocabularyStore store;
        ASSERT_TRUE(store.Open(m_path, Access::ReadOnly).ok());
        std::vector<StoredWord> words;
        ASSERT_TRUE(store.List("en", {}, words).ok());
        EXPECT_EQ(words.size(), 2u);
        EXPECT_EQ(store.Mark("en", std::vector<std::string>{"dog"}, WordStatus::Known).problem,
                  Problem::OpenedForReading);
    }
    EXPECT_EQ(FolderNames(m_dir), std::set<std::string>{"vocabulary.sqlite"});
}

// A change waits as long as the other program's transaction lasts, telling
// of the wait after a moment and again while it goes on, then succeeds.
TEST_F(StoreAccessTest, AChangeWaitsForAnotherProgramsTransaction)
{
    VocabularyStore store;
    ASSERT_TRUE(store.Open(m_path).ok());
    std::vector<std::chrono::milliseconds> told;
    store.SetWaiting([&](std::chrono::milliseconds waited) {
        told.push_back(waited);
        return true;
    });
    const StoreHolder other(m_path, m_folder.File("holding"), 2);
    ASSERT_TRUE(other.Holding());
    const auto start = std::chrono::steady_clock::now();
    const StoreResult marked = store.Mark("en", std::vector<std::string>{"dog"}, WordStatus::Learning);
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(marked.ok()) << marked.Describe();
    EXPECT_GE(took, std::chrono::milliseconds(1000));
    ASSERT_GE(told.size(), 2u);
    EXPECT_GE(told.front(), std::chrono::milliseconds(250)) << "a short wait goes untold";
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    std::vector<StoredWord> found;
    ASSERT_TRUE(store.Lookup("en", std::vector<std::string>{"dog"}, found).ok());
    EXPECT_TRUE(found.at(0).found);
}

// The waiting side may give the wait up: the change fails as stopped, soon,
// with nothing changed; the next change, once the store is free, goes in.
TEST_F(StoreAccessTest, AGivenUpWaitChangesNothing)
{
    VocabularyStore store;
    ASSERT_TRUE(store.Open(m_path).ok());
    store.SetWaiting([](std::chrono::milliseconds) { return false; });
    {
        const StoreHolder other(m_path, m_folder.File("holding"), 2);
        ASSERT_TRUE(other.Holding());
        const auto start = std::chrono::steady_clock::now();
        const StoreResult marked = store.Mark("en", std::vector<std::string>{"dog"}, WordStatus::Learning);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1200));
        EXPECT_EQ(marked.kind, Kind::Busy);
        EXPECT_EQ(marked.problem, Problem::WaitStopped);
    }
    std::vector<StoredWord> found;
    ASSERT_TRUE(store.Lookup("en", std::vector<std::string>{"dog"}, found).ok());
    EXPECT_FALSE(found.at(0).found);
    const StoreResult again = store.Mark("en", std::vector<std::string>{"dog"}, WordStatus::Learning);
    EXPECT_TRUE(again.ok()) << again.Describe();
}

} // namespace
