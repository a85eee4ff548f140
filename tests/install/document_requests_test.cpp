// Files that reach the running window from outside: opened the way File >
// Open opens them, one at a time, with a message naming those that were not
// opened, and never while a dialog or a long operation holds the window.
#include "MemoryProfileStore.h"
#include "ScriptedPromptService.h"
#include "app/CLexivoreApp.h"
#include "app/CMainFrame.h"
#include "app/DocumentRequests.h"
#include "core/ProgressSink.h"
#include "persist/AnalysisFile.h"
#include "platform/PromptService.h"
#include "ui/CLexivoreDoc.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Answer = PromptService::Answer;

// Each test gets its own application, temporary folder and request queue. Members are destroyed in
// reverse order of declaration, so m_requests goes before the application whose window and
// document it was given, and m_prompts, built before the application, outlives it.
class DocumentRequestsTest : public ::testing::Test {
protected:
    // A failed assertion here makes gtest skip the test body, so Frame() and Doc() are not
    // dereferenced after a failed start. The empty argument list names no file to open.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_app = std::make_unique<CLexivoreApp>(std::make_unique<MemoryProfileStore>());
        ASSERT_TRUE(m_app->InitInstance(QStringList{}));
        m_requests = std::make_unique<DocumentRequests>(Frame(), Doc());
    }

    // Writes a real analysis file that the tests can open. The save is checked with EXPECT because
    // gtest's ASSERT macros need a function returning void.
    QString SavedAnalysis(const QString& name)
    {
        WordDataList list;
        list.Sample().m_text = "The fox jumps over the dog. The dog sleeps. A fox is quick and the dog is not.";
        list.Sample().SplitIntoSentences();
        NullProgress progress;
        list.ExtractWords(progress);
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(AnalysisFile::Save(path.toStdString(), list).ok());
        return path;
    }

    CMainFrame& Frame() { return *m_app->GetMainFrame(); }
    CLexivoreDoc& Doc() { return *m_app->GetActiveDocument(); }
    // Turns the event loop until the document has this path, for at most three seconds, since a
    // request may be served after OpenHandedOver returns. The comparison is by exact string, so
    // pass the path as SavedAnalysis returned it.
    bool Opened(const QString& path)
    {
        return QTest::qWaitFor([&] { return Doc().GetPathName() == path; }, 3000);
    }

    QTemporaryDir m_dir;
    ScriptedPromptService m_prompts;
    std::unique_ptr<CLexivoreApp> m_app;
    std::unique_ptr<DocumentRequests> m_requests;
};

TEST_F(DocumentRequestsTest, OpensAHandedOverFileInTheWindow)
{
    const QString path = SavedAnalysis(QStringLiteral("book.cool"));
    // Minimized first, so that the checks below show the hand-over itself bringing the window
    // back.
    Frame().showMinimized();
    m_requests->OpenHandedOver({path});
    ASSERT_TRUE(Opened(path));
    // Qt keeps the [*] placeholder in windowTitle() and replaces it with the modified mark only on
    // display.
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("book.cool[*] - RC - Lexivore"));
    EXPECT_FALSE(Frame().isMinimized());
    EXPECT_TRUE(Frame().isVisible());
    // value(0) gives an empty string for an empty list, so a missing entry fails the comparison
    // instead of stopping the program.
    EXPECT_EQ(Frame().Controller().RecentFiles().value(0), path);
    EXPECT_TRUE(m_prompts.m_messages.isEmpty()) << m_prompts.m_messages.join(QLatin1Char('|')).toStdString();
}

// A text handed over while another analysis is shown replaces it with the
// text's analysis; a second start with "lexivore notes.txt" behaves as the
// first one.
TEST_F(DocumentRequestsTest, AHandedOverTextIsImportedIntoANewDocument)
{
    const QString analysis = SavedAnalysis(QStringLiteral("book.cool"));
    m_requests->OpenHandedOver({analysis});
    ASSERT_TRUE(Opened(analysis));

    const QString text = m_dir.filePath(QStringLiteral("notes.txt"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Una casa es una casa. La casa blanca tiene una puerta roja y una ventana grande, y el jardín "
               "de la casa tiene flores.\n");
    // Closing flushes the buffered text, so the import finds the whole file on disk.
    file.close();
    m_requests->OpenHandedOver({text});
    // An imported text leaves the document without a path, so Opened() cannot tell when it is
    // done; a word found only in the new text can.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Doc().List().Words().Get("casa") != std::nullopt; }, 3000));
    EXPECT_TRUE(Doc().GetPathName().isEmpty());
    EXPECT_EQ(Doc().List().Words().Find("fox"), WordMap::kNone) << "the earlier analysis was kept";
    EXPECT_TRUE(m_prompts.m_messages.isEmpty()) << m_prompts.m_messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(DocumentRequestsTest, OfSeveralFilesOpensTheFirstAndNamesTheOthers)
{
    const QString first = SavedAnalysis(QStringLiteral("first.cool"));
    const QString second = SavedAnalysis(QStringLiteral("second.cool"));
    // This file is never created: files after the first are only named, not read.
    const QString third = m_dir.filePath(QStringLiteral("third.fly"));
    m_requests->OpenHandedOver({first, second, third});
    ASSERT_TRUE(Opened(first));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_prompts.m_messages.isEmpty(); }, 3000));
    // The wording is spelled out here, while other tests build it with NotOpenedMessage, so this
    // comparison is the one that pins the text: one path per line, in the order handed over.
    EXPECT_EQ(m_prompts.m_messages,
              QStringList{QStringLiteral("A Lexivore window holds one document at a time, so these files were not "
                                         "opened:\n\n") +
                          second + QLatin1Char('\n') + third});
}

