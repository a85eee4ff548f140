// Start-up, exit and the main frame: the command line, the settings written
// only by a run that started, closing with a modified document, the File
// menu over the view, and the window placement kept between runs.
#include "AppFixture.h"
#include "MemoryProfileStore.h"
#include "ScriptedPromptService.h"
#include "app/CLexivoreApp.h"
#include "app/CMainFrame.h"
#include "persist/AnalysisFile.h"
#include "platform/DesktopShell.h"
#include "platform/PromptService.h"
#include "settings/AppSettings.h"
#include "settings/LanguageList.h"
#include "ui/CHelpWindow.h"
#include "ui/CLexivoreDoc.h"
#include "ui/CLexivoreView.h"
#include "ui/CWordGridCtrl.h"

#include <QAction>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using Answer = PromptService::Answer;

// Section of the settings and placement keys. The recent files are stored apart from it, under
// "Recent File List".
const std::string kSection = "Version 1.1";
// The import tests ask only for more than five listed words, so this text may change as long as it
// still yields that many.
const char* kSample = "The quick brown fox jumps over the lazy dog. The dog sleeps. A fox is quick! Is the dog lazy? "
                      "Nobody knows why the fox jumps.";

// Taken from the running machine's screen, so the placements expected below are computed and not
// fixed. It needs the application object to exist already.
QRect ScreenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Reads don't count: only the two write kinds in the store's log do. A new kind of write access
// would have to be added here, or the tests that demand an untouched store would miss it.
bool HasWrites(const MemoryProfileStore& store)
{
    for (const auto& access : store.GetLog()) {
        if (access.m_kind == MemoryProfileStore::AccessKind::WriteInt ||
            access.m_kind == MemoryProfileStore::AccessKind::WriteString)
            return true;
    }
    return false;
}

// Leaves InitInstance to each test, because a test may first have to write files for the command
// line or seed the store that the start reads.
class AppTest : public AppFixture {
protected:
    // A .cool file with the words of text; returns its path.
    QString AnalysisFileWith(const QString& name, const std::string& text = kSample)
    {
        // Builds the file through the list and AnalysisFile alone, without the running program.
        // The sentences are split before the words are extracted.
        WordDataList list;
        list.Sample().m_text = text;
        list.Sample().SplitIntoSentences();
        NullProgress progress;
        list.ExtractWords(progress);
        // Each call overwrites the count, so a test that writes two files must copy the first
        // count before it writes the second.
        m_words = list.GetCount();
        const QString path = Path(name);
        // An EXPECT and not an ASSERT, since the ASSERT macros return without a value and cannot
        // stand in a function that returns one.
        EXPECT_TRUE(AnalysisFile::Save(path.toStdString(), list).ok());
        return path;
    }

