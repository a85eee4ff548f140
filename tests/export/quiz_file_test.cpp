/*
 * Exercises writing a quiz list to disk: the exact bytes, the reported result, and what is left in
 * the folder afterwards. Tests on the fixture work in a fresh temporary directory with a pinned
 * time zone, build rows, call WriteQuizList, then inspect the target file through Contents and the
 * directory through Entries. Output is checked against hand-built bytes and by reading it back
 * with ReadQuizList. Failures are provoked by slipping FailingOutput between the writer and its
 * file, or by naming a folder that does not exist.
 */
#include "quiz_bytes.h"

#include "archive/Archive.h"
#include "archive/AtomicFile.h"
#include "archive/FileInput.h"
#include "core/GridColumn.h"
#include "core/WordRows.h"
#include "export/FolderOfPath.h"
#include "export/QuizList.h"
#include "export/QuizListExport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

WordRows MakeRows(int count)
{
    WordRows rows;
    // Rows are numbered from 1, so "word300" ends up at item index 299.
    for (int r = 1; r <= count; ++r)
        rows.AppendRow({.word = "word" + std::to_string(r),
                        .translation = "translation" + std::to_string(r),
                        .count = 1,
                        .index = r});
    return rows;
}

WordRows HouseCasa()
{
    WordRows rows;
    rows.AppendRow({.word = "house", .translation = "casa", .count = 2, .index = 1});
    return rows;
}

