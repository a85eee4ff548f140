// Very large texts: a 200 MB file imported with the real progress window (it
// moves, Esc stops it, memory stays within a few times the text) and a 50 MB
// text that is one single sentence. Slow and memory-heavy, so they live in an
// executable of their own that ctest runs alone.
#include "ReliabilitySupport.h"

#include "ui/CProgressWindow.h"
#include "ui/CWordGridCtrl.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>

namespace reliability {
namespace {

long PeakRssBytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024L; // kilobytes on Linux
}

// A real progress window, watched: every caption it shows is kept, and once
// the caption reaches cancelAt percent an Esc key press is posted to it, as
// the user would press it, to be handled by the window's own event pump.
class WatchedProgress : public ProgressSink {
public:
    WatchedProgress(QWidget* owner, int cancelAt) : m_window(owner, nullptr), m_cancelAt(cancelAt) {}

    void Begin(const std::string& caption, bool withCancelButton) override
    {
        m_window.Begin(caption, withCancelButton);
    }
    void SetStepSize(int step) override { m_window.SetStepSize(step); }
    void SetBounds(int lower, int upper, int step) override { m_window.SetBounds(lower, upper, step); }
    void SetMessage(const std::string& message) override { m_window.SetMessage(message); }
    void SetPosition(int position) override { m_window.SetPosition(position); }
    void Advance() override { m_window.Advance(); }
    void PumpMessages() override
    {
        const QString caption = m_window.Caption();
        m_captions.insert(caption);
        const QRegularExpressionMatch m = QRegularExpression("\\[(-?\\d+)%\\]").match(caption);
        if (m.hasMatch()) {
            m_percentages.insert(m.captured(1).toInt());
            if (m_cancelAt >= 0 && !m_escPosted && m.captured(1).toInt() >= m_cancelAt) {
                QCoreApplication::postEvent(&m_window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
                m_escPosted = true;
            }
        }
        m_window.PumpMessages();
    }
    bool WasCancelled() const override { return m_window.WasCancelled(); }
    void ReportCancelled() override { m_window.ReportCancelled(); }
    void End() override { m_window.End(); }

    CProgressWindow m_window;
    int m_cancelAt;
    bool m_escPosted = false;
    std::set<QString> m_captions;
    std::set<int> m_percentages;
};

// Writes a text of about `bytes` bytes to path, a paragraph at a time, so that
// the test itself never holds it; returns the words written.
long long WriteLargeText(const QString& path, long long bytes, bool sentences)
{
    const std::string paragraph = sentences ? "The quick brown fox jumps over the lazy dog. Nobody knows why the fox "
                                              "jumps! Is the dog lazy or only tired? Maybe both.\n"
                                            : "the quick brown fox jumps over the lazy dog and nobody knows why the "
                                              "fox jumps or whether the dog is lazy or only tired ";
    long long words = 0;
    for (char c : paragraph)
        words += c == ' ' || c == '\n';
    std::FILE* file = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!file)
        return -1;
    long long written = 0;
    long long total = 0;
    while (written < bytes) {
        std::fwrite(paragraph.data(), 1, paragraph.size(), file);
        written += static_cast<long long>(paragraph.size());
        total += words;
    }
    std::fclose(file);
    return total;
}

constexpr long long kLargeText = 200LL * 1024 * 1024;
constexpr long long kOneSentence = 50LL * 1024 * 1024;

using LargeTextTest = AppFixture;

TEST_F(LargeTextTest, A200MegabyteImportShowsProgressAndStaysWithinFourTimesItsSize)
{
    ASSERT_TRUE(Start());
    const QString path = Path("large.txt");
    const long long words = WriteLargeText(path, kLargeText, true);
    ASSERT_GT(words, 0);
    std::set<int> percentages;
    View().m_progressFactory = [this, &percentages]() -> std::unique_ptr<ProgressSink> {
        struct Keeping : WatchedProgress {
            Keeping(QWidget* owner, std::set<int>& out) : WatchedProgress(owner, -1), m_out(out) {}
            ~Keeping() override { m_out.insert(m_percentages.begin(), m_percentages.end()); }
            std::set<int>& m_out;
        };
        return std::make_unique<Keeping>(&View(), percentages);
    };
    const long before = PeakRssBytes();

    ASSERT_TRUE(View().ImportTextFile(path));

    const long grown = PeakRssBytes() - before;
    EXPECT_LT(grown, 4 * kLargeText) << "peak RSS grew by " << grown / (1024 * 1024) << " MB";
    EXPECT_TRUE(m_prompts.m_messages.isEmpty()) << m_prompts.m_messages.join(" | ").toStdString();
    EXPECT_EQ(Doc().List().GetTotal(), words);
    EXPECT_EQ(View().Grid()->GetRowCount(), Doc().List().GetCount() + 1);
    // The caption moved through whole percentages and never past the end.
    EXPECT_GE(percentages.size(), 5u);
    ASSERT_FALSE(percentages.empty());
    EXPECT_GE(*percentages.begin(), 0);
    EXPECT_LE(*percentages.rbegin(), 100);
}

TEST_F(LargeTextTest, EscStopsA200MegabyteImport)
{
    ASSERT_TRUE(Start());
    const QString path = Path("large.txt");
    const long long words = WriteLargeText(path, kLargeText, true);
    ASSERT_GT(words, 0);
    bool escPosted = false;
    bool cancelled = false;
    View().m_progressFactory = [this, &escPosted, &cancelled]() -> std::unique_ptr<ProgressSink> {
        struct Reporting : WatchedProgress {
            Reporting(QWidget* owner, bool& posted, bool& cancelled)
                : WatchedProgress(owner, 3), m_posted(posted), m_cancelledOut(cancelled)
            {
            }
            ~Reporting() override
            {
                m_posted = m_escPosted;
                m_cancelledOut = WasCancelled();
            }
            bool& m_posted;
            bool& m_cancelledOut;
        };
        return std::make_unique<Reporting>(&View(), escPosted, cancelled);
    };

    ASSERT_TRUE(View().ImportTextFile(path));

    EXPECT_TRUE(escPosted) << "the caption never reached 3%";
    EXPECT_TRUE(cancelled);
    // One notice says how far the count came, and the figures agree with it.
    ASSERT_EQ(m_prompts.m_messages.size(), 1) << m_prompts.m_messages.join(" | ").toStdString();
    const QRegularExpressionMatch notice =
        QRegularExpression("^Analysis cancelled: ([0-9,]+) of ([0-9,]+) sentences counted\\.$")
            .match(m_prompts.m_messages[0]);
    ASSERT_TRUE(notice.hasMatch()) << m_prompts.m_messages[0].toStdString();
    const qint64 counted = QString(notice.captured(1)).remove(',').toLongLong();
    const qint64 sentences = QString(notice.captured(2)).remove(',').toLongLong();
    EXPECT_GT(counted, 0);
    EXPECT_LT(counted, sentences);
    EXPECT_EQ(static_cast<qint64>(Doc().List().Sample().m_sentences.size()), counted + 1);
    EXPECT_LT(Doc().List().GetTotal(), words);
    // What the grid shows is what the document holds, and the program goes on.
    EXPECT_EQ(View().Grid()->GetRowCount(), Doc().List().GetCount() + 1);
    EXPECT_TRUE(Frame().isEnabled());
}

TEST_F(LargeTextTest, A50MegabyteTextWithoutAnyMarkIsOneSentence)
{
    ASSERT_TRUE(Start());
    const QString path = Path("one.txt");
    const long long words = WriteLargeText(path, kOneSentence, false);
    ASSERT_GT(words, 0);
    QString text = QString::fromLatin1(ReadBytes(path));
    QFile::remove(path);

    Paste(text);
    text.clear();

    EXPECT_TRUE(m_prompts.m_messages.isEmpty()) << m_prompts.m_messages.join(" | ").toStdString();
    EXPECT_EQ(Doc().List().GetTotal(), words);
    ASSERT_NE(Doc().List().Words().Find("fox"), WordMap::kNone);
    EXPECT_LE(Doc().List().Sample().m_sentences.size(), 2u);
    EXPECT_EQ(View().Grid()->GetRowCount(), Doc().List().GetCount() + 1);
}

} // namespace
} // namespace reliability