    // A plain text file holding the sample; returns its path.
    QString TextFileWith(const QString& name)
    {
        const QString path = Path(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Nothing closes the file by hand: QFile does it as it goes out of scope, so the text is
        // on disk before the caller uses the path.
        file.write(kSample);
        return path;
    }

    // Looks the action up by object name. An unknown name gives null, and the callers use the
    // result at once, so the names must match exactly.
    QAction* Action(const char* name) { return Frame().findChild<QAction*>(name); }

    // Adds a word straight to the list and checks that this alone marks the document modified. The
    // ASSERT leaves only this helper, not the test that called it.
    void ChangeDocument()
    {
        Doc().List().AddWord("zebra");
        ASSERT_TRUE(Doc().IsModified());
    }

    // Word count of the file last written by AnalysisFileWith; the grid shows one row more, for
    // its header.
    int m_words = 0;
};

// --- start-up and exit ----------------------------------------------------------

TEST_F(AppTest, StartsWithAnEmptyNewDocument)
{
    ASSERT_TRUE(m_app->InitInstance(QStringList{}));
    EXPECT_TRUE(Frame().isVisible());
    // windowTitle() returns the raw text, so the [*] that Qt replaces with its modified mark on
    // screen is part of the comparison.
    EXPECT_EQ(Frame().windowTitle(), "Untitled[*] - RC - Lexivore");
    EXPECT_FALSE(Frame().isWindowModified());
    ASSERT_NE(View().Grid(), nullptr);
    EXPECT_EQ(View().Grid()->GetRowCount(), 1); // the header row only
    EXPECT_TRUE(View().CanPaste());
    EXPECT_TRUE(Action("actionImport")->isEnabled());
    const QRect placed = CMainFrame::DefaultPlacement(ScreenArea());
    // Position and size are compared apart, because only the size may differ from the default
    // placement.
    EXPECT_EQ(Frame().geometry().topLeft(), placed.topLeft());
    // Never smaller than the view's controls need.
    EXPECT_EQ(Frame().size(), placed.size().expandedTo(Frame().minimumSizeHint()));
    // The help pages are looked up below this folder, so it must be known once the start is over.
    EXPECT_FALSE(m_app->m_settings.m_installFolder.empty());
    EXPECT_TRUE(m_prompts.m_messages.isEmpty());
}

TEST_F(AppTest, StartsWithTheDocumentNamedOnTheCommandLine)
{
    const QString path = AnalysisFileWith("words.cool");
    ASSERT_TRUE(m_app->InitInstance(QStringList{path}));
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(Frame().windowTitle(), "words.cool[*] - RC - Lexivore");
    EXPECT_EQ(View().Grid()->GetRowCount(), m_words + 1);
    // Paste and import go together: both are open only while the document holds no words.
    EXPECT_FALSE(View().CanPaste());
    EXPECT_FALSE(Action("actionImport")->isEnabled());
    // value(0) gives an empty string for an empty list, so a missing entry fails the comparison
    // instead of reading past the end.
    EXPECT_EQ(Frame().Controller().RecentFiles().value(0), path);
    EXPECT_FALSE(Doc().IsModified());
}

// "lexivore book.txt", or a text opened with Lexivore from the file manager:
// the text is analysed in a new document, as File > Import would.
TEST_F(AppTest, StartsByImportingATextNamedOnTheCommandLine)
{
    const QString text = TextFileWith("book.txt");

    ASSERT_TRUE(m_app->InitInstance(QStringList{text}));
    EXPECT_TRUE(Frame().isVisible());
    // The import may still be running when InitInstance returns, so events are processed for up to
    // three seconds until the words arrive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Doc().List().GetCount() > 5; }, 3000));
    EXPECT_EQ(View().Grid()->GetRowCount(), Doc().List().GetCount() + 1);
    EXPECT_TRUE(Doc().GetPathName().isEmpty()) << "the text is no document of ours to save over";
    EXPECT_TRUE(m_prompts.m_messages.isEmpty()) << m_prompts.m_messages.join('|').toStdString();
}

TEST_F(AppTest, DamagedDocumentOnTheCommandLineEndsTheStartWithoutWritingSettings)
{
    const QString path = Path("damaged.cool");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length is given because the data holds zero bytes. Without it QByteArray would stop at
    // the first one and keep a single byte.
    file.write(QByteArray("\x03\x00\x03The\xFF\xFF\x01\x00", 10));
    // Closed before the start, so that the buffered bytes are on disk when the program reads them.
    file.close();

    EXPECT_FALSE(m_app->InitInstance(QStringList{path}));
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_TRUE(m_prompts.m_messages[0].startsWith("Unexpected file format")) << m_prompts.m_messages[0].toStdString();
    // The frame object exists even after a failed start; it just must not have been shown.
    EXPECT_FALSE(Frame().isVisible());
    m_app.reset(); // the program ends here
    // Looked at only after the app object is gone, so that anything written while it is destroyed
    // would show up too.
    EXPECT_FALSE(HasWrites(*m_store));
}

TEST_F(AppTest, MissingDocumentOnTheCommandLineEndsTheStart)
{
    // The file is never created, so this start fails on opening and not on the format, which the
    // message tells apart.
    EXPECT_FALSE(m_app->InitInstance(QStringList{Path("nowhere.cool")}));
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_TRUE(m_prompts.m_messages[0].startsWith("Cannot open file "));
    m_app.reset();
    EXPECT_FALSE(HasWrites(*m_store));
}

TEST_F(AppTest, SettingsAndRecentFilesComeBackFromTheStore)
{
    // Seeded before InitInstance, which reads the store. The values are kept as text there and
    // come back as numbers.
    m_store->SetRaw(kSection, "lang index From", "2");
    m_store->SetRaw(kSection, "html - max entries", "25");
    m_store->SetRaw("Recent File List", "File1", "/docs/b&w.cool");
    m_store->SetRaw("Recent File List", "File2", "/docs/a.cool");
    ASSERT_TRUE(m_app->InitInstance(QStringList{}));
    EXPECT_EQ(m_app->m_settings.m_langFrom, 2);
    EXPECT_EQ(m_app->m_settings.m_htmlMaxEntries, 25);
    EXPECT_TRUE(Action("actionRecentFile1")->isVisible());
    // In a menu text a single ampersand marks the shortcut letter. The one in the file name is
    // therefore doubled, while the one before the 1 makes that digit the entry's key.
    EXPECT_EQ(Action("actionRecentFile1")->text(), "&1 /docs/b&&w.cool");
    EXPECT_EQ(Action("actionRecentFile2")->text(), "&2 /docs/a.cool");
    EXPECT_FALSE(Action("actionRecentFile3")->isVisible());
}

TEST_F(AppTest, ExitWritesTheSettingsAndTheRecentFiles)
{
    const QString path = AnalysisFileWith("words.cool");
    ASSERT_TRUE(m_app->InitInstance(QStringList{path}));
    // Changed in memory only; the store must not need to know before ExitInstance writes it.
    m_app->m_settings.m_langTo = 2;
    EXPECT_EQ(m_app->ExitInstance(), 0);
    EXPECT_EQ(m_store->GetRaw(kSection, "lang index To"), "2");
    EXPECT_EQ(m_store->GetRaw("Recent File List", "File1"), path.toStdString());
    EXPECT_FALSE(m_store->Has(kSection, "InstallPath"));
}

// --- closing the window --------------------------------------------------------------

struct CloseCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::optional<Answer> answer; // none: the document is not modified
    bool closes;
    // Whether closing.cool exists after the close, which only the answer Yes brings about.
    bool saves;
};