class QuizListFile : public testing::Test {
protected:
    void SetUp() override
    {
        // The description and the stamp carry local times; pin the zone so the
        // expected text is the same everywhere.
        setenv("TZ", "UTC", 1);
        // The C library may keep using the zone it read earlier until tzset makes it look at TZ
        // again.
        tzset();
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and the
        // string holds the real directory name only after the call.
        std::string pattern = (fs::temp_directory_path() / "quiz-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }

    static std::string Contents(const std::string& path)
    {
        std::string bytes;
        // A failed read is recorded against the path but does not stop the test; the caller then
        // compares whatever bytes were returned.
        EXPECT_TRUE(FileInput::ReadFile(path, bytes).ok()) << path;
        return bytes;
    }
    static void Put(const std::string& path, const std::string& bytes)
    {
        // The unnamed stream is closed at the end of the statement, so the bytes are in the file
        // before the next step. Binary mode keeps them unchanged.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no guaranteed order, so names are sorted to make the comparison
        // with a fixed vector stable.
        std::sort(names.begin(), names.end());
        return names;
    }

    static constexpr std::time_t kWhen = 1000000000; // Sun Sep  9 01:46:40 2001 UTC
    // The date here is the same moment as kWhen, so the two must be changed together.
    static constexpr char kStamp[] = "Version 1.1###Sun Sep  9 01:46:40 2001";
    fs::path m_dir;
};

TEST_F(QuizListFile, DescriptionNamesTheProgramAndTheTime)
{
    EXPECT_EQ(MakeQuizListDescription(kWhen), "This Q&A-list was created with Lexivore on Sun Sep  9 01:46:40 2001");
}

TEST_F(QuizListFile, OneWordFileByteForByte)
{
    const std::string path = PathOf("one.fly");
    const ExportResult r = WriteQuizList(path, HouseCasa(), ExportOptions(), kStamp, kWhen);
    ASSERT_TRUE(r.ok()) << r.file.SystemReason();
    EXPECT_EQ(r.itemCount, 1);

    // Spelled out by hand so that a mistake shared by writer and reader still shows. The item is
    // its two strings followed by 16 + 3 + 4 + 1 = 24 zero bytes; the description and the stamp
    // come after the items.
    const QuizBytes expected = QuizBytes()
                                   .U16(1)
                                   .NewWordClass(8)
                                   .Str("house")
                                   .Str("casa")
                                   .Zeros(16 + 3 + 4 + 1)
                                   .I32(8)
                                   .Str("This Q&A-list was created with Lexivore on Sun Sep  9 01:46:40 2001")
                                   .U16(0)
                                   .Str(kStamp)
                                   .Str("")
                                   .Str("");
    EXPECT_EQ(ToBytes(Contents(path)), expected.bytes);
}

TEST_F(QuizListFile, NothingPassingLeavesAnEmptyFile)
{
    const std::string path = PathOf("empty.fly");
    // With older content in place, a size of 0 proves that the file was replaced and not merely
    // left alone.
    Put(path, "an older list");
    ExportOptions options;
    options.minCount = 3; // every row was counted once
    const ExportResult r = WriteQuizList(path, MakeRows(5), options, kStamp, kWhen);
    ASSERT_TRUE(r.ok()) << r.file.SystemReason();
    EXPECT_EQ(r.itemCount, 0);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_EQ(Entries(), std::vector<std::string>{"empty.fly"});
}

TEST_F(QuizListFile, WrittenFileReadsBack)
{
    const std::string path = PathOf("many.fly");
    const ExportResult r = WriteQuizList(path, MakeRows(300), ExportOptions(), kStamp, kWhen);
    ASSERT_TRUE(r.ok()) << r.file.SystemReason();
    EXPECT_EQ(r.itemCount, 300);

    const std::vector<std::uint8_t> bytes = ToBytes(Contents(path));
    QuizList list;
    ASSERT_TRUE(ReadQuizList(bytes, list).ok());
    ASSERT_EQ(list.m_items.size(), 300u);
    EXPECT_EQ(list.m_items[299]->m_question, "word300");
    EXPECT_EQ(list.m_items[299]->m_answer, "translation300");
    EXPECT_EQ(list.m_firstStamp, kStamp);
    EXPECT_EQ(list.m_description, MakeQuizListDescription(kWhen));
}

// Refuses every write, or passes the first bytes on and then refuses, as a
// disk that fills up halfway does.
class FailingOutput : public ArchiveOutput {
public:
    explicit FailingOutput(std::size_t passBytes) : m_passBytes(passBytes) {}
    // Keeps only the address of the real output, so that output must outlive the writes. It has to
    // run before any write that is let through, because m_file is null until then.
    ArchiveOutput& Wrap(ArchiveOutput& file)
    {
        m_file = &file;
        return *this;
    }
    bool Write(const std::uint8_t* data, std::size_t size) override
    {
        // A write that would cross the limit is refused whole, with none of its bytes passed on.
        // With a limit of kBufferSize, one full buffer gets through exactly and the next non-empty
        // write fails.
        if (m_written + size > m_passBytes)
            return false;
        m_written += size;
        return m_file->Write(data, size);
    }

private:
    std::size_t m_passBytes;
    std::size_t m_written = 0;
    ArchiveOutput* m_file = nullptr;
};

TEST_F(QuizListFile, FailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    // The first case fails before any byte reaches the file, the second after some already have.
    // Both must end with the old file intact.
    for (std::size_t passBytes : {std::size_t{0}, Archive::kBufferSize}) {
        const std::string path = PathOf("old.fly");
        // The explicit length of 20 (8 + 1 + 11) keeps the text after the embedded zero; without
        // it the string would stop at "old list".
        const std::string old = std::string("old list\0with a zero", 20);
        Put(path, old);

        // Built anew for each case, so the count of bytes passed starts at 0 again.
        FailingOutput failing(passBytes);
        // 500 items take several buffers, so the second case fails mid-file.
        const ExportResult r =
            WriteQuizList(path, MakeRows(500), ExportOptions(), kStamp, kWhen,
                          [&failing](ArchiveOutput& file) -> ArchiveOutput& { return failing.Wrap(file); });
        EXPECT_EQ(r.status, ExportResult::Status::CannotWrite) << "after " << passBytes << " bytes";
        EXPECT_EQ(r.file.status, FileResult::Status::WriteFailed);
        EXPECT_EQ(r.itemCount, 0);
        EXPECT_EQ(Contents(path), old);
        // A leftover temporary file would appear as a second name here.
        EXPECT_EQ(Entries(), std::vector<std::string>{"old.fly"});
    }
}

TEST_F(QuizListFile, MissingFolderCannotBeOpened)
{
    const std::string path = PathOf("no such folder/list.fly");
    const ExportResult r = WriteQuizList(path, HouseCasa(), ExportOptions(), kStamp, kWhen);
    EXPECT_EQ(r.status, ExportResult::Status::CannotWrite);
    EXPECT_EQ(r.file.status, FileResult::Status::CannotOpen);
    // The error names the path that the caller asked for, along with the system's own error code.
    EXPECT_EQ(r.file.path, path);
    EXPECT_EQ(r.file.systemError, ENOENT);
    EXPECT_EQ(r.itemCount, 0);
}

TEST(FolderOfPath, IsThePartBeforeTheLastSlash)
{
    struct Case {
        const char* path;
        const char* folder;
    };
    // Only the last slash is cut off, so "a//b" keeps its first one and gives "a/". A file
    // directly under the root gives an empty folder, the same as a name with no slash.
    for (const Case& c :
         {Case{"/home/ann/quiz/verbs.fly", "/home/ann/quiz"}, Case{"quiz/verbs.fly", "quiz"}, Case{"verbs.fly", ""},
          Case{"", ""}, Case{"/verbs.fly", ""}, Case{"/home/ann/quiz/", "/home/ann/quiz"}, Case{"a//b", "a/"}}) {
        EXPECT_EQ(GetFolderOfPath(c.path), c.folder) << c.path;
    }
}

} // namespace
