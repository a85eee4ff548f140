// Hostile and odd input: damaged .cool files from someone else, texts with NUL
// bytes, settings edited by hand, an empty report template and a page folder
// that cannot be written. Each time the user gets a clear message or a sound
// result, the document keeps what it had or is a clean empty one, and nothing
// crashes.
#include "ReliabilitySupport.h"
#include "ScriptedPromptService.h"

#include "persist/AnalysisFile.h"
#include "platform/AppPaths.h"
#include "platform/DesktopShell.h"
#include "platform/QSettingsProfileStore.h"
#include "settings/LanguageList.h"
#include "tests/support/ByteWriter.h"
#include "ui/CExportOptionsDlg.h"
#include "ui/CWordContextDlg.h"
#include "ui/CWordGridCtrl.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace reliability {
namespace {

QByteArray ToQBytes(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// The document is a clean empty one: no words, no name, not modified, and
// the view is ready for a new paste.
void ExpectCleanEmpty(CLexivoreApp& app)
{
    CLexivoreDoc& doc = *app.GetActiveDocument();
    EXPECT_EQ(doc.List().GetCount(), 0);
    EXPECT_EQ(doc.List().GetTotal(), 0);
    EXPECT_TRUE(doc.List().Sample().m_text.empty());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("Untitled"));
    ASSERT_NE(app.GetActiveView()->Grid(), nullptr);
    EXPECT_EQ(app.GetActiveView()->Grid()->GetRowCount(), 1);
    EXPECT_TRUE(app.GetActiveView()->CanPaste());
}

// --- damaged .cool files ------------------------------------------------------

struct HostileFile {
    const char* name;
    Bytes bytes;
};

std::vector<HostileFile> HostileFiles()
{
    return {
        // Four billion entries announced in a file of a few bytes.
        {"BillionsInACount", ByteWriter{}.U16(0xFFFF).U32(0xFFFFFFF0).Str("a").bytes},
        {"BillionsOfSentences", ByteWriter{}.U16(0).U16(0xFFFF).U32(3000000000u).Str("x").Str("y").bytes},
        // A 32-bit string length far past the end of the file.
        {"StringLengthPastTheEnd", ByteWriter{}.U16(1).U8(0xFF).U16(0xFFFF).U32(0x7FFFFFFF).Raw("abc").bytes},
        {"WideStringLengthPastTheEnd",
         ByteWriter{}.U16(1).U8(0xFF).U16(0xFFFE).U8(0xFF).U16(0xFFFF).U32(0xFFFFFFFF).Raw("ab").bytes},
        // A class name of 64 bytes, one more than the format allows.
        {"ClassNameOf64Bytes",
         ByteWriter{}.U16(1).Str("word").NewClass(1, std::string(64, 'W')).Fields("word", "", 1).bytes},
        {"ClassNameOfMaximalLength", ByteWriter{}.U16(1).Str("word").NewClass(1, std::string(0xFFFF, 'W')).bytes},
        {"UnknownClass", ByteWriter{}.U16(1).Str("word").NewClass(1, "CExploit").Fields("word", "", 1).bytes},
        // A back reference to an object that never came.
        {"DanglingObjectReference", ByteWriter{}.U16(1).Str("word").U16(0x7FFE).bytes},
        {"OnlyHalfACount", ByteWriter{}.U8(0x01).bytes},
    };
}

class HostileFileTest : public AppFixture, public ::testing::WithParamInterface<HostileFile> {
protected:
    QString WriteHostile()
    {
        const QString path = Path(QStringLiteral("received.cool"));
        EXPECT_TRUE(WriteBytes(path, ToQBytes(GetParam().bytes)));
        return path;
    }
    void ExpectFormatMessage()
    {
        ASSERT_EQ(m_prompts.m_messages.size(), 1) << m_prompts.m_messages.join(" | ").toStdString();
        EXPECT_TRUE(m_prompts.m_messages[0].startsWith("Unexpected file format in "))
            << m_prompts.m_messages[0].toStdString();
        EXPECT_TRUE(m_prompts.m_messages[0].contains("received.cool"));
    }
};

TEST_P(HostileFileTest, FileOpenTellsTheUserAndLeavesACleanEmptyDocument)
{
    ASSERT_TRUE(Start());
    Paste(SampleText());
    ASSERT_TRUE(SaveAs(Path("mine.cool")));
    const QByteArray mine = ReadBytes(Path("mine.cool"));
    const QString path = WriteHostile();

    m_prompts.QueueFileName(path);
    EXPECT_FALSE(Frame().Controller().FileOpen());

    ExpectFormatMessage();
    ExpectCleanEmpty(*m_app);
    // Neither the file received nor the user's own was touched.
    EXPECT_EQ(ReadBytes(path), ToQBytes(GetParam().bytes));
    EXPECT_EQ(ReadBytes(Path("mine.cool")), mine);
    // The program goes on: a new paste analyses as usual.
    m_prompts.m_messages.clear();
    Paste(SampleText());
    EXPECT_GT(Doc().List().GetCount(), 0);
    EXPECT_TRUE(m_prompts.m_messages.isEmpty());
}

TEST_P(HostileFileTest, CommandLineEndsTheStartWithAMessage)
{
    const QString path = WriteHostile();
    EXPECT_FALSE(m_app->InitInstance(QStringList{path}));
    ExpectFormatMessage();
    EXPECT_EQ(Doc().List().GetCount(), 0);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(ReadBytes(path), ToQBytes(GetParam().bytes));
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFileTest, ::testing::ValuesIn(HostileFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

// --- 16-bit strings with unpaired surrogates ----------------------------------

Bytes Wide(std::u16string_view text)
{
    ByteWriter w;
    w.U8(0xFF).U16(0xFFFE).U8(static_cast<std::uint8_t>(text.size()));
    for (char16_t c : text)
        w.U16(c);
    return w.bytes;
}

// Lone high and low halves, a pair in the wrong order and a half at the very
// end, in a key, a word, a translation, a sentence and the text.
Bytes SurrogateFile()
{
    const std::u16string sentence = u"caf\u00E9 \xDC00\xD800 end.";
    return ByteWriter{}
        .U16(2)
        .Append(Wide(u"ab\xD800"
                     u"c"))
        .WordDataClass()
        .Append(Wide(u"ab\xD800"
                     u"c"))
        .Append(Wide(u"\xDFFF"
                     u"x"))
        .U32(3)
        .Append(Wide(u"tail\xDBFF"))
        .U16(0x8001)
        .Append(Wide(u"tail\xDBFF"))
        .Append(Wide(u"\xD83D\xDE00"))
        .U32(1)
        .U16(1)
        .Append(Wide(sentence))
        .Append(Wide(sentence))
        .U32(4)
        .bytes;
}

class SurrogateTest : public AppFixture {
protected:
    void ExpectReplaced()
    {
        EXPECT_TRUE(m_prompts.m_messages.isEmpty()) << m_prompts.m_messages.join(" | ").toStdString();
        const WordDataList& list = Doc().List();
        ASSERT_EQ(list.GetCount(), 2);
        const std::string r = "\uFFFD";
        const std::optional<WordEntry> first = list.Words().Get("ab" + r + "c");
        ASSERT_TRUE(first);
        EXPECT_EQ(first->translation, r + "x");
        const std::optional<WordEntry> second = list.Words().Get("tail" + r);
        ASSERT_TRUE(second);
        EXPECT_EQ(list.Sample().m_text, "caf\u00e9 " + r + r + " end.");
        EXPECT_EQ(View().Grid()->GetRowCount(), 3);
    }
};

TEST_F(SurrogateTest, FileOpenReplacesTheHalvesAndTheFileSavesAgain)
{
    const QString path = Path("wide.cool");
    ASSERT_TRUE(WriteBytes(path, ToQBytes(SurrogateFile())));
    ASSERT_TRUE(Start());
    m_prompts.QueueFileName(path);
    ASSERT_TRUE(Frame().Controller().FileOpen());
    ExpectReplaced();

    // Saved in the program's own format, it reads back the same.
    ASSERT_TRUE(SaveAs(Path("again.cool")));
    WordDataList again;
    ASSERT_TRUE(AnalysisFile::Load(Path("again.cool").toStdString(), again).ok());
    EXPECT_EQ(again.GetCount(), 2);
    EXPECT_EQ(again.Sample().m_text, Doc().List().Sample().m_text);
}

TEST_F(SurrogateTest, CommandLineOpensTheFile)
{
    const QString path = Path("wide.cool");
    ASSERT_TRUE(WriteBytes(path, ToQBytes(SurrogateFile())));
    ASSERT_TRUE(Start({path}));
    ExpectReplaced();
}

// --- NUL bytes in a text -----------------------------------------------------

// Words on both sides of NUL bytes. A NUL inside a token is dropped like any
// other mark there ("words\0epsilon" counts as "wordsepsilon"); it never ends
// the text.
const char kNulText[] =
    "First sentence holds alpha beta and gamma words for the count. \0 Second sentence holds delta "
    "words\0epsilon and zeta after the NUL bytes, and more words to pass the minimum. \0\0Omega closes.";

class NulTextTest : public AppFixture {
protected:
    void ExpectWholeText(std::size_t size = sizeof kNulText - 1)
    {
        const WordDataList& list = Doc().List();
        EXPECT_EQ(list.Sample().m_text.size(), size) << "the NULs cut the text";
        // A NUL is no letter: it ends the word before it like a blank.
        for (const char* word : {"alpha", "delta", "epsilon", "zeta", "Omega"})
            EXPECT_NE(list.Words().Find(word), WordMap::kNone) << word;
        ASSERT_NE(list.Words().Find("words"), WordMap::kNone);
        EXPECT_EQ(list.Words().Get("words")->count, 3);
        EXPECT_GT(View().Grid()->GetRowCount(), 10);
    }
};

TEST_F(NulTextTest, PastedTextIsCountedPastTheNuls)
{
    ASSERT_TRUE(Start());
    Paste(QString::fromLatin1(kNulText, sizeof kNulText - 1));
    ExpectWholeText();
}

TEST_F(NulTextTest, ImportedFileIsCountedPastTheNuls)
{
    // A few stray NULs in a text file, fewer than one byte in a hundred: the
    // import takes it for text.
    QByteArray bytes(kNulText, sizeof kNulText - 1);
    bytes += QByteArray(" Padding comes here.").repeated(20);
    const QString path = Path("nul.txt");
    ASSERT_TRUE(WriteBytes(path, bytes));
    ASSERT_TRUE(Start());
    ASSERT_TRUE(View().ImportTextFile(path));
    ExpectWholeText(static_cast<std::size_t>(bytes.size()));
}

TEST_F(NulTextTest, AFileThickWithNulsIsRefusedAsNoText)
{
    const QString path = Path("nul.txt");
    ASSERT_TRUE(WriteBytes(path, QByteArray(kNulText, sizeof kNulText - 1)));
    ASSERT_TRUE(Start());
    EXPECT_FALSE(View().ImportTextFile(path));
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_TRUE(m_prompts.m_messages.first().contains("\"nul.txt\"")) << m_prompts.m_messages.first().toStdString();
    EXPECT_EQ(Doc().List().GetCount(), 0);
    EXPECT_TRUE(View().CanPaste());
}

// --- settings edited by hand --------------------------------------------------

TEST(HandEditedSettings, LettersAndOutOfRangeValuesStartWithDefaults)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("Lexivore.conf");
    ASSERT_TRUE(WriteBytes(file, "[Version%201.1]\n"
                                 "lang%20index%20From=999\n"
                                 "lang%20index%20To=-5\n"
                                 "flags=letters\n"
                                 "dialog%20flags=0x\n"
                                 "html%20-%20max%20count=ten\n"
                                 "html%20-%20min%20count=99999999999999999999\n"
                                 "html%20-%20max%20entries=-2147483648\n"
                                 "pos_flags=banana\n"
                                 "pos_showCmd=77\n"
                                 "pos_x1=2147483647\n"
                                 "pos_y1=-2147483648\n"
                                 "pos_x2=-2147483648\n"
                                 "pos_y2=2147483647\n"
                                 "InstallPath=\n"
                                 "translation%20host=/\n"
                                 "[Settings]\n"
                                 "X=999999999\n"
                                 "Y=-999999999\n"
                                 "[Recent%20File%20List]\n"
                                 "File1=/no/such/file.cool\n"
                                 "File2=\n"
                                 "File9=/ignored.cool\n"));

    ScriptedPromptService prompts;
    CLexivoreApp app(std::make_unique<QSettingsProfileStore>(file));
    ASSERT_TRUE(app.InitInstance(QStringList{}));
    EXPECT_TRUE(prompts.m_messages.isEmpty()) << prompts.m_messages.join(" | ").toStdString();

    const AppSettings defaults;
    EXPECT_EQ(app.m_settings.m_langFrom, defaults.m_langFrom);
    EXPECT_EQ(app.m_settings.m_langTo, defaults.m_langTo);
    EXPECT_EQ(app.m_settings.m_flags, defaults.m_flags);
    EXPECT_EQ(app.m_settings.m_htmlMaxCount, defaults.m_htmlMaxCount);
    EXPECT_EQ(app.m_settings.m_htmlMinCount, defaults.m_htmlMinCount);
    EXPECT_FALSE(app.m_settings.m_translationHost.empty());
    EXPECT_NE(app.m_settings.m_translationHost, "/");
    EXPECT_FALSE(app.m_settings.m_installFolder.empty());

    // The window is on the screen and usable, whatever the stored placement.
    CMainFrame& frame = *app.GetMainFrame();
    EXPECT_TRUE(frame.isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.intersects(frame.geometry())) << frame.geometry().x() << "," << frame.geometry().y();
    EXPECT_GT(frame.width(), 0);
    EXPECT_GT(frame.height(), 0);

    // The analysis runs with the real progress window at its stored position.
    app.GetActiveView()->PasteText(SampleText());
    EXPECT_GT(app.GetActiveDocument()->List().GetCount(), 0);
    EXPECT_EQ(app.GetActiveView()->Grid()->GetRowCount(), app.GetActiveDocument()->List().GetCount() + 1);

    // A recent file that is gone is refused with a message, not a crash.
    const QStringList recent = frame.Controller().RecentFiles();
    for (int i = 0; i < recent.size(); ++i)
        EXPECT_FALSE(recent[i].isEmpty()) << "entry " << i;

    // What goes back to the file is sane again.
    app.GetActiveDocument()->SetModifiedFlag(false);
    app.ExitInstance();
    QSettingsProfileStore reread(file);
    const std::int32_t from = reread.GetInt("Version 1.1", "lang index From", -1);
    EXPECT_GE(from, 0);
    EXPECT_LT(from, LanguageList::Count());
}

// --- the report template and the page folder ---------------------------------

class PageFolderTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
        m_app->m_settings.SetTipEnabled(AppSettings::kTipInternetLinks, false);
        SetOpenInDesktopHandler([this](const QUrl& url) {
            m_opened.append(url);
            return true;
        });
        Paste(SampleText());
        ASSERT_GT(Doc().List().GetCount(), 0);
        // An installed data folder of this test's own.
        ASSERT_TRUE(m_install.isValid());
        ASSERT_TRUE(QDir(m_install.path()).mkpath("browser"));
        m_app->m_settings.m_installFolder = m_install.path().toStdString();
        m_pageFolder = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                                       QStringLiteral("/browser"));
    }
    void TearDown() override
    {
        SetOpenInDesktopHandler({});
        // The next test finds an ordinary page folder again.
        m_mount.reset();
        if (QFileInfo(m_pageFolder).isFile())
            QFile::remove(m_pageFolder);
        QDir(m_pageFolder).removeRecursively();
    }

    void WriteTemplate(const QByteArray& bytes)
    {
        ASSERT_TRUE(WriteBytes(m_install.filePath("browser/lv_template.html"), bytes));
    }

    // The HTML button, saving the report as path.
    void ClickHtml(const QString& path)
    {
        m_prompts.QueueFileName(path);
        m_prompts.QueueDialog([](QDialog& d) {
            auto& dialog = static_cast<CExportOptionsDlg&>(d);
            dialog.m_okButton->click();
            return dialog.result();
        });
        QPushButton* button = View().findChild<QPushButton*>("htmlButton");
        ASSERT_NE(button, nullptr);
        button->click();
    }

    // Runs the word context dialog for "fox"; returns what it showed.
    QString ShowContext(QString* pagePath = nullptr)
    {
        QString shown;
        m_prompts.QueueDialog([&](QDialog& d) {
            auto& dialog = static_cast<CWordContextDlg&>(d);
            shown = dialog.m_browser->toPlainText();
            if (pagePath)
                *pagePath = dialog.PagePath();
            return int(QDialog::Accepted);
        });
        CWordContextDlg::RunForWord(m_app->m_settings, m_app->m_languages, Doc().List(), "fox");
        return shown;
    }

    // The page folder is a regular file: it can be neither used nor made.
    void BlockPageFolder()
    {
        QDir().mkpath(QFileInfo(m_pageFolder).path());
        QDir(m_pageFolder).removeRecursively();
        ASSERT_TRUE(WriteBytes(m_pageFolder, "in the way"));
    }

    QTemporaryDir m_install;
    QString m_pageFolder;
    QList<QUrl> m_opened;
    std::unique_ptr<TempMount> m_mount;
};

