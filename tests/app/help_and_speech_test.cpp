// The help window and the spoken word, in the whole program and driven as the
// user drives them: F1 and a click on a page's link, the find over the pages,
// a web link that no browser takes, and Speak Word and Speak Sentence through
// a speech service that records what it would have said.
#include "AppFixture.h"
#include "platform/DesktopShell.h"
#include "settings/AppSettings.h"
#include "settings/LanguageList.h"
#include "ui/CHelpWindow.h"
#include "ui/CLanguageCombo.h"
#include "ui/CWordDetailsDlg.h"
#include "ui/CWordGridCtrl.h"
#include "ui/SpeechCommands.h"
#include "ui/WordCommands.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>

namespace {

// Two pages of help, written by the test: the contents and a page with a web
// link and an accented word the find must reach without its accent.
const char* kContents = "<html><head><title>Help Contents</title></head><body><h1>Contents</h1>"
                        "<p><a href=\"topic4.html\">The main window</a></p>"
                        "<p>Every word of the text is listed.</p></body></html>";
const char* kTopic = "<html><head><title>The Main Window</title></head><body>"
                     "<p><a href=\"index.html\">Contents</a></p><h1>The main window</h1>"
                     "<p>The Caf\u00e9 keeps its accent on this page only.</p>"
                     "<p><a href=\"https://www.example.test/words?q=caf%C3%A9&amp;x=1\">On the web</a></p>"
                     "</body></html>";

// The point inside the link whose address is href, in the browser's viewport
// coordinates, from the document's own layout: where the mouse goes to click
// it.
QPoint LinkPoint(QTextBrowser& browser, const QString& href)
{
    QTextDocument* document = browser.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor() || fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(document);
            cursor.setPosition(fragment.position() + 1);
            const QRect caret = browser.cursorRect(cursor);
            return QPoint(caret.left() + 1, caret.center().y());
        }
    }
    ADD_FAILURE() << "no link to " << href.toStdString();
    return {};
}

// Runs the events until done() holds, for at most a generous while (a
// process started and ended); false when it never did. QTest's QTRY macros
// report to QTest, not to the test here.
template <typename Done>
bool WaitFor(Done done)
{
    QDeadlineTimer deadline(20000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

// The address of the first link of the page that leads to the web.
QString FirstWebLink(QTextBrowser& browser)
{
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (const QString href = it.fragment().charFormat().anchorHref(); href.startsWith("http"))
                return href;
    return {};
}

void ClickLink(QTextBrowser& browser, const QString& href)
{
    const QPoint at = LinkPoint(browser, href);
    // A pointer that arrives at the link first, as a hand on the mouse does.
    QTest::mouseMove(browser.viewport(), at);
    QTest::mouseClick(browser.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

class HelpTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
        Frame().resize(1000, 700);
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        SetOpenInDesktopHandler([this](const QUrl& url) {
            m_opened.append(url);
            return m_openSucceeds;
        });
    }
    void TearDown() override
    {
        SetOpenInDesktopHandler({});
        AppFixture::TearDown();
    }

    // Help pages of the test's own in place of the installed ones.
    void UseOwnPages()
    {
        ASSERT_TRUE(QDir(Path(QString())).mkpath(QStringLiteral("data/help")));
        ASSERT_TRUE(WriteBytes(Path("data/help/index.html"), QByteArray(kContents)));
        ASSERT_TRUE(WriteBytes(Path("data/help/topic4.html"), QByteArray(kTopic)));
        m_app->m_settings.m_installFolder = Path("data").toStdString();
    }
    void PressF1()
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &Frame(), Qt::Key_F1);
        ASSERT_NE(Frame().HelpWindow(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame().HelpWindow()));
    }
    CHelpWindow& Help() { return *Frame().HelpWindow(); }
    QString ShownPage() { return QFileInfo(Help().Browser()->source().toLocalFile()).fileName(); }
    QStringList Listed()
    {
        QStringList titles;
        for (int i = 0; i < Help().Matches()->count(); ++i)
            titles << Help().Matches()->item(i)->text();
        return titles;
    }

    QList<QUrl> m_opened;
    bool m_openSucceeds = true;
};

