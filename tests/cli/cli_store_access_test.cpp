// The vocabulary through the real lexivore-cli when the store cannot be
// reached, is no file, is write-protected, or is held by another program's
// long transaction.

#include "../support/StoreSharing.h"
#include "../support/TempFolder.h"
#include "CliTestText.h"
#include "RawCliProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kWaiting = "waiting for another program to finish with the vocabulary";

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class CliStoreAccessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.ok());
        m_dir = OpenStoreFolder(m_folder.Path());
        fs::create_directories(m_folder.File("home"));
        fs::permissions(m_folder.File("home"), fs::perms(0777));
        m_setup.home = m_folder.File("home");
        m_store = (m_dir / "vocabulary.sqlite").string();
        ASSERT_EQ(Store({"known", "add", "--lang", "en", "house", "cat"}).exitCode, 0);
        ASSERT_EQ(FolderNames(m_dir), std::set<std::string>{"vocabulary.sqlite"});
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::permissions(m_dir, fs::perms(0777), ignored);
        fs::permissions(m_store, fs::perms(0666), ignored);
    }
    // A command on the test's store, as the test's user.
    RawRun Store(std::vector<std::string> arguments, const RawSetup& setup) const
    {
        arguments.insert(arguments.end(), {"--store", m_store});
        return RunCliRaw(arguments, setup);
    }
    RawRun Store(const std::vector<std::string>& arguments) const { return Store(arguments, m_setup); }
    // The same as a user the file modes bind.
    RawRun Bound(const std::vector<std::string>& arguments) const
    {
        RawSetup setup = m_setup;
        if (::geteuid() == 0)
            setup.user = kBoundUser;
        return Store(arguments, setup);
    }

    TempFolder m_folder{"lexivore-cli-store"};
    fs::path m_dir;
    RawSetup m_setup;
    std::string m_store;
};

// A store in a folder the user may not enter, or a file the user may not
// read, is a failure with the system's reason, not an empty vocabulary.
TEST_F(CliStoreAccessTest, AStoreThatCannotBeReachedIsAFailure)
{
    for (const auto& [folder, file] :
         {std::pair{fs::perms(0000), fs::perms(0666)}, std::pair{fs::perms(0777), fs::perms(0000)}}) {
        fs::permissions(m_store, file);
        fs::permissions(m_dir, folder);
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"known", "list", "--lang", "en"},
              std::vector<std::string>{"known", "add", "--lang", "en", "dog"}}) {
            const RawRun run = Bound(command);
            EXPECT_EQ(run.exitCode, 2) << command[1] << ": " << run.err;
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(Count(run.err, "Could not open the vocabulary " + m_store + " (Permission denied)"), 1u)
                << run.err;
        }
        fs::permissions(m_dir, fs::perms(0777));
        fs::permissions(m_store, fs::perms(0666));
    }
    EXPECT_EQ(Store({"known", "list", "--lang", "en"}).out, "cat\tknown\t\nhouse\tknown\t\n");
}