TEST_F(DocumentRequestsTest, TheCommandLinesOtherFilesAreNamedInOneMessage)
{
    m_requests->ReportNotOpened({QStringLiteral("/b/two.cool"), QStringLiteral("/c/three.cool")});
    EXPECT_EQ(m_prompts.m_messages, QStringList{DocumentRequests::NotOpenedMessage(
                                        {QStringLiteral("/b/two.cool"), QStringLiteral("/c/three.cool")})});
    m_requests->ReportNotOpened({});
    EXPECT_EQ(m_prompts.m_messages.size(), 1) << "nothing to report, nothing said";
}

// The modified document is offered for saving first, as File > Open does; the
// user may keep it.
TEST_F(DocumentRequestsTest, AsksToSaveAModifiedDocumentFirst)
{
    const QString path = SavedAnalysis(QStringLiteral("book.cool"));
    Doc().List().AddWord("zebra");
    ASSERT_TRUE(Doc().IsModified());

    // Queued before the request, because the question comes up while the wait below turns the
    // event loop.
    m_prompts.QueueAnswer(Answer::Cancel);
    m_requests->OpenHandedOver({path});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_prompts.m_messages.isEmpty(); }, 3000));
    EXPECT_EQ(m_prompts.m_messages.value(0), QStringLiteral("Save changes to Untitled?"));
    // Gives an opening that wrongly followed the Cancel time to show itself; without it the checks
    // below could pass too early.
    QTest::qWait(50);
    EXPECT_TRUE(Doc().GetPathName().isEmpty());
    EXPECT_TRUE(Doc().IsModified()) << "the kept document lost its change";

    // No discards the added word, so the file opens and the document ends unmodified.
    m_prompts.QueueAnswer(Answer::No);
    m_requests->OpenHandedOver({path});
    ASSERT_TRUE(Opened(path));
    EXPECT_FALSE(Doc().IsModified());
}

// Opening the file the window already shows brings the window up and keeps
// the user's unsaved changes: no question, no reading it again.
TEST_F(DocumentRequestsTest, TheDocumentAlreadyShownIsNotReadAgain)
{
    const QString path = SavedAnalysis(QStringLiteral("book.cool"));
    m_requests->OpenHandedOver({path});
    ASSERT_TRUE(Opened(path));
    Doc().List().AddWord("zebra");
    ASSERT_TRUE(Doc().IsModified());
    Frame().showMinimized();

    // The same file spelled with "/./" in its path, so comparing the strings alone would not
    // recognize it.
    m_requests->OpenHandedOver({m_dir.path() + QStringLiteral("/./book.cool")});
    // The path does not change here, so the restored window is the sign that the request was
    // served.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Frame().isMinimized(); }, 3000));
    QTest::qWait(50);
    EXPECT_TRUE(Doc().IsModified()) << "the change was lost";
    EXPECT_TRUE(m_prompts.m_messages.isEmpty()) << m_prompts.m_messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(DocumentRequestsTest, WaitsWhileALongOperationHoldsTheWindow)
{
    const QString path = SavedAnalysis(QStringLiteral("book.cool"));
    Frame().setEnabled(false);
    m_requests->OpenHandedOver({path});
    QTest::qWait(600);
    EXPECT_TRUE(Doc().GetPathName().isEmpty()) << "opened under a running operation";
    // Enabling the window is enough: the waiting request is served without being handed over
    // again.
    Frame().setEnabled(true);
    EXPECT_TRUE(Opened(path));
}

TEST_F(DocumentRequestsTest, WaitsForAnOpenDialogToClose)
{
    const QString first = SavedAnalysis(QStringLiteral("first.cool"));
    const QString second = SavedAnalysis(QStringLiteral("second.cool"));
    // Being local, the dialog is destroyed before its parent window, which therefore does not
    // delete it a second time.
    QDialog dialog(&Frame());
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 3000));
    // Two starts while the dialog is open: both wait, and come in order.
    m_requests->OpenHandedOver({first});
    m_requests->OpenHandedOver({second});
    QTest::qWait(600);
    EXPECT_TRUE(Doc().GetPathName().isEmpty()) << "opened behind a dialog";
    dialog.close();
    ASSERT_TRUE(Opened(second));
    // The newest file comes first in the list, so second before first proves that first was opened
    // earlier.
    EXPECT_EQ(Frame().Controller().RecentFiles().mid(0, 2), (QStringList{second, first}));
}

TEST_F(DocumentRequestsTest, AFileThatCannotBeReadIsReportedAndTheOthersStillNamed)
{
    const QString damaged = m_dir.filePath(QStringLiteral("damaged.cool"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length is given because the second byte is a NUL, at which a plain string write would
    // stop: 2 bytes plus 15 characters make 17.
    file.write("\x05\x00not an analysis", 17);
    file.close();
    m_requests->OpenHandedOver({damaged, QStringLiteral("/elsewhere/other.cool")});
    // Two messages are due, the failure and then the list of unopened files; at(0) and at(1) below
    // need both to be there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_prompts.m_messages.size() >= 2; }, 3000));
    EXPECT_TRUE(m_prompts.m_messages.at(0).contains(QStringLiteral("damaged.cool")))
        << m_prompts.m_messages.at(0).toStdString();
    EXPECT_EQ(m_prompts.m_messages.at(1),
              DocumentRequests::NotOpenedMessage({QStringLiteral("/elsewhere/other.cool")}));
    EXPECT_TRUE(Doc().GetPathName().isEmpty());
}

} // namespace
