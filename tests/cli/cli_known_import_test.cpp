// known import through the real lexivore-cli on hostile lists: a line of
// gigabytes from a pipe or a sparse file, words with control characters, and
// a list refused after the store took its first batches. Each is refused with
// its line and its cap, exit status 2, and nothing of the list in the store.

#include "../support/TempFolder.h"
#include "CliStoreTest.h"
#include "CliTestText.h"
#include "RawCliProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class CliKnownImportTest : public CliStoreTest {
protected:
    CliKnownImportTest() : CliStoreTest("lexivore-cli-import") {}

    void SetUp() override
    {
        CliStoreTest::SetUp();
        // The writer of a pipe the program stopped reading gets EPIPE, not
        // a signal that would end the test.
        std::signal(SIGPIPE, SIG_IGN);
    }

    RawRun Import(const std::string& list) const { return Vocab({"known", "import", "--lang", "en", "-"}, list); }
};

// What a writer got into a pipe before its reader went away.
struct PipeWriter {
    std::uint64_t written = 0;
    std::thread thread;
};

// Writes "cat\n", then a line of lineBytes letters and its line break into
// the named pipe fifo, from a thread, as far as the reader takes it.
void StartLine(PipeWriter& writer, const std::string& fifo, std::uint64_t lineBytes)
{
    writer.thread = std::thread([&writer, fifo, lineBytes] {
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        const std::string block(1 << 20, 'a');
        auto put = [&](const char* data, std::size_t size) {
            while (size > 0) {
                const ssize_t n = ::write(fd, data, size);
                if (n <= 0)
                    return false;
                writer.written += static_cast<std::uint64_t>(n);
                data += n;
                size -= static_cast<std::size_t>(n);
            }
            return true;
        };
        bool open = put("cat\n", 4);
        for (std::uint64_t left = lineBytes; open && left > 0;) {
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, block.size()));
            open = put(block.data(), n);
            left -= n;
        }
        if (open)
            put("\n", 1);
        ::close(fd);
    });
}

// A line of 100 MiB, 1 GiB and over 2 GiB arrives through standard input;
// the program stops reading at the first block past the line cap, so the
// writer gets no further than a few blocks, and no store is created.
TEST_F(CliKnownImportTest, AHugeLineFromAPipeIsRefusedAtTheCap)
{
    const std::string fifo = Path("list.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::uint64_t size : {std::uint64_t{100} << 20, std::uint64_t{1} << 30, (std::uint64_t{5} << 29) + 7}) {
        PipeWriter writer;
        StartLine(writer, fifo, size);
        const RawRun run = Import(fifo);
        writer.thread.join();
        EXPECT_EQ(run.signal, 0) << size;
        EXPECT_EQ(run.exitCode, 2) << size << ": " << run.err;
        EXPECT_TRUE(Contains(run.err, "standard input, line 2: the line is longer than 100,000 characters; nothing "
                                      "was imported"))
            << run.err;
        EXPECT_EQ(run.out, "");
        // A pipe buffer and a block or two beyond the cap, never the line.
        EXPECT_LT(writer.written, std::uint64_t{16} << 20) << size;
        EXPECT_FALSE(fs::exists(m_store)) << "a list refused in its first block leaves no store behind";
    }
}

// The same line as a named file: a sparse file of 3 GiB costs no disk, and
// its zero bytes make one line that never ends.
TEST_F(CliKnownImportTest, AHugeLineInASparseFileIsRefusedAtTheCap)
{
    const std::string list = Path("sparse.txt");
    {
        const int fd = ::open(list.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, off_t{3} << 30), 0);
        ::close(fd);
    }
    const RawRun run = Vocab({"known", "import", "--lang", "en", list});
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_TRUE(Contains(run.err, list + ", line 1: the line is longer than 100,000 characters")) << run.err;
    EXPECT_FALSE(fs::exists(m_store));
}

