// A save that is interrupted by a signal, or that finds the leftovers of one
// that crashed: the temporary files go, and the old document stays.

#include "archive/AtomicFile.h"
#include "core/WordData.h"
#include "core/WordDataList.h"
#include "persist/AnalysisFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The parameter is the number of the signal to send. The TEST_F below shares the fixture but runs
// once without a parameter, so it must not call GetParam().
class InterruptedSave : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X's in place, so the string has to be writable, and m_dir is
        // taken from it only afterwards.
        std::string dir = (fs::temp_directory_path() / "lexivore-interrupted-XXXXXX").string();
        ASSERT_NE(::mkdtemp(dir.data()), nullptr);
        m_dir = dir;
        m_target = (m_dir / "book.cool").string();
        // The unnamed stream closes at the end of this statement, so the text is on disk before a
        // test starts.
        std::ofstream(m_target, std::ios::binary) << "the old document";
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Directory order is unspecified, hence the sort. Hidden names are listed too, which matters
    // because the temporary files start with a dot.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string Target() const
    {
        std::ifstream in(m_target, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path m_dir;
    std::string m_target;
};

// Passes the first chunks on, then tells the parent that the temporary file
// is there and waits to be killed.
class StallingOutput : public ArchiveOutput {
public:
    StallingOutput(ArchiveOutput& file, int ready) : m_file(file), m_ready(ready) {}
    bool Write(const std::uint8_t* data, std::size_t size) override
    {
        if (!m_file.Write(data, size))
            return false;
        m_written += size;
        // The chunk has already been passed on when it is counted, so more than 8 MiB (8,388,608
        // bytes) has gone to the wrapped output before the parent hears of it.
        if (m_written > (std::size_t{8} << 20)) {
            const char byte = 1;
            (void)::write(m_ready, &byte, 1);
            // pause() returns once a signal handler has returned, so the loop keeps the save from
            // carrying on after that.
            for (;;)
                ::pause();
        }
        return true;
    }

private:
    ArchiveOutput& m_file;
    int m_ready;
    std::size_t m_written = 0;
};

void FillLargeAnalysis(WordDataList& list)
{
    // About 20 MB: a book's worth of sentences.
    std::string text;
    // Each sentence is 50 characters plus its number, about 11 million bytes in all. If the save
    // wrote 8 MiB or less, StallingOutput would never stall and the child would reach _exit(3).
    for (int i = 0; i < 200000; ++i)
        text += "Sentence number " + std::to_string(i) + " tells of the river and the town. ";
    list.Sample().m_text = text;
    list.Sample().SplitIntoSentences();
    for (int i = 0; i < 20000; ++i)
        list.InsertEntry(WordData("word" + std::to_string(i), i + 1));
}

TEST_P(InterruptedSave, ASignalInTheMiddleLeavesNoTemporaryFile)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        WordDataList list;
        FillLargeAnalysis(list);
        // Declared outside the callback because the callback returns a reference to the object,
        // which Save writes through after the callback has ended.
        std::unique_ptr<StallingOutput> stalling;
        AnalysisFile::Save(m_target, list, nullptr, [&](ArchiveOutput& file) -> ArchiveOutput& {
            stalling = std::make_unique<StallingOutput>(file, ready[1]);
            return *stalling;
        });
        ::_exit(3); // never reached: the save stalls until the signal
    }
    ::close(ready[1]);
    char byte = 0;
    // Blocks until the child reports the stall. With the parent's own write end closed, a child
    // that exits early gives end of file, so read returns 0 and the test fails instead of hanging.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the save never got going";
    ::close(ready[0]);
    // Mid-save: the old document and the half-written temporary one.
    ASSERT_EQ(Names().size(), 2u);
    ASSERT_EQ(::kill(child, GetParam()), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A handler that cleaned up and then exited normally would fail here: the process has to die
    // of the signal itself.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the signal must still end the process";
    EXPECT_EQ(WTERMSIG(status), GetParam());
    EXPECT_EQ(Names(), std::vector<std::string>{"book.cool"});
    EXPECT_EQ(Target(), "the old document");
}

// Each case is named after its signal without the prefix, such as TERM for SIGTERM.
INSTANTIATE_TEST_SUITE_P(Signals, InterruptedSave, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

TEST_F(InterruptedSave, TheNextSaveRemovesWhatACrashedOneLeft)
{
    // The process ids of a save that crashed (gone) and of one still running.
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    // The child has been reaped by now, so its id names no process; a zombie would still hold it.
    const std::string crashed = TemporaryPathFor(m_target, gone);
    // The parent of the test process serves as a save still running under another id.
    const std::string running = TemporaryPathFor(m_target, ::getppid());
    // The same dead id, but for another document: saving book.cool must leave this one alone.
    const std::string otherFile = TemporaryPathFor((m_dir / "other.cool").string(), gone);
    // Each path is a copy whose six X's become fixed letters, as in a real temporary name. The
    // originals keep their X's, so leaf repeats the replacement below.
    for (std::string path : {crashed, running, otherFile}) {
        path.replace(path.size() - 6, 6, "abcdef");
        std::ofstream(path, std::ios::binary) << "half a document";
    }

    WordDataList list;
    list.InsertEntry(WordData("word", 1));
    ASSERT_TRUE(AnalysisFile::Save(m_target, list).ok());
    auto leaf = [](std::string path) {
        path.replace(path.size() - 6, 6, "abcdef");
        return fs::path(path).filename().string();
    };
    std::vector<std::string> expected = {"book.cool", leaf(running), leaf(otherFile)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(), expected);
}

TEST(TemporaryPath, IsHiddenBesideTheTargetAndFitsTheNameLimit)
{
    EXPECT_EQ(TemporaryPathFor("/a/b/book.cool", 42), "/a/b/.book.cool.lexivore-42.XXXXXX");
    EXPECT_EQ(TemporaryPathFor("book.cool", 7), ".book.cool.lexivore-7.XXXXXX");
    // The dot and the 23-character suffix leave room for 231 of the 255 letters, so the name has
    // to be cut while the suffix stays whole.
    const std::string longName(255, 'n');
    const std::string temp = TemporaryPathFor("/x/" + longName, 123456);
    EXPECT_EQ(fs::path(temp).filename().string().size(), 255u);
    EXPECT_TRUE(temp.ends_with(".lexivore-123456.XXXXXX"));
}

} // namespace