TEST_F(HelpTest, F1OpensTheInstalledHelpInsideTheProgramAndItsLinksAndHistoryWork)
{
    // The build tree holds the installed data, help pages included.
    m_app->m_settings.m_installFolder = LEXIVORE_BINARY_DIR "/share/lexivore";
    PressF1();
    EXPECT_TRUE(Help().isVisible());
    EXPECT_EQ(ShownPage(), "topic4.html");
    EXPECT_EQ(Help().windowTitle(), "Lexivore Help: The main window");
    EXPECT_TRUE(m_opened.isEmpty()) << "nothing goes to the desktop";

    ClickLink(*Help().Browser(), "index.html");
    EXPECT_EQ(ShownPage(), "index.html");
    auto* back = Help().findChild<QAction*>("helpBack");
    auto* forward = Help().findChild<QAction*>("helpForward");
    ASSERT_TRUE(back && forward);
    EXPECT_TRUE(back->isEnabled());
    // Back with the toolbar's button, forward with the keys.
    QTest::mouseClick(Help().findChild<QToolBar*>("helpNavigation")->widgetForAction(back), Qt::LeftButton);
    EXPECT_EQ(ShownPage(), "topic4.html");
    EXPECT_TRUE(forward->isEnabled());
    Help().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Help()));
    QTest::keyClick(Help().Browser(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(ShownPage(), "index.html");
    QTest::keyClick(Help().Browser(), Qt::Key_Home, Qt::AltModifier);
    EXPECT_EQ(ShownPage(), "index.html");

    // A link to a place on the same page stays on it.
    ClickLink(*Help().Browser(), "#list");
    EXPECT_EQ(ShownPage(), "index.html");
    EXPECT_EQ(Help().Browser()->source().fragment(), "list");
    EXPECT_TRUE(m_opened.isEmpty());

    // Help Topics reuses the window, at the contents.
    Frame().OnHelp();
    Frame().OnHelpFinder();
    EXPECT_EQ(ShownPage(), "index.html");
    EXPECT_EQ(Frame().findChildren<CHelpWindow*>().size(), 1);
}

TEST_F(HelpTest, AWebLinkThatNoBrowserTakesIsSaidOnTheStatusBarAndCopied)
{
    UseOwnPages();
    PressF1();
    ASSERT_EQ(ShownPage(), "topic4.html");
    m_openSucceeds = false;
    SetClipboardText("something else");
    ClickLink(*Help().Browser(), "https://www.example.test/words?q=caf%C3%A9&x=1");
    ASSERT_EQ(m_opened.size(), 1);
    const QUrl address("https://www.example.test/words?q=caf%C3%A9&x=1");
    EXPECT_EQ(m_opened[0], address);
    EXPECT_EQ(Help().statusBar()->currentMessage(),
              "Could not open https://www.example.test/words?q=caf\u00e9&x=1: no web browser answered. The address "
              "is on the clipboard.");
    EXPECT_EQ(ClipboardText(), "https://www.example.test/words?q=caf%C3%A9&x=1");
    EXPECT_TRUE(m_prompts.m_messages.isEmpty()) << "no message box on top";
    EXPECT_EQ(ShownPage(), "topic4.html") << "the page stays";

    // One that opens says nothing and leaves the clipboard alone.
    m_openSucceeds = true;
    SetClipboardText("mine");
    Help().statusBar()->clearMessage();
    ClickLink(*Help().Browser(), "https://www.example.test/words?q=caf%C3%A9&x=1");
    EXPECT_EQ(m_opened.size(), 2);
    EXPECT_EQ(ClipboardText(), "mine");
    EXPECT_TRUE(Help().statusBar()->currentMessage().isEmpty());
}

// The desktop's own opener, xdg-open, that finds no browser: it starts, and
// fails only when it exits. That failure is told as well; one that succeeds
// is not.
TEST_F(HelpTest, AnXdgOpenThatFailsIsToldWhenItExits)
{
    UseOwnPages();
    PressF1();
    SetOpenInDesktopHandler({});
    const QString bin = Path("bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString script = bin + "/xdg-open";
    const auto writeOpener = [&script](int exitCode) {
        ASSERT_TRUE(
            WriteBytes(script, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/opened.txt\"\n"
                                              "exit %1\n")
                                   .arg(exitCode)
                                   .toUtf8()));
        ASSERT_TRUE(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    };
    // The test's opener comes first on the PATH, for this test only.
    struct PathGuard {
        QByteArray saved = qgetenv("PATH");
        ~PathGuard() { qputenv("PATH", saved); }
    } path;
    qputenv("PATH", bin.toLocal8Bit() + ":" + path.saved);
    const auto opened = [this] {
        return QString::fromUtf8(ReadBytes(Path("bin/opened.txt"))).split('\n', Qt::SkipEmptyParts);
    };
    const QString link = "https://www.example.test/words?q=caf%C3%A9&x=1";

    writeOpener(3);
    SetClipboardText("something else");
    ClickLink(*Help().Browser(), link);
    ASSERT_TRUE(WaitFor([this] { return !Help().statusBar()->currentMessage().isEmpty(); }));
    EXPECT_EQ(Help().statusBar()->currentMessage(), NoBrowserMessage(QUrl(link)));
    EXPECT_EQ(opened(), QStringList{link});
    EXPECT_EQ(ClipboardText(), link);

    writeOpener(0);
    Help().statusBar()->clearMessage();
    SetClipboardText("mine");
    ClickLink(*Help().Browser(), link);
    ASSERT_TRUE(WaitFor([&opened] { return opened().size() == 2; }));
    // The opener's exit, after its last line, is seen in a moment.
    QTest::qWait(300);
    EXPECT_TRUE(Help().statusBar()->currentMessage().isEmpty());
    EXPECT_EQ(ClipboardText(), "mine");
}

// The context page is a dialog over the main window: its links that no
// browser takes are told on the main window's status bar.
TEST_F(HelpTest, AContextPageLinkThatNoBrowserTakesIsSaidOnTheMainWindowsStatusBar)
{
    Paste(SampleText());
    m_app->m_settings.SetTipEnabled(AppSettings::kTipInternetLinks, false);
    View().Grid()->GoToRow(View().Grid()->Rows().FindWord("fox"));
    m_openSucceeds = false;
    QString clicked;
    m_prompts.QueueDialog([&clicked](QDialog& dialog) {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* browser = dialog.findChild<QTextBrowser*>();
        clicked = FirstWebLink(*browser);
        if (!clicked.isEmpty())
            ClickLink(*browser, clicked);
        return int(QDialog::Accepted);
    });
    View().Words().ShowWordContext();
    ASSERT_FALSE(clicked.isEmpty()) << "the page has links to the web";
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(Frame().statusBar()->currentMessage(), NoBrowserMessage(m_opened[0]));
    EXPECT_TRUE(Frame().statusBar()->currentMessage().startsWith("Could not open https://"));
    EXPECT_EQ(ClipboardText(), m_opened[0].toString(QUrl::FullyEncoded));
    EXPECT_TRUE(m_prompts.m_messages.isEmpty());
}

TEST_F(HelpTest, TheFindListsThePagesWithEveryWordInAnyCaseWithOrWithoutAccents)
{
    UseOwnPages();
    PressF1();
    // With nothing typed, every page: the contents first.
    EXPECT_EQ(Listed(), QStringList({"Help Contents", "The Main Window"}));

    struct Case {
        const char* typed;
        QStringList listed;
    };
    const Case cases[] = {
        {"cafe", {"The Main Window"}},
        {"CAFÉ accent", {"The Main Window"}},
        {"  word   TEXT ", {"Help Contents"}},
        {"main window", {"Help Contents", "The Main Window"}},
        {"cafe listed", {"No page holds these words."}},
    };
    QLineEdit* field = Help().FindField();
    Help().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Help()));
    for (const Case& c : cases) {
        QTest::keyClick(Help().Browser(), Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(field->hasFocus()) << c.typed;
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, QString::fromUtf8(c.typed));
        EXPECT_EQ(Listed(), c.listed) << c.typed;
    }
    EXPECT_FALSE(Help().Matches()->item(0)->flags() & Qt::ItemIsEnabled) << "the notice is no page";

    // Enter opens the first page found; a click opens the one clicked.
    Help().Browser()->setSource(QUrl::fromLocalFile(Help().PagePath("index.html")));
    field->clear();
    QTest::keyClicks(field, "accent");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(ShownPage(), "topic4.html");
    field->clear();
    QListWidget& matches = *Help().Matches();
    QTest::mouseClick(matches.viewport(), Qt::LeftButton, Qt::NoModifier,
                      matches.visualItemRect(matches.item(0)).center());
    EXPECT_EQ(ShownPage(), "index.html");
}

