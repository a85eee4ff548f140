// Reading book files from disk, pipes and devices, and driving the progress
// display: bounds, positions and a cancel that stops at once.
#include "import/BookImport.h"

#include "core/ProgressSink.h"
#include "tests/import/ImportFixtures.h"
#include "tests/support/LargestAllocation.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Status = ImportResult::Status;

// Owns a fresh directory for one test and deletes it with its contents at the end of the scope,
// also when an ASSERT leaves the test early.
class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp replaces the six X's in place, so it needs a writable buffer, and the string
        // then holds the real name.
        std::string pattern = (fs::temp_directory_path() / "lexivore-import-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~TempFolder()
    {
        // The overload with an error code reports a failed removal there instead of throwing,
        // which a destructor must not do.
        std::error_code error;
        fs::remove_all(m_path, error);
    }
    fs::path File(const std::string& name, const std::string& bytes) const
    {
        const fs::path path = m_path / name;
        // Binary mode writes the bytes unchanged. The stream is closed when the function returns,
        // so the caller can open a complete file.
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

// Records what the import asks of its display; the cancelAt-th look at
// WasCancelled (1-based) and every later one say yes, 0 never.
class ScriptedProgress : public ProgressSink {
public:
    explicit ScriptedProgress(int cancelAt = 0) : m_cancelAt(cancelAt) {}

    void Begin(const std::string& caption, bool withCancelButton) override
    {
        m_events.push_back("Begin " + caption + (withCancelButton ? " +cancel" : ""));
    }
    // Step sizes and single advances leave no event, so the tests judge progress by bounds and
    // positions alone.
    void SetStepSize(int) override {}
    void SetBounds(int lower, int upper, int) override
    {
        m_events.push_back("Bounds " + std::to_string(lower) + "-" + std::to_string(upper));
    }
    void SetMessage(const std::string& message) override { m_events.push_back("Message " + message); }
    void SetPosition(int position) override { m_events.push_back("Position " + std::to_string(position)); }
    void Advance() override {}
    void PumpMessages() override { ++m_pumps; }
    // Const in the interface, hence the mutable counter. With cancelAt 2 the first look answers
    // false, and the second and later ones true; looks after the cancel are still counted, so a
    // test can tell that there were none.
    bool WasCancelled() const override
    {
        ++m_checks;
        return m_cancelAt > 0 && m_checks >= m_cancelAt;
    }
    void ReportCancelled() override { m_events.push_back("Cancelled"); }
    void End() override { m_events.push_back("End"); }

    std::vector<std::string> m_events;
    mutable int m_checks = 0;
    int m_pumps = 0;

private:
    int m_cancelAt;
};

// An EPUB of n one-paragraph chapters, c0.xhtml onwards, with the spine in the same order as the
// stored files.
std::string Chapters(int n)
{
    std::vector<std::pair<std::string, std::string>> chapters;
    std::vector<std::string> spine;
    for (int i = 0; i < n; ++i) {
        const std::string name = std::string("c") + std::to_string(i) + ".xhtml";
        chapters.push_back({name, XhtmlOf("C", std::string("<p>Chapter ") + std::to_string(i) + ".</p>")});
        spine.push_back(name);
    }
    return EpubOf(chapters, spine);
}

TEST(ImportFile, ReadsARegularFile)
{
    TempFolder temp;
    // KOI8-R spends one byte on each character, so the 86 characters in the summary, the final
    // newline among them, are also the file's 86 bytes. The Cyrillic file name must come through
    // unchanged as well.
    const fs::path path = temp.File("Война и мир.txt", Encode("Ещё одна глава о войне и мире, о людях и судьбах, "
                                                              "о любви и смерти, о надежде и вере.\n",
                                                              "KOI8-R"));
    NullProgress progress;
    const ImportResult result = ImportFile(path.string(), progress);
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.fileName, "Война и мир.txt");
    EXPECT_EQ(result.imported.encoding, "KOI8-R");
    EXPECT_EQ(FormatImportSummary(result), "Read \"Война и мир.txt\": text, detected KOI8-R, 86 characters");
}

TEST(ImportFile, SaysWhyAFileCannotBeOpened)
{
    TempFolder temp;
    NullProgress progress;
    ImportResult result = ImportFile((temp.Path() / "missing.epub").string(), progress);
    EXPECT_EQ(result.status, Status::CannotOpen);
    EXPECT_EQ(result.message, "Cannot open \"missing.epub\": No such file or directory.");

    // A folder exists and can often be opened for reading, so it needs an answer of its own: the
    // message has to say that it is a folder.
    result = ImportFile(temp.Path().string(), progress);
    EXPECT_EQ(result.status, Status::CannotOpen);
    EXPECT_NE(result.message.find("folder"), std::string::npos) << result.message;

    // Root may read a file whatever its permission bits say, so this part would fail when the
    // tests run as root.
    if (::geteuid() != 0) {
        const fs::path locked = temp.File("locked.txt", "secret");
        fs::permissions(locked, fs::perms::none);
        result = ImportFile(locked.string(), progress);
        EXPECT_EQ(result.status, Status::CannotOpen);
        EXPECT_EQ(result.reason, "Permission denied");
    }
}

TEST(ImportFile, RefusesAFileTooLargeBeforeReadingIt)
{
    TempFolder temp;
    // A sparse file of 3 GiB: reading it would take seconds and gigabytes.
    const fs::path path = temp.Path() / "huge.txt";
    {
        // resize_file needs an existing file, and the inner block closes the stream before the
        // size changes.
        std::ofstream create(path);
    }
    // The 64-bit type matters: 3 << 30 does not fit in a 32-bit int.
    fs::resize_file(path, std::uint64_t{3} << 30);
    NullProgress progress;
    LargestAllocation tracker;
    const ImportResult result = ImportFile(path.string(), progress);
    // The largest allocation must stay under 1 MiB, so the refusal cannot come after a buffer of
    // the file's size was made.
    EXPECT_LT(tracker.Largest(), std::size_t{1} << 20);
    EXPECT_EQ(result.status, Status::TooLarge);
    EXPECT_EQ(result.message, "\"huge.txt\" is too large to import: it holds 3 GiB, and the limit is 2 GiB.");
}

TEST(ImportFile, ReadsAPipeWithinTheSameCap)
{
    TempFolder temp;
    const fs::path fifo = temp.Path() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string text = "Words through a pipe. " + std::string(300000, 'x') + "\n";
    // Opening a FIFO for writing waits until a reader opens it, so the writer needs its own thread
    // while ImportFile reads on this one. The 300,023 bytes may not fit in the pipe at once, and
    // write may take only a part, hence the loop that carries on from done.
    std::thread writer([&] {
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        std::size_t done = 0;
        while (fd >= 0 && done < text.size()) {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        if (fd >= 0)
            ::close(fd);
    });
    NullProgress progress;
    ImportResult result = ImportFile(fifo.string(), progress);
    // Join before the first ASSERT: a failing ASSERT returns from the test, and destroying a
    // thread that is still joinable ends the whole program.
    writer.join();
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.imported.text, text);

    // A device that never ends is read up to the cap and refused.
    ImportLimits limits;
    // 1 << 20 bytes is the "1 MiB" that the result must name as its limit.
    limits.maxInputBytes = 1 << 20;
    result = ImportFile("/dev/zero", progress, limits);
    EXPECT_EQ(result.status, Status::TooLarge);
    EXPECT_EQ(result.limit, "1 MiB");

    // A source that ends at once is an empty book, not an error.
    result = ImportFile("/dev/null", progress);
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.imported.text, "");
}