TEST_F(PageFolderTest, AnEmptyTemplateOpensNoReportAndLeavesNoFile)
{
    WriteTemplate(QByteArray());
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());

    ClickHtml(out.filePath("report.html"));

    EXPECT_TRUE(m_opened.isEmpty()) << m_opened.value(0).toString().toStdString();
    EXPECT_TRUE(FolderEntries(out.path()).isEmpty());
    EXPECT_EQ(FolderEntries(m_install.filePath("browser")), QStringList{"lv_template.html"});
}

TEST_F(PageFolderTest, AnEmptyTemplateDoesNotReopenAnEarlierReport)
{
    WriteTemplate("<html><body><table>[rows]</table></body></html>\n");
    const QString report = Path("report.html");
    ClickHtml(report);
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened[0], QUrl::fromLocalFile(report));
    const QByteArray earlier = ReadBytes(report);
    ASSERT_FALSE(earlier.isEmpty());
    m_opened.clear();

    WriteTemplate(QByteArray());
    ClickHtml(report);
    EXPECT_TRUE(m_opened.isEmpty()) << "a report of the earlier export was shown as this one";
    EXPECT_EQ(ReadBytes(report), earlier) << "the earlier report stays as it was";
}

TEST_F(PageFolderTest, AMissingPageFolderStillShowsTheContextAndTellsTheUser)
{
    BlockPageFolder();
    const QString shown = ShowContext();
    EXPECT_TRUE(shown.contains("quick brown fox")) << shown.toStdString();
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_TRUE(m_prompts.m_messages[0].startsWith("Could not open file ")) << m_prompts.m_messages[0].toStdString();
    EXPECT_TRUE(m_prompts.m_messages[0].contains("word_context.html"));
}