TEST_F(HelpTest, AMissingHelpFolderIsReportedByName)
{
    m_app->m_settings.m_installFolder = Path("nowhere").toStdString();
    QTest::keyClick(&Frame(), Qt::Key_F1);
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_TRUE(m_prompts.m_messages[0].contains("nowhere/help/topic4.html")) << m_prompts.m_messages[0].toStdString();
    EXPECT_FALSE(Frame().HelpWindow() && Frame().HelpWindow()->isVisible());
}

// The pages carry no colours of their own: a dark palette gives a dark page
// with light text, not a white sheet.
TEST_F(HelpTest, TheHelpFollowsADarkPalette)
{
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Link, QColor(120, 170, 255));
    QApplication::setPalette(dark);
    m_app->m_settings.m_installFolder = LEXIVORE_BINARY_DIR "/share/lexivore";
    PressF1();
    const QImage shot = Help().Browser()->viewport()->grab().toImage();
    QApplication::setPalette(light);
    ASSERT_FALSE(shot.isNull());
    int darkPixels = 0;
    int lightPixels = 0;
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3)
            (qGray(shot.pixel(x, y)) < 80 ? darkPixels : lightPixels) += 1;
    EXPECT_GT(darkPixels, 4 * lightPixels) << "a dark page";
    EXPECT_GT(lightPixels, 0) << "with text on it";
}