TEST_F(CliKnownImportTest, BadWordsAreRefusedWithTheirLine)
{
    struct Case {
        std::string list;
        std::string message;
    };
    const std::vector<Case> cases = {
        {std::string("cat\nab\0c\n", 9), "line 2: the word holds the control character U+0000; nothing was imported"},
        {"cat\ndog\n\x1B[31mred\tknown\n", "line 3: the word holds the control character U+001B"},
        {"cat\n" + std::string(257, 'w') + "\tknown\tx\n", "line 2: the word is longer than 256 characters"},
    };
    for (const Case& c : cases) {
        WriteBytes(Path("bad.txt"), c.list);
        const RawRun run = Import(Path("bad.txt"));
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_TRUE(Contains(run.err, "lexivore-cli: standard input, " + c.message)) << run.err;
        EXPECT_FALSE(fs::exists(m_store));
    }
    // The same words given to known add and known mark: a usage error, as
    // an empty word is, and nothing stored.
    const std::string longWord(300, 'w');
    for (const std::vector<std::string>& action : {std::vector<std::string>{"known", "add"},
                                                   std::vector<std::string>{"known", "mark", "--status", "learning"}}) {
        auto with = [&](const std::string& word) {
            std::vector<std::string> arguments = action;
            arguments.insert(arguments.end(), {"--lang", "en", "ok", word});
            return arguments;
        };
        const RawRun tooLong = Vocab(with(longWord));
        EXPECT_EQ(tooLong.exitCode, 1) << tooLong.err;
        EXPECT_TRUE(Contains(tooLong.err, "a word is longer than 256 characters; nothing was changed")) << tooLong.err;
        const RawRun control = Vocab(with("bell\x07"));
        EXPECT_EQ(control.exitCode, 1) << control.err;
        EXPECT_TRUE(Contains(control.err, "a word holds the control character U+0007")) << control.err;
    }
    EXPECT_EQ(Vocab({"known", "list", "--lang", "en"}).out, "");
}

// What cannot be read at all is said as every command says it, before any
// store is made; an empty list is an import of nothing.
TEST_F(CliKnownImportTest, AListThatCannotBeReadIsRefusedBeforeTheStore)
{
    fs::create_directories(Path("folder"));
    struct Case {
        std::string list;
        std::string message;
    };
    const Case cases[] = {
        {Path("missing.txt"), Path("missing.txt") + ": cannot open file (No such file or directory)"},
        {Path("folder"), Path("folder") + ": is a folder or a device, not a file"},
    };
    for (const Case& c : cases) {
        const RawRun run = Vocab({"known", "import", "--lang", "en", c.list});
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_EQ(run.err, "lexivore-cli: " + c.message + "\n");
        EXPECT_FALSE(fs::exists(m_store));
    }
    WriteBytes(Path("empty.txt"), "");
    const RawRun empty = Import(Path("empty.txt"));
    EXPECT_EQ(empty.exitCode, 0) << empty.err;
    EXPECT_EQ(empty.out, "Imported 0 words (0 new to the vocabulary)\n");
}

// A bad line after the first blocks: the store has taken batches of the list
// in its transaction by then, and gives them all back.
TEST_F(CliKnownImportTest, ABadLineLateInAListLeavesTheStoreAsItWas)
{
    ASSERT_EQ(Vocab({"known", "mark", "--lang", "en", "--status", "learning", "manna"}).exitCode, 0);
    const RawRun before = Vocab({"known", "list", "--lang", "en"});
    std::string list;
    for (int i = 0; i < 30000; ++i)
        list += "word" + std::to_string(i) + "\tknown\tt\n";
    ASSERT_GT(list.size(), std::size_t{512} << 10) << "more than the first blocks";
    WriteBytes(Path("late.tsv"), list + "last\tknwon\n");
    const RawRun run = Vocab({"known", "import", "--lang", "en", Path("late.tsv")});
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_TRUE(Contains(run.err, "late.tsv, line 30001: unknown status \"knwon\"")) << run.err;
    EXPECT_EQ(Vocab({"known", "list", "--lang", "en"}).out, before.out);

    // The same list, mended, goes in whole, counted as before.
    WriteBytes(Path("late.tsv"), list + "manna\tknown\n");
    const RawRun mended = Vocab({"known", "import", "--lang", "en", Path("late.tsv")});
    EXPECT_EQ(mended.exitCode, 0) << mended.err;
    EXPECT_EQ(mended.out, "Imported 30001 words (30000 new to the vocabulary)\n");
    EXPECT_EQ(Lines(Vocab({"known", "list", "--lang", "en"}).out).size(), 30001u);
}

} // namespace
