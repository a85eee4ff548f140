// Books into the program: a real EPUB dropped onto the window, a real PDF
// through File > Import, a damaged book, and a cancel in the progress
// window. What was read is checked against Python's own reading of the
// book (zipfile and html.parser) and against pdfinfo.
#include "AppFixture.h"
#include "core/GridColumn.h"
#include "core/WordRows.h"
#include "ui/CProgressWindow.h"
#include "ui/CWordGridCtrl.h"

#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const QString kEpub = QStringLiteral("/usr/share/doc/live-manual/epub/live-manual.en.epub");
// Debian ships the manual's PDFs compressed; the tests unpack one.
const QString kPdfGz = QStringLiteral("/usr/share/doc/live-manual/pdf/live-manual.portrait.en.a4.pdf.gz");

// Standard output of a program, or empty when it cannot run.
QByteArray RunProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// The chapters of an EPUB as Python counts them: the spine's documents,
// each once.
int SpineDocuments(const QString& book)
{
    const QString script = QStringLiteral(R"(
import posixpath, sys, urllib.parse, zipfile, xml.etree.ElementTree as ET
z = zipfile.ZipFile(sys.argv[1])
c = ET.fromstring(z.read("META-INF/container.xml"))
opf_path = next(e for e in c.iter() if e.tag.endswith("rootfile")).get("full-path")
opf = ET.fromstring(z.read(opf_path))
items = {e.get("id"): e.get("href") for e in opf.iter() if e.tag.endswith("}item")}
names = []
for ref in (e for e in opf.iter() if e.tag.endswith("}itemref")):
    name = posixpath.normpath(posixpath.join(posixpath.dirname(opf_path),
                              urllib.parse.unquote(items[ref.get("idref")].split("#")[0])))
    if name not in names:
        names.append(name)
print(len(names))
)");
    bool ok = false;
    const int n = RunProgram(QStringLiteral("python3"), {QStringLiteral("-c"), script, book}).trimmed().toInt(&ok);
    return ok ? n : -1;
}

// The most frequent words of the book's visible text, as the import tests'
// oracle reads them.
QStringList OracleTopWords(const QString& book, int n)
{
    const QString oracle = QStringLiteral(LEXIVORE_SOURCE_DIR "/tests/import/word_oracle.py");
    const QStringList lines =
        QString::fromUtf8(RunProgram(QStringLiteral("python3"), {oracle, QStringLiteral("epub"), book}))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList words;
    for (const QString& line : lines) {
        const QString word = line.section(QLatin1Char('\t'), 1);
        if (word.size() > 3)
            words << word.toLower();
        if (words.size() == n)
            break;
    }
    return words;
}

class BookImportTest : public AppFixture {
protected:
    // The manual as a PDF in the test's folder, or empty when it cannot be
    // had.
    QString UnpackedPdf()
    {
        if (!QFile::exists(kPdfGz))
            return {};
        const QByteArray pdf = RunProgram(QStringLiteral("gzip"), {QStringLiteral("-dc"), kPdfGz});
        const QString path = Path("live-manual.portrait.en.a4.pdf");
        return pdf.startsWith("%PDF") && WriteBytes(path, pdf) ? path : QString();
    }
    QAction* Action(const char* name) { return Frame().findChild<QAction*>(name); }
    QString StatusBarText() { return Frame().statusBar()->currentMessage(); }