TEST(ImportBytes, MovesValidUtf8ThroughWithoutACopy)
{
    // The six bytes written every 64 are two é of two bytes each, a t and a space. They replace
    // six others, so the size stays 8,388,608 while 131,072 groups each save two characters:
    // 8,388,608 - 262,144 = 8,126,464 characters.
    std::string book(8 << 20, 'a');
    for (std::size_t i = 0; i < book.size(); i += 64)
        book.replace(i, 6, "\xC3\xA9t\xC3\xA9 ");
    // Taken before the move. A string this long keeps its bytes on the heap, so an unchanged
    // address at the end shows that the same buffer was handed on from argument to result.
    const char* const data = book.data();
    NullProgress progress;
    const ImportResult result = ImportBytes(std::move(book), "big.txt", progress);
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.imported.text.data(), data);
    EXPECT_EQ(result.imported.characters, (8u << 20) - 2 * (8u << 20) / 64);
}

TEST(Progress, ShowsEveryChapterOfABook)
{
    ScriptedProgress progress;
    const ImportResult result = ImportBytes(Chapters(5), "five.epub", progress);
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.imported.units, 5u);
    const std::vector<std::string>& e = progress.m_events;
    // Stops the test here if there are too few events, since front, e[1] and back below need them.
    ASSERT_GE(e.size(), 4u);
    EXPECT_EQ(e.front(), "Begin Importing... +cancel");
    EXPECT_EQ(e[1], "Message Reading \"five.epub\"...");
    EXPECT_NE(std::find(e.begin(), e.end(), "Bounds 0-5"), e.end());
    EXPECT_NE(std::find(e.begin(), e.end(), "Position 5"), e.end());
    EXPECT_EQ(e.back(), "End");
    // At least one pump per chapter keeps a display responsive during the import.
    EXPECT_GE(progress.m_pumps, 5);
}

