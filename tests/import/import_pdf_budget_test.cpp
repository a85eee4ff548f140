// PDFs made to keep Poppler busy: a page whose reading order costs seconds
// or minutes is read in the order its text is drawn instead, a document past
// its budget of processor time ends in a clear message, and Cancel stops a
// page in the middle. Bounds of time are checked generously, for a loaded
// machine: in reading order the page of 6000 lines (831 bytes) takes 9 s,
// the one of 24000 lines (1358 bytes) more than eight minutes.
#include "import/BookImport.h"

#include "core/ProgressSink.h"
#include "tests/import/PdfFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using Status = ImportResult::Status;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::size_t Count(const std::string& text, const std::string& line)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + line.size()))
        ++n;
    return n;
}

struct SlowPageCase {
    std::string name;
    int lines; // of the word column
};

void PrintTo(const SlowPageCase& c, std::ostream* out)
{
    *out << c.name;
}

class SlowPageTest : public testing::TestWithParam<SlowPageCase> {};

TEST_P(SlowPageTest, IsReadInDrawingOrderWithinSeconds)
{
    const SlowPageCase& c = GetParam();
    // The honest pages around it are read in reading order as ever, and in
    // their places.
    const std::string pdf =
        PdfOfContents({TextPage({"First page."}), WordColumnPage(c.lines), TextPage({"Last page."})});
    NullProgress progress;
    const Clock::time_point start = Clock::now();
    const ImportResult result = ImportBytes(pdf, "column.pdf", progress);
    const double seconds = SecondsSince(start);
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.imported.units, 3u);
    const std::string& text = result.imported.text;
    EXPECT_TRUE(text.starts_with("First page.\n")) << text.substr(0, 40);
    EXPECT_TRUE(text.ends_with("\nLast page.\n")) << text.substr(text.size() - std::min<std::size_t>(text.size(), 40));
    EXPECT_EQ(Count(text, "w\n"), static_cast<std::size_t>(c.lines));
    // The page's budget is 1 s of processor time, then the raw order takes
    // a fraction of a second.
    EXPECT_LT(seconds, 5.0) << pdf.size() << " bytes";
}

INSTANTIATE_TEST_SUITE_P(Columns, SlowPageTest,
                         testing::Values(SlowPageCase{"lines_6000", 6000}, SlowPageCase{"lines_24000", 24000}),
                         [](const testing::TestParamInfo<SlowPageCase>& info) { return info.param.name; });

TEST(SlowPage, FixturesAreAFewKilobytes)
{
    EXPECT_LT(PdfOfContents({WordColumnPage(6000)}).size(), 2000u);
    EXPECT_LT(PdfOfContents({WordColumnPage(24000)}).size(), 4000u);
}

struct TooSlowCase {
    std::string name;
    std::string pdf;
    double pageSeconds;
    double documentSeconds;
    double secondsPerPage;
    std::string message;
};

void PrintTo(const TooSlowCase& c, std::ostream* out)
{
    *out << c.name;
}

// A page of a million words drawn one by one: even the raw order takes a
// good part of a second over it.
PdfPageContent MillionWordsPage()
{
    PdfPageContent page;
    page.content = "BT /F1 12 Tf 72 720 Td\n";
    for (int i = 0; i < 1'000'000; ++i)
        page.content += "(w) Tj\n";
    page.content += "ET\n";
    page.compressed = true;
    return page;
}

class TooSlowTest : public testing::TestWithParam<TooSlowCase> {};

TEST_P(TooSlowTest, EndsInAClearMessage)
{
    const TooSlowCase& c = GetParam();
    ImportLimits limits;
    limits.maxPdfPageSeconds = c.pageSeconds;
    limits.maxPdfSeconds = c.documentSeconds;
    limits.maxPdfSecondsPerPage = c.secondsPerPage;
    NullProgress progress;
    const Clock::time_point start = Clock::now();
    const ImportResult result = ImportBytes(c.pdf, "slow.pdf", progress, limits);
    EXPECT_EQ(result.status, Status::TooSlow) << result.message;
    EXPECT_EQ(result.message, c.message);
    EXPECT_TRUE(result.imported.text.empty());
    EXPECT_LT(SecondsSince(start), 10.0);
}