class CloseTest : public AppTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, AsksBeforeAModifiedDocumentGoesAndAlwaysKeepsThePlacement)
{
    ASSERT_TRUE(m_app->InitInstance(QStringList{}));
    // Without an answer the document stays unmodified and nothing is queued, so the close must get
    // by without a question.
    if (GetParam().answer) {
        ChangeDocument();
        m_prompts.QueueAnswer(*GetParam().answer);
        // Queued without an extension; the file looked for below is closing.cool, so saving has to
        // add it.
        m_prompts.QueueFileName(Path("closing")); // for Yes on the untitled document
    }
    // close() returns false when the window refuses, as it does for Cancel.
    EXPECT_EQ(Frame().close(), GetParam().closes);
    EXPECT_EQ(Frame().isVisible(), !GetParam().closes);
    EXPECT_EQ(m_prompts.m_messages.size(), GetParam().answer ? 1 : 0);
    EXPECT_EQ(QFile::exists(Path("closing.cool")), GetParam().saves);
    // Checked for all four cases, so the placement is written even when Cancel keeps the window
    // open. The value 1 is what a normal window stores.
    EXPECT_EQ(m_store->GetRaw(kSection, "pos_showCmd"), "1");
    EXPECT_FALSE(m_store->GetRaw(kSection, "pos_x2").empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseTest,
                         ::testing::Values(CloseCase{"unmodified", std::nullopt, true, false},
                                           CloseCase{"yes", Answer::Yes, true, true},
                                           CloseCase{"no", Answer::No, true, false},
                                           CloseCase{"cancel", Answer::Cancel, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppTest, WindowDisabledByALongOperationDoesNotClose)
{
    ASSERT_TRUE(m_app->InitInstance(QStringList{}));
    ChangeDocument();
    Frame().setEnabled(false);
    // The document is modified, yet no question may come up: the disabled window refuses before it
    // gets to asking.
    EXPECT_FALSE(Frame().close());
    EXPECT_TRUE(m_prompts.m_messages.isEmpty());
    Frame().setEnabled(true);
}

// --- the File menu over the view ----------------------------------------------------------

TEST_F(AppTest, FileCommandsRefillAndResetTheView)
{
    const QString a = AnalysisFileWith("a.cool");
    // Copied here because writing b.cool replaces m_words.
    const int wordsOfA = m_words;
    const QString b = AnalysisFileWith("b.cool", "Only a few words here, but the sample is long enough to count. Yes.");
    ASSERT_TRUE(m_app->InitInstance(QStringList{}));

    m_prompts.QueueFileName(a);
    Action("actionOpen")->trigger();
    EXPECT_EQ(View().Grid()->GetRowCount(), wordsOfA + 1);
    EXPECT_FALSE(Action("actionImport")->isEnabled());

    // No answer is queued for this second open: a.cool is unmodified, so it gives way without a
    // question.
    m_prompts.QueueFileName(b);
    Action("actionOpen")->trigger();
    EXPECT_EQ(View().Grid()->GetRowCount(), m_words + 1);
    EXPECT_EQ(Action("actionRecentFile1")->text(), "&1 " + b);
    // The file opened last takes the first place and pushes the earlier one down, which is why
    // entry 2 reopens a.cool next.
    EXPECT_EQ(Action("actionRecentFile2")->text(), "&2 " + a);

    Action("actionRecentFile2")->trigger();
    EXPECT_EQ(Doc().GetPathName(), a);
    EXPECT_EQ(View().Grid()->GetRowCount(), wordsOfA + 1);

    Action("actionNew")->trigger();
    EXPECT_EQ(View().Grid()->GetRowCount(), 1);
    EXPECT_TRUE(View().CanPaste());
    EXPECT_TRUE(Action("actionImport")->isEnabled());
    EXPECT_EQ(Frame().windowTitle(), "Untitled[*] - RC - Lexivore");
    EXPECT_TRUE(m_prompts.m_messages.isEmpty());
}

TEST_F(AppTest, CaptionFollowsNameAndModifiedFlag)
{
    ASSERT_TRUE(m_app->InitInstance(QStringList{}));
    ChangeDocument();
    EXPECT_TRUE(Frame().isWindowModified());
    // The document has no name yet, so Save asks for one. The answer "named" comes back in the
    // caption as named.cool.
    m_prompts.QueueFileName(Path("named"));
    Action("actionSave")->trigger();
    EXPECT_EQ(Frame().windowTitle(), "named.cool[*] - RC - Lexivore");
    EXPECT_FALSE(Frame().isWindowModified());
}

TEST_F(AppTest, ImportAndDropAnalyseATextFileWhilePasteIsPossible)
{
    const QString text = TextFileWith("book.txt");
    ASSERT_TRUE(m_app->InitInstance(QStringList{}));

    m_prompts.QueueFileName(text);
    Action("actionImport")->trigger();
    EXPECT_TRUE(m_prompts.m_dialogs.last().startsWith("open: Books and texts (*.epub *.pdf"))
        << m_prompts.m_dialogs.last().toStdString();
    EXPECT_TRUE(m_prompts.m_dialogs.last().endsWith(";;All files (*)"));
    // Checked without waiting: an import from the menu is finished when trigger() returns, unlike
    // the one after a drop, which needs the event loop.
    EXPECT_GT(Doc().List().GetCount(), 5);
    EXPECT_FALSE(View().CanPaste());
    EXPECT_FALSE(Action("actionImport")->isEnabled());

    // A drop while the document is analysed is refused.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(text)});
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Frame(), &refused);
    EXPECT_FALSE(refused.isAccepted());

    m_prompts.QueueAnswer(Answer::No); // discard the imported analysis
    Action("actionNew")->trigger();
    // An ASSERT, because with words still in the list the next drag would be refused and the rest
    // would prove nothing.
    ASSERT_EQ(Doc().List().GetCount(), 0);
    // A new event object, since the refused one keeps its own accepted state.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Frame(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Frame(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    QCoreApplication::processEvents(); // the import runs once the drop is over
    EXPECT_GT(Doc().List().GetCount(), 5);
}

TEST_F(AppTest, PrintGoesThroughThePrintDialogToTheView)
{
    const QString path = AnalysisFileWith("words.cool");
    ASSERT_TRUE(m_app->InitInstance(QStringList{path}));
    const QString pdf = Path("words.pdf");
    // The dialogs are answered in the order queued: this one cancels the first print, the next one
    // accepts the second.
    m_prompts.QueueDialog([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    m_prompts.QueueDialog([&pdf](QDialog& shown) {
        auto* dialog = qobject_cast<QPrintDialog*>(&shown);
        // Any other kind of dialog is turned down. No file is written then, and the check for the
        // PDF fails instead of the test crashing on a null pointer.
        if (!dialog)
            return static_cast<int>(QDialog::Rejected);
        // Printing to a PDF file needs no printer and leaves something the test can look for.
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        return static_cast<int>(QDialog::Accepted);
    });
    Action("actionPrint")->trigger(); // cancelled: nothing printed
    EXPECT_FALSE(QFile::exists(pdf));
    Action("actionPrint")->trigger();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(Action("actionPrint")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

    // Starts false, so a command that opens no dialog at all fails as well as one that opens the
    // wrong kind.
    bool preview = false;
    m_prompts.QueueDialog([&preview](QDialog& shown) {
        preview = qobject_cast<QPrintPreviewDialog*>(&shown) != nullptr;
        return static_cast<int>(QDialog::Rejected);
    });
    Action("actionPrintPreview")->trigger();
    EXPECT_TRUE(preview);
}

TEST_F(AppTest, StatusBarSaysReadyAndShowsTheViewsMessages)
{
    ASSERT_TRUE(m_app->InitInstance(QStringList{}));
    auto* pane = Frame().findChild<QLabel*>("messagePane");
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->text(), "Ready");
    // Emitting the view's signal by hand tests the connection to the frame without having to
    // provoke a real message.
    emit View().statusMessage("3 characters could not be shown");
    EXPECT_EQ(Frame().statusBar()->currentMessage(), "3 characters could not be shown");
    // The action toggles, and the bar starts visible, so one trigger hides it.
    Action("actionStatusBar")->trigger();
    EXPECT_FALSE(Frame().statusBar()->isVisible());
}

// --- window placement -------------------------------------------------------------------

class PlacementTest : public ::testing::Test {
protected:
    // The frame is built directly, without the app object, so these tests reach the store only
    // through the placement calls.
    void SetUp() override { m_frame = std::make_unique<CMainFrame>(m_doc, m_settings, m_languages, m_store); }

    void Store(std::initializer_list<int> values)
    {
        const char* names[] = {"pos_flags", "pos_showCmd", "pos_x1", "pos_y1", "pos_x2", "pos_y2"};
        int i = 0;
        for (int value : values)
            m_store.SetRaw(kSection, names[i++], std::to_string(value));
    }

    // std::stoi throws on text that holds no number, so a value that was not saved fails the test
    // instead of reading as 0.
    int Stored(const char* name) { return std::stoi(m_store.GetRaw(kSection, name)); }

    ScriptedPromptService m_prompts;
    MemoryProfileStore m_store;
    AppSettings m_settings;
    LanguageList m_languages;
    CLexivoreDoc m_doc;
    // Declared last and so destroyed first, before the document, settings, languages and store it
    // was built with.
    std::unique_ptr<CMainFrame> m_frame;
};

struct RestoreCase {
    const char* name;
    std::vector<int> stored; // pos_flags .. pos_y2, as many as stored
    bool maximized;
    // The expected normal rectangle as (left, top, right, bottom); a left of
    // kLimit stands for the screen's right limit, nullopt for the default.
    std::optional<std::array<int, 4>> rect;
};

// Serves the top edge as well as the left. It must stay a value that no case uses as a real
// coordinate; the lowest one used is -200.
constexpr int kLimit = -99999;

class RestorePlacementTest : public PlacementTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestorePlacementTest, PlacesAndShowsTheWindow)
{
    const char* names[] = {"pos_flags", "pos_showCmd", "pos_x1", "pos_y1", "pos_x2", "pos_y2"};
    // Writes the values in the order of the names. A list of five leaves pos_y2 out of the store,
    // and an empty list leaves out everything.
    for (std::size_t i = 0; i < GetParam().stored.size(); ++i)
        m_store.SetRaw(kSection, names[i], std::to_string(GetParam().stored[i]));

    // True in every case, also where the stored values are unusable and the default is taken.
    EXPECT_TRUE(m_frame->RestorePlacement());
    EXPECT_TRUE(m_frame->isVisible());
    EXPECT_EQ(m_frame->isMaximized(), GetParam().maximized);
    // A window stored as minimized must not come back that way, or the user would start the
    // program and see no window.
    EXPECT_FALSE(m_frame->isMinimized());

    // The answer for every case without a rectangle of its own; a case that has one replaces it
    // below.
    QRect expected = CMainFrame::DefaultPlacement(ScreenArea());
    // The default half screen may be smaller than the controls need.
    expected.setSize(expected.size().expandedTo(m_frame->minimumSizeHint()));
    if (GetParam().rect) {
        // A copy of the case's array, so that the limits can be filled in without touching the
        // constant parameter.
        auto [left, top, right, bottom] = *GetParam().rect;
        const QRect screen = ScreenArea();
        // The left edge may lie at most one icon size inside the screen's right edge, so a strip
        // of the window stays in reach. The sum is used because QRect::right() is one less than x
        // plus width.
        if (left == kLimit)
            left = screen.x() + screen.width() - CMainFrame::kIconSize;
        if (top == kLimit)
            top = screen.y() + screen.height() - CMainFrame::kIconSize;
        // Only the edge that was too far out moves. With 100000 to 100600 stored, the right edge
        // stays at 100600 and the window grows wider than its stored 600. QRect takes a width and
        // height, hence the differences.
        expected = QRect(left, top, right - left, bottom - top);
    }
    // A maximized window's geometry() is the enlarged one; the stored rectangle shows up in
    // normalGeometry().
    const QRect normal = m_frame->isMaximized() ? m_frame->normalGeometry() : m_frame->geometry();
    EXPECT_EQ(normal, expected);
}

// The rectangle counts only as a whole: one value missing, or a right edge of 50 with a left edge
// of 1550, gives the default. A left of -1 reads as missing, though -200 is a valid place partly
// off the screen.
INSTANTIATE_TEST_SUITE_P(
    Stored, RestorePlacementTest,
    ::testing::Values(
        RestoreCase{"normal", {0, 1, 50, 40, 1550, 940}, false, std::array{50, 40, 1550, 940}},
        RestoreCase{"maximized", {0, 3, 50, 40, 1550, 940}, true, std::array{50, 40, 1550, 940}},
        RestoreCase{"minimizedComesBackNormal", {0, 2, 50, 40, 1550, 940}, false, std::array{50, 40, 1550, 940}},
        RestoreCase{"minimizedFromMaximized", {2, 2, 50, 40, 1550, 940}, false, std::array{50, 40, 1550, 940}},
        RestoreCase{"hiddenComesBackNormal", {0, 0, 50, 40, 1550, 940}, false, std::array{50, 40, 1550, 940}},
        RestoreCase{"partlyLeftAndAbove", {0, 1, -200, -30, 1300, 870}, false, std::array{-200, -30, 1300, 870}},
        RestoreCase{"leftBeyondTheScreen", {0, 1, 100000, 40, 100600, 940}, false, std::array{kLimit, 40, 100600, 940}},
        RestoreCase{
            "topBeyondTheScreen", {0, 1, 50, 100000, 1550, 100400}, false, std::array{50, kLimit, 1550, 100400}},
        RestoreCase{"leftAtMinusOneMeansMissing", {0, 1, -1, 40, 1550, 940}, false, std::nullopt},
        RestoreCase{"oneValueMissing", {0, 1, 50, 40, 1550}, false, std::nullopt},
        RestoreCase{"nothingStored", {}, false, std::nullopt},
        RestoreCase{"noArea", {0, 1, 1550, 40, 50, 940}, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlacementTest, DefaultIsHalfTheScreenAtASixth)
{
    // A sixth of 1280 by 800 is 213 and 133 and a half is 640 and 400, all rounded down. The
    // second case shows the rounding at its smallest: 7 gives a top of 1 and a height of 3.
    EXPECT_EQ(CMainFrame::DefaultPlacement(QRect(0, 0, 1280, 800)), QRect(213, 133, 640, 400));
    EXPECT_EQ(CMainFrame::DefaultPlacement(QRect(0, 0, 1001, 7)), QRect(166, 1, 500, 3));
}

TEST_F(PlacementTest, NormalWindowRoundTrip)
{
    m_frame->setGeometry(60, 70, 1400, 800);
    m_frame->show();
    m_frame->SavePlacement();
    EXPECT_EQ(Stored("pos_showCmd"), 1);
    EXPECT_EQ(Stored("pos_flags"), 0);
    EXPECT_EQ(Stored("pos_x1"), 60);
    EXPECT_EQ(Stored("pos_y1"), 70);
    // The far edges are stored, not the size: 60 + 1400 is 1460 and 70 + 800 is 870.
    EXPECT_EQ(Stored("pos_x2"), 1460);
    EXPECT_EQ(Stored("pos_y2"), 870);

    // A second frame on the same store plays the next run of the program.
    CMainFrame next(m_doc, m_settings, m_languages, m_store);
    next.RestorePlacement();
    EXPECT_EQ(next.geometry(), QRect(60, 70, 1400, 800));
}

TEST_F(PlacementTest, MaximizedWindowComesBackMaximizedWithItsNormalSize)
{
    m_frame->setGeometry(60, 70, 1400, 800);
    // Shown at its normal size first, so there is a normal rectangle to remember when it is
    // maximized.
    m_frame->show();
    m_frame->showMaximized();
    ASSERT_TRUE(m_frame->isMaximized());
    m_frame->SavePlacement();
    EXPECT_EQ(Stored("pos_showCmd"), 3);
    // Still 60 + 1400: the normal rectangle is saved, not the area the maximized window covers.
    EXPECT_EQ(Stored("pos_x2"), 1460);

    CMainFrame next(m_doc, m_settings, m_languages, m_store);
    next.RestorePlacement();
    EXPECT_TRUE(next.isMaximized());
    // Leaving the maximized state must reveal the size from the earlier run.
    next.showNormal();
    EXPECT_EQ(next.geometry(), QRect(60, 70, 1400, 800));
}

TEST_F(PlacementTest, MinimizedWindowIsStoredMinimizedAndReturnsNormal)
{
    m_frame->setGeometry(60, 70, 1400, 800);
    m_frame->show();
    m_frame->showMinimized();
    m_frame->SavePlacement();
    EXPECT_EQ(Stored("pos_showCmd"), 2);
    // The position is the normal window's too, so a minimized window loses nothing by being
    // closed.
    EXPECT_EQ(Stored("pos_x1"), 60);

    CMainFrame next(m_doc, m_settings, m_languages, m_store);
    next.RestorePlacement();
    EXPECT_FALSE(next.isMinimized());
    EXPECT_FALSE(next.isMaximized());
    EXPECT_EQ(next.geometry(), QRect(60, 70, 1400, 800));
}

} // namespace

// --- help ------------------------------------------------------------------------

TEST_F(AppTest, HelpCommandsShowTheInstalledPagesAndAMissingOneIsReported)
{
    ASSERT_TRUE(m_app->InitInstance(QStringList{}));
    QList<QUrl> opened;
    // The handler notes each address in the local list and reports success, so a help page sent to
    // the desktop would be noticed.
    SetOpenInDesktopHandler([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    // The build tree holds the installed data, help pages included.
    m_app->m_settings.m_installFolder = LEXIVORE_BINARY_DIR "/share/lexivore";
    // Uses the help window unchecked, so it may be called only once a command has created it; the
    // ASSERT_NE after the first command sees to that.
    const auto shown = [this] { return Frame().HelpWindow()->Browser()->source().toLocalFile(); };
    Frame().OnHelpFinder();
    ASSERT_NE(Frame().HelpWindow(), nullptr);
    EXPECT_TRUE(shown().endsWith("/help/index.html"));
    Frame().OnHelp();
    EXPECT_TRUE(shown().endsWith("/help/topic4.html"));
    EXPECT_TRUE(opened.isEmpty()) << "the help opens inside the program";
    EXPECT_TRUE(m_prompts.m_messages.isEmpty());

    // Changed while the help window is already there: the folder is looked up again for each
    // command, so the next one must miss its page.
    m_app->m_settings.m_installFolder = Path("nowhere").toStdString();
    Frame().OnHelp();
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_TRUE(m_prompts.m_messages[0].contains("topic4.html"));
    // The handler refers to the local list and has to go before the list does.
    SetOpenInDesktopHandler({});
}

TEST_F(AppTest, TheViewsContextMenuReachesTheFramesHelp)
{
    ASSERT_TRUE(m_app->InitInstance(QStringList{}));
    m_app->m_settings.m_installFolder = LEXIVORE_BINARY_DIR "/share/lexivore";
    const auto shown = [this] { return Frame().HelpWindow()->Browser()->source().toLocalFile(); };
    // The signals are emitted directly, without opening the menu, so what is tested is their
    // connection to the frame: this one leads to topic4.html and helpTopicsRequested to the
    // contents.
    emit View().helpRequested();
    ASSERT_NE(Frame().HelpWindow(), nullptr);
    EXPECT_TRUE(shown().endsWith("/help/topic4.html"));
    emit View().helpTopicsRequested();
    EXPECT_TRUE(shown().endsWith("/help/index.html"));
}