TEST(Progress, ShowsHowFarALongTextIs)
{
    // The size is measured in UTF-8. KOI8-R needs one byte for a Cyrillic letter instead of two,
    // so the imported file is smaller, yet still several megabytes, enough for positions between
    // the start and the end.
    std::string text;
    while (text.size() < (6u << 20))
        text += "Съешь же ещё этих мягких французских булок, да выпей чаю. ";
    ScriptedProgress progress;
    const ImportResult result = ImportBytes(Encode(text, "KOI8-R"), "long.txt", progress);
    ASSERT_TRUE(result.ok()) << result.message;
    const std::vector<std::string>& e = progress.m_events;
    EXPECT_NE(std::find(e.begin(), e.end(), "Bounds 0-100"), e.end());
    std::vector<int> positions;
    for (const std::string& event : e)
        if (event.starts_with("Position "))
            positions.push_back(std::stoi(event.substr(9)));
    // Three positions at least, so a mere jump from start to end does not pass; they may repeat
    // but never go back.
    ASSERT_GE(positions.size(), 3u);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    EXPECT_EQ(positions.back(), 100);
}

// Each reader looks at the cancel button as it goes; a cancel at the second
// look stops it there.
struct CancelCase {
    const char* name;
    // A plain function pointer, which lambdas without captures convert to. The input, megabytes in
    // some cases, is built when its test runs and not when the tests are registered.
    std::string (*make)();
    const char* fileName;
};

void PrintTo(const CancelCase& c, std::ostream* out)
{
    *out << c.name;
}

class CancelTest : public testing::TestWithParam<CancelCase> {};

// Exactly two checks means that the reader looked once, went on, was told to stop at the second
// look and did not ask again. The display must still hear of the cancel once and be closed with
// End.
TEST_P(CancelTest, StopsAtTheNextCheck)
{
    const CancelCase& c = GetParam();
    ScriptedProgress progress(2);
    const ImportResult result = ImportBytes(c.make(), c.fileName, progress);
    EXPECT_EQ(result.status, Status::Cancelled) << result.message;
    EXPECT_EQ(result.message, "The import of \"" + std::string(c.fileName) + "\" was cancelled.");
    EXPECT_EQ(progress.m_checks, 2);
    EXPECT_EQ(std::count(progress.m_events.begin(), progress.m_events.end(), "Cancelled"), 1);
    EXPECT_EQ(progress.m_events.back(), "End");
}

INSTANTIATE_TEST_SUITE_P(
    Readers, CancelTest,
    testing::Values(CancelCase{"epub", [] { return Chapters(20); }, "book.epub"},
                    CancelCase{"pdf",
                               [] {
                                   // Three short pages must be enough to reach a second look at
                                   // the button, so the looks cannot depend on the amount of text.
                                   return PdfOf({{"One."}, {"Two."}, {"Three."}});
                               },
                               "paper.pdf"},
                    CancelCase{"legacy_text",
                               [] {
                                   std::string text;
                                   // Long enough in windows-1251 too that the reader has to look
                                   // at the button while it is still busy with one text.
                                   while (text.size() < (6u << 20))
                                       text += "Съешь же ещё этих мягких французских булок, да выпей чаю. ";
                                   return Encode(text, "windows-1251");
                               },
                               "big.txt"},
                    CancelCase{"html",
                               [] {
                                   std::string page = "<html><body>";
                                   while (page.size() < (2u << 20))
                                       page += "<p>A paragraph of a long page.</p>";
                                   return page + "</body></html>";
                               },
                               "long.html"},
                    CancelCase{"big_chapter",
                               [] {
                                   // All 3 MiB sit in one chapter, so looking between chapters is
                                   // not enough. The multiplication makes the numbers jump instead
                                   // of counting up: i = 1 gives 7919 and i = 13 gives 102947 %
                                   // 100003 = 2944. About 137,000 paragraphs keep the product near
                                   // 1.1 billion, within a 32-bit int.
                                   std::string body;
                                   for (int i = 0; body.size() < (3u << 20); ++i)
                                       body +=
                                           std::string("<p>Paragraph ") + std::to_string(i * 7919 % 100003) + ".</p>";
                                   return EpubOf({{"a.xhtml", XhtmlOf("A", body)}}, {"a.xhtml"});
                               },
                               "one.epub"}),
    [](const testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

} // namespace