INSTANTIATE_TEST_SUITE_P(
    Budgets, TooSlowTest,
    testing::Values(
        TooSlowCase{"document", PdfOfContents({TextPage({"Honest."}), WordColumnPage(24000)}), 60.0, 0.5, 0.25,
                    "\"slow.pdf\" was not read: its pages take more than 1 second to read. This PDF takes too long to "
                    "read; it may be damaged or built to slow readers down."},
        TooSlowCase{"raw_order_too", PdfOfContents({TextPage({"Honest."}), MillionWordsPage()}), 0.05, 60.0, 0.0,
                    "\"slow.pdf\" was not read: page 2 takes more than 0.05 seconds to read even in the order its "
                    "text is drawn. This PDF takes too long to read; it may be damaged or built to slow readers "
                    "down."}),
    [](const testing::TestParamInfo<TooSlowCase>& info) { return info.param.name; });

// Sanitizers reserve terabytes of address space, so the reader sets no limit
// on it in their builds.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kAddressSpaceLimited = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool kAddressSpaceLimited = false;
#else
constexpr bool kAddressSpaceLimited = true;
#endif
#else
constexpr bool kAddressSpaceLimited = true;
#endif

class MemoryLimitTest : public testing::TestWithParam<int> {};

// The column's reading order takes memory as it goes; under a small limit
// of address space Poppler runs out, through new (40 MiB) or through its own
// allocator, which aborts (64 MiB), and both end in the same message. An
// honest page reads within 40 MiB.
TEST_P(MemoryLimitTest, EndsInAClearMessage)
{
    if (!kAddressSpaceLimited)
        GTEST_SKIP() << "a sanitizer build sets no limit of address space";
    const int mebibytes = GetParam();
    ImportLimits limits;
    limits.maxPdfMemoryBytes = std::uint64_t(mebibytes) << 20;
    limits.maxPdfPageSeconds = 600;
    NullProgress progress;
    const ImportResult honest =
        ImportBytes(PdfOfContents({TextPage({"Honest words."})}), "honest.pdf", progress, limits);
    EXPECT_TRUE(honest.ok()) << honest.message;
    const ImportResult result = ImportBytes(PdfOfContents({WordColumnPage(24000)}), "big.pdf", progress, limits);
    EXPECT_EQ(result.status, Status::LimitExceeded) << result.message;
    EXPECT_EQ(result.message,
              "\"big.pdf\" was not read: Poppler asks for more memory to read it, beyond the limit of " +
                  std::to_string(mebibytes) +
                  " MiB of memory for reading a PDF. Files made to exhaust a computer's memory look "
                  "like this.");
}

INSTANTIATE_TEST_SUITE_P(Limits, MemoryLimitTest, testing::Values(40, 64),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "_MiB"; });

// Says it was cancelled from a moment on, and notes when it first said so.
class CancelAfter : public NullProgress {
public:
    explicit CancelAfter(double seconds) : m_seconds(seconds) {}
    void Begin(const std::string&, bool) override { m_begun = Clock::now(); }
    bool WasCancelled() const override
    {
        if (!m_cancelled && SecondsSince(m_begun) >= m_seconds)
            m_cancelled = Clock::now();
        return m_cancelled.has_value();
    }
    void ReportCancelled() override { ++m_reports; }

    mutable std::optional<Clock::time_point> m_cancelled;
    int m_reports = 0;

private:
    double m_seconds;
    Clock::time_point m_begun = Clock::now();
};

TEST(SlowPage, CancelStopsItWithinASecond)
{
    // Minutes in reading order, and a budget that would never run out.
    const std::string pdf = PdfOfContents({WordColumnPage(24000)});
    ImportLimits limits;
    limits.maxPdfPageSeconds = 600;
    CancelAfter progress(0.3);
    const ImportResult result = ImportBytes(pdf, "column.pdf", progress, limits);
    const Clock::time_point returned = Clock::now();
    EXPECT_EQ(result.status, Status::Cancelled) << result.message;
    EXPECT_EQ(result.message, "The import of \"column.pdf\" was cancelled.");
    EXPECT_EQ(progress.m_reports, 1);
    ASSERT_TRUE(progress.m_cancelled);
    EXPECT_LT(std::chrono::duration<double>(returned - *progress.m_cancelled).count(), 1.0);
}

} // namespace