// --- speech ----------------------------------------------------------------

// In map order: el, perro, come, ...
const char* kSpanish = "El perro come la carne y el gato duerme. La casa del perro es grande y la del gato es "
                       "pequena. Un perro no es un gato, pero el gato come como el perro.";

class SpeechTest : public HelpTest {
protected:
    void SetUp() override
    {
        HelpTest::SetUp();
        m_speech.m_voices = {QLocale::Spanish, QLocale::English};
        Paste(QString::fromLatin1(kSpanish));
        ASSERT_GT(View().Grid()->GetRowCount(), 10);
        ChooseFrom("es");
    }
    void ChooseFrom(const char* code)
    {
        View().findChild<CLanguageCombo*>("fromList")->SelectLanguage(m_app->m_languages.IndexOf(code));
        QCoreApplication::processEvents();
    }
    void GoToWord(const std::string& word)
    {
        CWordGridCtrl& grid = *View().Grid();
        const int row = grid.Rows().FindWord(word);
        ASSERT_GT(row, 0) << word;
        grid.setFocus(Qt::TabFocusReason);
        grid.GoToRow(row);
    }
    QAction* FrameAction(const char* name) { return Frame().findChild<QAction*>(name); }
    // The Edit menu as the mouse opens it, from the menu bar.
    QMenu* OpenEditMenu()
    {
        QMenuBar* bar = Frame().menuBar();
        for (QAction* action : bar->actions()) {
            if (action->text() == "&Edit") {
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(action).center());
                QTest::qWait(20);
                return action->menu();
            }
        }
        ADD_FAILURE() << "no Edit menu";
        return nullptr;
    }
    void CloseMenu(QMenu* menu)
    {
        QTest::keyClick(menu, Qt::Key_Escape);
        QTest::keyClick(Frame().menuBar(), Qt::Key_Escape);
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    }
};

TEST_F(SpeechTest, F9SpeaksTheHighlightedWordAndShiftF9ItsFirstSentenceInTheDocumentsLanguage)
{
    GoToWord("gato");
    QTest::keyClick(View().Grid(), Qt::Key_F9);
    ASSERT_EQ(m_speech.m_said.size(), 1u);
    EXPECT_EQ(m_speech.m_said[0].text, "gato");
    EXPECT_EQ(m_speech.m_said[0].language, QLocale::Spanish);
    QTest::keyClick(View().Grid(), Qt::Key_F9, Qt::ShiftModifier);
    ASSERT_EQ(m_speech.m_said.size(), 2u);
    EXPECT_EQ(m_speech.m_said[1].text, "El perro come la carne y el gato duerme.");

    // Another From language, another voice.
    ChooseFrom("en");
    GoToWord("casa");
    QTest::keyClick(View().Grid(), Qt::Key_F9, Qt::ShiftModifier);
    ASSERT_EQ(m_speech.m_said.size(), 3u);
    EXPECT_EQ(m_speech.m_said[2].text, "La casa del perro es grande y la del gato es pequena.");
    EXPECT_EQ(m_speech.m_said[2].language, QLocale::English);

    // The menu shows the entries with their keys.
    QMenu* edit = OpenEditMenu();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->actions().contains(FrameAction("actionSpeakWord")));
    EXPECT_EQ(FrameAction("actionSpeakWord")->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_EQ(FrameAction("actionSpeakSentence")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F9));
    EXPECT_TRUE(FrameAction("actionSpeakWord")->isEnabled());
    EXPECT_EQ(FrameAction("actionSpeakWord")->text(), "Speak &Word");
    CloseMenu(edit);
}