// A pipe or a device given as the store is refused at once, for reading and
// for writing alike.
TEST_F(CliStoreAccessTest, AStoreThatIsNoFileIsRefusedAtOnce)
{
    const std::string fifo = (m_dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    for (const std::string& path : {fifo, std::string("/dev/zero")})
        for (const char* action : {"list", "add"}) {
            std::vector<std::string> command{"known", action, "--lang", "en", "--store", path};
            if (std::string(action) == "add")
                command.emplace_back("dog");
            const RawRun run = RunCliRaw(command, m_setup);
            EXPECT_EQ(run.exitCode, 2) << path << " " << action << ": " << run.err;
            EXPECT_EQ(run.err, "lexivore-cli: Could not open the vocabulary " + path + " (it is not a file)\n");
        }
}

// A store whose file or folder is write-protected is listed and measured;
// a change is refused with the reason, and nothing is left beside it.
TEST_F(CliStoreAccessTest, AWriteProtectedStoreIsReadAndNeverChanged)
{
    const std::string text = m_folder.File("pets.txt");
    WriteBytes(text, "The cat sat on the mat. The dog saw the cat. A cat is a cat, and the dog is a dog. "
                     "Cats and dogs play in the house. The house is big, and the garden is small.\n");
    const std::string book = m_folder.File("Pets.cool");
    ASSERT_EQ(RunCliRaw({"analyze", text, "-o", book}, m_setup).exitCode, 0);
    fs::permissions(book, fs::perms(0644));
    struct Case {
        fs::perms folder;
        fs::perms file;
        const char* reason;
    };
    for (const Case& protection : {Case{fs::perms(0777), fs::perms(0444), "the file is write-protected"},
                                   Case{fs::perms(0555), fs::perms(0666), "its folder is write-protected"}}) {
        fs::permissions(m_store, protection.file);
        fs::permissions(m_dir, protection.folder);

        const RawRun list = Bound({"known", "list", "--lang", "en"});
        EXPECT_EQ(list.exitCode, 0) << list.err;
        EXPECT_EQ(list.out, "cat\tknown\t\nhouse\tknown\t\n");
        const RawRun words = Bound({"words", book, "--status", "--lang", "en"});
        EXPECT_EQ(words.exitCode, 0) << words.err;
        EXPECT_NE(words.out.find("known"), std::string::npos) << words.out;
        const RawRun coverage = Bound({"coverage", book, "--lang", "en"});
        EXPECT_EQ(coverage.exitCode, 0) << coverage.err;

        const RawRun add = Bound({"known", "add", "--lang", "en", "dog"});
        EXPECT_EQ(add.exitCode, 2);
        EXPECT_EQ(add.err, "lexivore-cli: The vocabulary " + m_store + " cannot be changed: " + protection.reason +
                               "; nothing was changed\n");
        EXPECT_EQ(FolderNames(m_dir), std::set<std::string>{"vocabulary.sqlite"});
    }
}

// A change waits for another program's long transaction, says so once on
// standard error, and goes in when the other is done.
TEST_F(CliStoreAccessTest, ASecondWriterWaitsAndSaysSo)
{
    const StoreHolder other(m_store, m_folder.File("holding"), 3);
    ASSERT_TRUE(other.Holding());
    const auto start = std::chrono::steady_clock::now();
    const RawRun add = Store({"known", "add", "--lang", "en", "dog"});
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(add.exitCode, 0) << add.err;
    EXPECT_EQ(add.err, "lexivore-cli: " + std::string(kWaiting) + " " + m_store + "...\n");
    EXPECT_EQ(Store({"known", "list", "--lang", "en"}).out, "cat\tknown\t\ndog\tknown\t\nhouse\tknown\t\n");
}

// Ctrl+C during the wait ends the command with a message and nothing
// changed, long before the other program is done.
TEST_F(CliStoreAccessTest, CtrlCEndsTheWaitCleanly)
{
    const StoreHolder other(m_store, m_folder.File("holding"), 4);
    ASSERT_TRUE(other.Holding());
    int err[2];
    ASSERT_EQ(::pipe(err), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(err[1], 2);
        ::close(err[0]);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ExecCli({"known", "add", "--lang", "en", "dog", "--store", m_store}, m_setup);
    }
    ::close(err[1]);
    std::string said;
    char buffer[512];
    while (said.find('\n') == std::string::npos) {
        const ssize_t n = ::read(err[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        said.append(buffer, static_cast<std::size_t>(n));
    }
    EXPECT_NE(said.find(kWaiting), std::string::npos) << said;
    const auto interrupted = std::chrono::steady_clock::now();
    ::kill(child, SIGINT);
    said += DrainDescriptor(err[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_LT(std::chrono::steady_clock::now() - interrupted, std::chrono::milliseconds(1500));
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(said.find("Stopped waiting for the vocabulary " + m_store +
                        ", which another program is using; nothing was changed"),
              std::string::npos)
        << said;
    EXPECT_EQ(Store({"known", "list", "--lang", "en"}).out, "cat\tknown\t\nhouse\tknown\t\n");
}

} // namespace