    // A drag of the file over the window and its drop, as a file manager
    // sends them; true when the window took it.
    bool DropOnWindow(const QString& path)
    {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at(Frame().width() / 2, Frame().height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&Frame(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&Frame(), &drop);
        // The import runs once the drop is over.
        QCoreApplication::processEvents();
        return drop.isAccepted();
    }
    int GridRows() { return View().Grid()->GetRowCount() - 1; }
    bool GridHas(const QString& word)
    {
        const WordRows& rows = View().Grid()->Rows();
        for (int row = 1; row < rows.GetRowCount(); ++row)
            if (QString::fromStdString(rows.GetWord(row)).toLower() == word)
                return true;
        return false;
    }
};

TEST_F(BookImportTest, ADroppedEpubFillsTheGridAndTheStatusBarSaysWhatWasRead)
{
    if (!QFile::exists(kEpub))
        GTEST_SKIP() << "live-manual-epub is not installed";
    const int chapters = SpineDocuments(kEpub);
    if (chapters < 0)
        GTEST_SKIP() << "python3 is missing";
    ASSERT_TRUE(Start());

    ASSERT_TRUE(DropOnWindow(kEpub));

    const QRegularExpression summary(QStringLiteral("^Read \"live-manual\\.en\\.epub\": EPUB, ([0-9,]+) chapters, "
                                                    "([0-9,]+) characters$"));
    const QRegularExpressionMatch m = summary.match(StatusBarText());
    ASSERT_TRUE(m.hasMatch()) << StatusBarText().toStdString();
    EXPECT_EQ(m.captured(1).remove(QLatin1Char(',')).toInt(), chapters);
    const long long characters = m.captured(2).remove(QLatin1Char(',')).toLongLong();
    EXPECT_EQ(characters, QString::fromStdString(Doc().List().Sample().m_text).toUcs4().size());

    // The grid holds the book's words: the oracle's most frequent ones are
    // there, and it shows what the document counted.
    EXPECT_GT(GridRows(), 1000);
    EXPECT_EQ(GridRows(), static_cast<int>(Doc().List().GetCount()));
    for (const QString& word : OracleTopWords(kEpub, 20))
        EXPECT_TRUE(GridHas(word)) << word.toStdString();
    EXPECT_FALSE(View().CanPaste());
    EXPECT_TRUE(m_prompts.m_messages.isEmpty()) << m_prompts.m_messages.join(" | ").toStdString();
}

TEST_F(BookImportTest, FileImportOffersTheBookFormatsAndReadsARealPdf)
{
    const QString pdf = UnpackedPdf();
    if (pdf.isEmpty())
        GTEST_SKIP() << "live-manual-pdf is not installed";
    const QString info = QString::fromUtf8(RunProgram(QStringLiteral("pdfinfo"), {pdf}));
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    if (!pages.hasMatch())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is missing";
    ASSERT_TRUE(Start());

    m_prompts.QueueFileName(pdf);
    Action("actionImport")->trigger();

    const QString filter = m_prompts.m_dialogs.last();
    for (const char* pattern : {"*.epub", "*.pdf", "*.html", "*.srt", "*.vtt", "*.odt", "*.docx", "*.txt"})
        EXPECT_TRUE(filter.contains(QLatin1String(pattern))) << pattern;
    EXPECT_TRUE(StatusBarText().startsWith(
        QStringLiteral("Read \"live-manual.portrait.en.a4.pdf\": PDF, %1 pages, ").arg(pages.captured(1))))
        << StatusBarText().toStdString();
    EXPECT_TRUE(m_prompts.m_messages.isEmpty()) << m_prompts.m_messages.join(" | ").toStdString();
    // The words pdftotext reads are the grid's words. (Debian's manual
    // carries most of its pages as pictures: a few hundred words of text.)
    // Web addresses are left out: Lexivore keeps "kernel-handbook" in one
    // as a word of its own, where this split makes two.
    const QString oracle = QString::fromUtf8(RunProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    QSet<QString> words;
    for (const QString& token : oracle.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (token.contains(QLatin1Char('/')))
            continue;
        for (const QString& word : token.split(QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts))
            if (word.size() > 3)
                words.insert(word.toLower());
    }
    ASSERT_GT(words.size(), 20);
    QStringList missing;
    for (const QString& word : words)
        if (!GridHas(word))
            missing << word;
    EXPECT_TRUE(missing.isEmpty()) << missing.join(' ').toStdString();
    EXPECT_TRUE(GridHas(QStringLiteral("debian")));
}

TEST_F(BookImportTest, ADamagedBookIsReportedByNameAndChangesNothing)
{
    const QString path = Path("broken.epub");
    ASSERT_TRUE(WriteBytes(path, QByteArray("PK\x03\x04 this is not the rest of a zip archive").repeated(40)));
    ASSERT_TRUE(Start());

    ASSERT_TRUE(DropOnWindow(path));

    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_TRUE(m_prompts.m_messages[0].startsWith("\"broken.epub\" cannot be read because it is damaged"))
        << m_prompts.m_messages[0].toStdString();
    EXPECT_TRUE(m_prompts.m_modalDialogs.isEmpty()) << "no text to show";
    EXPECT_EQ(Doc().List().GetCount(), 0u);
    EXPECT_TRUE(Doc().List().Sample().m_text.empty());
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_TRUE(View().CanPaste());
    EXPECT_TRUE(Action("actionImport")->isEnabled());
}

TEST_F(BookImportTest, EscInTheProgressWindowCancelsTheImportAndKeepsTheDocumentEmpty)
{
    const QString pdf = UnpackedPdf();
    if (pdf.isEmpty())
        GTEST_SKIP() << "live-manual-pdf is not installed";
    ASSERT_TRUE(Start());
    // The real progress window, and Esc pressed in it as soon as it lets
    // events through: at the import's first pump.
    QPointer<CProgressWindow> window;
    View().m_progressFactory = [this, &window]() -> std::unique_ptr<ProgressSink> {
        auto progress = std::make_unique<CProgressWindow>(&Frame(), nullptr);
        window = progress.get();
        QCoreApplication::postEvent(progress.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        return progress;
    };

    EXPECT_FALSE(View().ImportTextFile(pdf));

    EXPECT_TRUE(window.isNull()) << "the window is gone";
    EXPECT_EQ(m_prompts.m_messages, QStringList{"Operation Cancelled"});
    EXPECT_EQ(StatusBarText().toStdString(), "The import of \"live-manual.portrait.en.a4.pdf\" was cancelled.");
    EXPECT_EQ(Doc().List().GetCount(), 0u);
    EXPECT_TRUE(Doc().List().Sample().m_text.empty());
    EXPECT_TRUE(View().CanPaste());
    EXPECT_TRUE(Frame().isEnabled());
}

} // namespace