TEST_F(SpeechTest, WithoutAVoiceForTheLanguageTheEntriesSaySoAndAreDisabled)
{
    ChooseFrom("it");
    GoToWord("perro");
    QMenu* edit = OpenEditMenu();
    ASSERT_NE(edit, nullptr);
    QAction* word = FrameAction("actionSpeakWord");
    QAction* sentence = FrameAction("actionSpeakSentence");
    EXPECT_FALSE(word->isEnabled());
    EXPECT_FALSE(sentence->isEnabled());
    EXPECT_EQ(word->text(), "Speak &Word (no voice for Italian)");
    EXPECT_EQ(sentence->text(), "Speak &Sentence (no voice for Italian)");
    EXPECT_TRUE(word->toolTip().contains("espeak-ng"));
    CloseMenu(edit);
    GoToWord("perro");
    QTest::keyClick(View().Grid(), Qt::Key_F9);
    EXPECT_TRUE(m_speech.m_said.empty());

    // A language with a voice brings them back at once, keys included.
    ChooseFrom("es");
    EXPECT_TRUE(word->isEnabled());
    EXPECT_EQ(word->text(), "Speak &Word");
    GoToWord("perro");
    QTest::keyClick(View().Grid(), Qt::Key_F9);
    ASSERT_EQ(m_speech.m_said.size(), 1u);

    // No engine at all says that instead.
    m_speech.m_engine = false;
    edit = OpenEditMenu();
    EXPECT_EQ(word->text(), "Speak &Word (no speech engine)");
    EXPECT_FALSE(word->isEnabled());
    CloseMenu(edit);
}

TEST_F(SpeechTest, AKeyThatReachesAnEntryBeforeItKnowsSaysWhyOnTheStatusBar)
{
    // The entries have not been looked at yet, so they stand ready.
    ChooseFrom("it");
    GoToWord("perro");
    QTest::keyClick(View().Grid(), Qt::Key_F9);
    EXPECT_TRUE(m_speech.m_said.empty());
    EXPECT_EQ(Frame().statusBar()->currentMessage(), "No speech voice for Italian is installed (Debian package "
                                                     "espeak-ng).");
    EXPECT_FALSE(FrameAction("actionSpeakWord")->isEnabled());
}

TEST_F(SpeechTest, TheDetailsDialogAndTheContextPageSpeakTheirWord)
{
    struct Place {
        const char* name;
        std::function<void()> open;
    };
    const Place places[] = {
        {"details", [this] { View().Words().EditSelectedWordDetails(); }},
        {"context", [this] { View().Words().ShowWordContext(); }},
    };
    m_app->m_settings.SetTipEnabled(AppSettings::kTipInternetLinks, false);
    for (const Place& place : places) {
        m_speech.m_said.clear();
        GoToWord("carne");
        QString wordText;
        bool enabled = false;
        m_prompts.QueueDialog([&](QDialog& dialog) {
            dialog.show();
            dialog.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            auto* button = dialog.findChild<QToolButton*>("speakWordButton");
            EXPECT_NE(button, nullptr);
            if (button) {
                wordText = button->text();
                enabled = button->isEnabled();
                QTest::mouseClick(button, Qt::LeftButton);
            }
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, Qt::Key_F9,
                            Qt::ShiftModifier);
            return int(QDialog::Rejected);
        });
        place.open();
        EXPECT_EQ(wordText, "Speak Word") << place.name;
        EXPECT_TRUE(enabled) << place.name;
        ASSERT_EQ(m_speech.m_said.size(), 2u) << place.name;
        EXPECT_EQ(m_speech.m_said[0].text, "carne") << place.name;
        EXPECT_EQ(m_speech.m_said[0].language, QLocale::Spanish);
        EXPECT_EQ(m_speech.m_said[1].text, "El perro come la carne y el gato duerme.") << place.name;
    }

    // Without a voice the dialog's entries are disabled and say why.
    ChooseFrom("it");
    m_speech.m_said.clear();
    GoToWord("carne");
    QString wordText;
    bool enabled = true;
    m_prompts.QueueDialog([&](QDialog& dialog) {
        auto* button = dialog.findChild<QToolButton*>("speakWordButton");
        wordText = button->text();
        enabled = button->isEnabled();
        return int(QDialog::Rejected);
    });
    View().Words().EditSelectedWordDetails();
    EXPECT_EQ(wordText, "Speak Word (no voice for Italian)");
    EXPECT_FALSE(enabled);
}

} // namespace