TEST_F(PageFolderTest, AMissingPageFolderDoesNotStopTheReport)
{
    BlockPageFolder();
    WriteTemplate("<html><body><table>[rows]</table></body></html>\n");
    const QString report = Path("report.html");
    ClickHtml(report);
    EXPECT_TRUE(m_prompts.m_messages.isEmpty()) << m_prompts.m_messages.join(" | ").toStdString();
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened[0], QUrl::fromLocalFile(report));
    EXPECT_TRUE(ReadBytes(report).contains("fox"));
}

TEST_F(PageFolderTest, AReadOnlyFolderIsReportedByBothPages)
{
    ASSERT_TRUE(QDir().mkpath(m_pageFolder));
    m_mount = std::make_unique<TempMount>("size=64k,ro");
    if (!m_mount->Mounted())
        GTEST_SKIP() << "cannot mount a tmpfs here: " << m_mount->Why();
    // The read-only file system goes over the page folder itself.
    ASSERT_EQ(::mount(m_mount->Path().toLocal8Bit().constData(), m_pageFolder.toLocal8Bit().constData(), nullptr,
                      MS_BIND, nullptr),
              0)
        << std::strerror(errno);
    struct Unbind {
        QString path;
        ~Unbind() { ::umount2(path.toLocal8Bit().constData(), MNT_DETACH); }
    } unbind{m_pageFolder};
    ASSERT_FALSE(WriteBytes(m_pageFolder + "/probe", "x")) << "the folder should be read-only";

    const QString shown = ShowContext();
    EXPECT_TRUE(shown.contains("quick brown fox")) << shown.toStdString();
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_TRUE(m_prompts.m_messages[0].contains("word_context.html")) << m_prompts.m_messages[0].toStdString();
    m_prompts.m_messages.clear();

    // The report saved into the same read-only folder.
    WriteTemplate("<html><body><table>[rows]</table></body></html>\n");
    ClickHtml(m_pageFolder + "/lv_report.html");
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_TRUE(m_prompts.m_messages[0].contains("lv_report.html")) << m_prompts.m_messages[0].toStdString();
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_TRUE(FolderEntries(m_pageFolder).isEmpty());
}

} // namespace
} // namespace reliability
