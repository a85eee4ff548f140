// The Dictionary pane and Suggest Translations in the whole program, driven
// by real keys and clicks, over a dictionary this test writes (the machine's
// own stay out), with the vocabulary read afterwards by the real command line.
#include "AppFixture.h"
#include "core/GridColumn.h"
#include "core/WordDataList.h"
#include "settings/AppSettings.h"
#include "settings/ProductIdentity.h"
#include "tests/dictionary/DictdBytes.h"
#include "ui/CAnkiExportDlg.h"
#include "ui/CExportOptionsDlg.h"
#include "ui/CWordContextDlg.h"
#include "ui/CWordDetailsDlg.h"
#include "ui/CWordGridCtrl.h"
#include "ui/DictionaryLookup.h"
#include "ui/DictionaryPane.h"
#include "ui/WordGridModel.h"
#include "vocab/VocabularyStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace {

const char* kText = "The fox saw the dog. The cat and the bird sat by the river. A fox is quick, a dog is not. "
                    "The bird sang to the cat, and the river ran on.";

// English to Italian, the program's first-run pair.
const std::vector<std::pair<std::string, std::string>> kEntries = {
    {"00databaseshort", "00-database-short\n     English-Italian test dictionary\n"},
    {"fox", "fox /fɒks/ <n>\n1. volpe\n2. furbo <adj>\n"},
    {"dog", "dog <n>\ncagnolino\n"},
    {"cat", "cat <n>\ngatto\n"},
    {"bird", "bird <n>\nuccello\n"},
    {"river", "river <n>\nfiume\n"},
};

class DictionaryPaneTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        WriteDictionary("dictionaries", kEntries);
        qputenv("LEXIVORE_DICTIONARIES", Path("dictionaries").toUtf8());

        // "dog" was translated in another document.
        m_storePath = Path("vocabulary.sqlite");
        VocabularyStore store;
        ASSERT_TRUE(store.Open(m_storePath.toStdString()).ok());
        ASSERT_TRUE(store.SetTranslation("en", "dog", "cane").ok());
        store.Close();
        m_store->WriteString(kVersionString, "vocabulary store", m_storePath.toStdString());
        ASSERT_TRUE(Start());
        Frame().resize(1200, 800);
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        Paste(QString::fromLatin1(kText));
        ASSERT_EQ(TranslationOf("dog"), "cane");
    }
    void TearDown() override
    {
        qunsetenv("LEXIVORE_DICTIONARIES");
        AppFixture::TearDown();
    }

    // An English-Italian dictionary in the folder, as dictfmt writes one.
    void WriteDictionary(const QString& folder, const std::vector<std::pair<std::string, std::string>>& entries)
    {
        ASSERT_TRUE(QDir().mkpath(Path(folder)));
        const auto [index, text] = DictdBytes::IndexAndText(entries);
        std::ofstream((Path(folder) + "/freedict-eng-ita.index").toStdString(), std::ios::binary) << index;
        std::ofstream((Path(folder) + "/freedict-eng-ita.dict").toStdString(), std::ios::binary) << text;
    }
    CWordGridCtrl& Grid() { return *View().Grid(); }
    DictionaryPane& Pane() { return *Frame().findChild<DictionaryPane*>(); }
    QWidget* Focus() { return QApplication::focusWidget() ? QApplication::focusWidget() : &Frame(); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Focus(), key, modifiers);
    }
    void Type(const QString& text) { QTest::keyClicks(Focus(), text); }
    void GoToWord(const QString& word)
    {
        Press(Qt::Key_F, Qt::ControlModifier);
        Type(word);
        Press(Qt::Key_Down);
        ASSERT_EQ(Focus(), &Grid());
        ASSERT_EQ(Grid().Rows().GetWord(Grid().CurrentRow()), word.toStdString());
    }
    std::string TranslationOf(const std::string& word)
    {
        const std::optional<WordEntry> entry = Doc().List().Words().Get(word);
        return entry ? std::string(entry->translation) : "<gone>";
    }
    // What the grid's translation cell of the word shows, and how.
    QVariant Cell(const std::string& word, int role)
    {
        const int row = Grid().Rows().FindWord(word);
        return Grid().Model()->index(row - 1, COL_TRANSLATION).data(role);
    }
    static bool WaitFor(const std::function<bool()>& done)
    {
        for (int waited = 0; !done() && waited < 5000; waited += 20)
            QTest::qWait(20);
        return done();
    }
    bool PaneShows(const std::string& word)
    {
        return WaitFor([&] { return Pane().Word() == word; });
    }
    // A click on the text in a browser, a few letters into it.
    static void ClickText(QTextBrowser& browser, const QString& text)
    {
        const QTextCursor found = browser.document()->find(text);
        ASSERT_FALSE(found.isNull()) << text.toStdString();
        QTextCursor inside(browser.document());
        inside.setPosition(found.selectionStart() + 2);
        QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, browser.cursorRect(inside).center());
    }
    // An entry of the Vocabulary menu, by its keys.
    void VocabularyMenu(Qt::Key entry)
    {
        QTest::keyClick(Focus(), Qt::Key_O, Qt::AltModifier);
        ASSERT_TRUE(WaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
        QTest::keyClick(QApplication::activePopupWidget(), entry);
        // The offscreen platform leaves the closed menu the active window.
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    }
    // The first lookup of the pair opens its dictionaries in the
    // background.
    bool DictionariesReady()
    {
        return WaitFor([this] { return View().Dictionaries().IsReady(); });
    }
    void SuggestByMenu()
    {
        ASSERT_TRUE(DictionariesReady());
        VocabularyMenu(Qt::Key_T);
    }
    // The translation the vocabulary holds, as `lexivore-cli known list`
    // prints it; "<none>" for a word it does not have.
    std::string Stored(const std::string& word) const
    {
        QProcess cli;
        cli.start(QStringLiteral(LEXIVORE_CLI_PATH),
                  {QStringLiteral("known"), QStringLiteral("list"), QStringLiteral("--lang"), QStringLiteral("en"),
                   QStringLiteral("--store"), m_storePath});
        EXPECT_TRUE(cli.waitForFinished(30000));
        std::istringstream lines(cli.readAllStandardOutput().toStdString());
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with(word + "\t"))
                return line.substr(line.rfind('\t') + 1);
        return "<none>";
    }
    // Exports the words to Anki's text form, the options first set with
    // their dialog's keys; returns word -> translation.
    std::map<std::string, std::string> ExportToAnki(bool withSuggestions, const QString& name)
    {
        m_prompts.QueueDialog([withSuggestions](QDialog& d) {
            auto& dialog = static_cast<CExportOptionsDlg&>(d);
            auto* check = dialog.findChild<QCheckBox*>(QStringLiteral("includeSuggestionsCheck"));
            EXPECT_NE(check, nullptr);
            if (check && check->isChecked() != withSuggestions)
                QTest::keyClick(check, Qt::Key_Space);
            QTest::mouseClick(dialog.m_okButton, Qt::LeftButton);
            return dialog.result();
        });
        QTest::mouseClick(View().findChild<QPushButton*>(QStringLiteral("optionsButton")), Qt::LeftButton);
        m_prompts.QueueDialog([](QDialog& d) {
            QTest::mouseClick(static_cast<CAnkiExportDlg&>(d).m_okButton, Qt::LeftButton);
            return d.result();
        });
        m_prompts.QueueFileName(Path(name));
        QTest::mouseClick(View().findChild<QPushButton*>(QStringLiteral("ankiButton")), Qt::LeftButton);
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        std::map<std::string, std::string> notes;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (!line.startsWith(QLatin1Char('#')))
                notes[line.section(QLatin1Char('\t'), 0, 0).toStdString()] =
                    line.section(QLatin1Char('\t'), 1, 1).toStdString();
        return notes;
    }

    QString m_storePath;
};

TEST_F(DictionaryPaneTest, ThePaneFollowsTheArrowKeysAndAClickOnASenseIsAnEditCtrlZTakesBack)
{
    QDockWidget* dock = Frame().findChild<QDockWidget*>(QStringLiteral("dictionaryDock"));
    ASSERT_NE(dock, nullptr);
    EXPECT_FALSE(dock->isVisible()) << "off until asked for";
    GoToWord("fox");
    Press(Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(dock->isVisible());
    ASSERT_TRUE(PaneShows("fox"));
    EXPECT_EQ(Pane().Senses(), (std::vector<std::string>{"volpe", "furbo <adj>"}));
    const QString shown = Pane().Browser()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("1. volpe")) && shown.contains(QStringLiteral("2. furbo <adj>")))
        << shown.toStdString();
    EXPECT_TRUE(Pane().Browser()->toHtml().contains(QStringLiteral("font-weight"))) << "the headword stands out";

    // The arrow keys move the highlight; the pane follows once it rests.
    Press(Qt::Key_Down);
    const std::string below = Grid().Rows().GetWord(Grid().CurrentRow());
    ASSERT_NE(below, "fox");
    EXPECT_TRUE(PaneShows(below));
    Press(Qt::Key_Up);
    ASSERT_TRUE(PaneShows("fox"));

    ASSERT_TRUE(SaveAs(Path("fox.cool")));
    // A click on the second sense: its text without the grammar.
    ClickText(*Pane().Browser(), QStringLiteral("furbo"));
    EXPECT_EQ(TranslationOf("fox"), "furbo");
    EXPECT_TRUE(Doc().IsModified());

    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(TranslationOf("fox"), "");
    EXPECT_FALSE(Doc().IsModified());

    // Tab walks the senses of the focused pane; Enter takes the one it is on.
    QTest::mouseClick(Pane().Browser()->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_EQ(Focus(), Pane().Browser()) << "a click outside the senses only focuses the pane";
    EXPECT_EQ(TranslationOf("fox"), "");
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Return);
    EXPECT_EQ(TranslationOf("fox"), "furbo");
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(TranslationOf("fox"), "");

    // Alt and a number: the sense of that number; past the last, nothing.
    Press(Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(TranslationOf("fox"), "volpe");
    Press(Qt::Key_3, Qt::AltModifier);
    EXPECT_EQ(TranslationOf("fox"), "volpe");
    EXPECT_EQ(Stored("fox"), "volpe") << "a sense taken is the learner's translation";
}

TEST_F(DictionaryPaneTest, TheWordDetailsShowTheSameEntriesAndASenseClickedFillsTheirField)
{
    GoToWord("fox");
    ASSERT_TRUE(DictionariesReady()) << "opened when the highlight moved, though the pane is hidden";
    QString shown;
    m_prompts.QueueDialog([&shown](QDialog& d) {
        auto& dialog = static_cast<CWordDetailsDlg&>(d);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        shown = dialog.m_entriesBrowser->toPlainText();
        ClickText(*dialog.m_entriesBrowser, QStringLiteral("volpe"));
        EXPECT_EQ(dialog.m_translationEdit->text(), "volpe");
        QTest::mouseClick(dialog.m_okButton, Qt::LeftButton);
        return dialog.result();
    });
    const QRect cell = Grid().visualRect(Grid().Model()->index(Grid().CurrentRow() - 1, COL_WORD));
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(m_prompts.m_modalDialogs.last(), "Word Details");
    EXPECT_TRUE(shown.contains(QStringLiteral("1. volpe")) && shown.contains(QStringLiteral("freedict-eng-ita")))
        << shown.toStdString();
    EXPECT_EQ(TranslationOf("fox"), "volpe");
}

// The context page, opened from the grid's menu, shows the entries above
// the sentences; a sense clicked there is one edit, which Ctrl+Z takes back.
// Without a dictionary of the pair it names the Debian package.
TEST_F(DictionaryPaneTest, TheContextPageShowsTheEntriesAndASenseClickedIsOneEdit)
{
    m_app->m_settings.SetTipEnabled(AppSettings::kTipInternetLinks, false);
    const auto openContext = [this](const std::function<void(CWordContextDlg&)>& act) {
        m_prompts.QueueDialog([&act](QDialog& d) {
            auto& dialog = static_cast<CWordContextDlg&>(d);
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            act(dialog);
            QTest::mouseClick(dialog.m_okButton, Qt::LeftButton);
            return dialog.result();
        });
        // The grid's menu, by the Menu key; its first entry.
        std::function<void()> choose = [&choose] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                QTimer::singleShot(10, choose);
                return;
            }
            QTest::keyClick(menu, Qt::Key_Down);
            ASSERT_TRUE(menu->activeAction());
            EXPECT_EQ(menu->activeAction()->text(), "Show word context");
            QTest::keyClick(menu, Qt::Key_Return);
        };
        QTimer::singleShot(0, choose);
        Press(Qt::Key_Menu);
        ASSERT_EQ(m_prompts.m_modalDialogs.last(), "Word Context \u2014 fox");
    };

    GoToWord("fox");
    ASSERT_TRUE(DictionariesReady());
    ASSERT_TRUE(SaveAs(Path("fox.cool")));
    QString entries;
    QString sentences;
    openContext([&](CWordContextDlg& dialog) {
        ASSERT_TRUE(dialog.m_entriesBrowser->isVisible());
        entries = dialog.m_entriesBrowser->toPlainText();
        sentences = dialog.m_browser->toPlainText();
        EXPECT_EQ(dialog.m_entriesBrowser->palette().color(QPalette::Base), dialog.palette().color(QPalette::Base))
            << "the entries take the window's colours, not the page's";
        ClickText(*dialog.m_entriesBrowser, QStringLiteral("furbo"));
        EXPECT_EQ(TranslationOf("fox"), "furbo") << "filled at once, while the page stays open";
    });
    EXPECT_TRUE(entries.contains(QStringLiteral("2. furbo <adj>")) &&
                entries.contains(QStringLiteral("freedict-eng-ita")))
        << entries.toStdString();
    EXPECT_TRUE(sentences.contains(QStringLiteral("A fox is quick"))) << sentences.toStdString();
    EXPECT_EQ(TranslationOf("fox"), "furbo");
    EXPECT_TRUE(Doc().IsModified());
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(TranslationOf("fox"), "");
    EXPECT_FALSE(Doc().IsModified()) << "the sense was one step of the history";

    // From English to Spanish: no dictionary, the pane's hint.
    m_app->m_settings.m_langTo = 2;
    View().Dictionaries().Prepare({});
    ASSERT_TRUE(DictionariesReady());
    openContext([&](CWordContextDlg& dialog) { entries = dialog.m_entriesBrowser->toPlainText(); });
    EXPECT_TRUE(entries.contains(QStringLiteral("sudo apt install dict-freedict-eng-spa"))) << entries.toStdString();
}

TEST_F(DictionaryPaneTest, AFolderOfTheUsersOwnComesBeforeTheOthersAndIsKept)
{
    WriteDictionary("mine", {{"fox", "fox <n>\nvolpone\n"}});
    GoToWord("fox");
    Press(Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(PaneShows("fox"));
    ASSERT_EQ(Pane().Senses().front(), "volpe");

    m_prompts.QueueFileName(Path("mine/freedict-eng-ita.index"));
    VocabularyMenu(Qt::Key_O);
    EXPECT_EQ(m_app->m_settings.m_dictionaryFolder, Path("mine").toStdString());
    // Its dictionary hides the one of the same name, once the new shelf is
    // open.
    EXPECT_TRUE(WaitFor([this] { return Pane().Senses() == std::vector<std::string>{"volpone"}; }))
        << Pane().Browser()->toPlainText().toStdString();
    // Cancelled: the folder stays.
    VocabularyMenu(Qt::Key_O);
    EXPECT_EQ(m_app->m_settings.m_dictionaryFolder, Path("mine").toStdString());
}

TEST_F(DictionaryPaneTest, WithoutADictionaryOfThePairThePaneNamesTheDebianPackage)
{
    // From English to Spanish: To is the band's second list.
    m_app->m_settings.m_langTo = 2;
    ASSERT_EQ(m_app->m_settings.m_langTo, 2);
    GoToWord("fox");
    Press(Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(PaneShows("fox"));
    const QString shown = Pane().Browser()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("No dictionary from en to es is installed."))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("sudo apt install dict-freedict-eng-spa"))) << shown.toStdString();
}

TEST_F(DictionaryPaneTest, SuggestFillsOnlyEmptyCellsSkipsTheVocabularysWordsAndUndoesWhole)
{
    // The learner's own "cat", and "dog" cleared here though the
    // vocabulary still has "cane" for it.
    GoToWord("cat");
    Press(Qt::Key_F2);
    Type(QStringLiteral("micio"));
    Press(Qt::Key_Return);
    GoToWord("dog");
    Press(Qt::Key_F2);
    Press(Qt::Key_Delete);
    Press(Qt::Key_Return);
    ASSERT_EQ(TranslationOf("cat"), "micio");
    ASSERT_EQ(TranslationOf("dog"), "");
    ASSERT_TRUE(Doc().Suggestions().IsEmpty());
    const bool modified = Doc().IsModified();

    SuggestByMenu();
    EXPECT_EQ(Doc().Suggestions().Find("fox")->text, "volpe");
    EXPECT_EQ(Doc().Suggestions().Find("river")->text, "fiume");
    EXPECT_EQ(Doc().Suggestions().Find("cat"), nullptr) << "never over the learner's translation";
    EXPECT_EQ(Doc().Suggestions().Find("dog"), nullptr) << "never over the vocabulary's";
    EXPECT_EQ(TranslationOf("fox"), "") << "a suggestion is no translation";
    EXPECT_EQ(Doc().IsModified(), modified);

    // Marked in the grid: italic, muted, the dictionary named.
    EXPECT_EQ(Cell("fox", Qt::DisplayRole).toString(), "volpe");
    EXPECT_TRUE(Cell("fox", Qt::FontRole).value<QFont>().italic());
    EXPECT_EQ(Cell("fox", Qt::ForegroundRole).value<QBrush>().color(),
              QGuiApplication::palette().color(QPalette::PlaceholderText));
    EXPECT_TRUE(Cell("fox", Qt::ToolTipRole).toString().contains(QStringLiteral("freedict-eng-ita")));
    EXPECT_EQ(Cell("cat", Qt::DisplayRole).toString(), "micio");
    EXPECT_FALSE(Cell("cat", Qt::FontRole).isValid());

    // One step takes them all back; the next one is the cleared "dog".
    GoToWord("fox");
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Doc().Suggestions().IsEmpty());
    EXPECT_EQ(Cell("fox", Qt::DisplayRole).toString(), "");
    EXPECT_EQ(TranslationOf("dog"), "");
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(TranslationOf("dog"), "cane");
}

TEST_F(DictionaryPaneTest, ATakenSuggestionIsTheLearnersOwnAndOnlyThenReachesTheVocabularyAndTheFile)
{
    ASSERT_TRUE(SaveAs(Path("before.cool")));
    SuggestByMenu();
    ASSERT_NE(Doc().Suggestions().Find("bird"), nullptr);

    // Saved with suggestions: the same bytes as without, and the status bar
    // says what stayed out.
    ASSERT_TRUE(SaveAs(Path("after.cool")));
    EXPECT_EQ(ReadBytes(Path("after.cool")), ReadBytes(Path("before.cool")));
    EXPECT_TRUE(
        Frame().statusBar()->currentMessage().contains(QStringLiteral("4 suggested translations were not saved")))
        << Frame().statusBar()->currentMessage().toStdString();
    // The save recorded the words in the vocabulary, without translations.
    EXPECT_EQ(Stored("fox"), "");
    EXPECT_EQ(Stored("bird"), "");

    // Ctrl+Return takes the highlighted one as it is.
    GoToWord("fox");
    Press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(TranslationOf("fox"), "volpe");
    EXPECT_FALSE(Cell("fox", Qt::FontRole).isValid()) << "no longer marked";
    // Typing over one makes what was typed the translation.
    GoToWord("bird");
    Press(Qt::Key_F2);
    Type(QStringLiteral("passero"));
    Press(Qt::Key_Return);
    EXPECT_EQ(TranslationOf("bird"), "passero");
    EXPECT_EQ(Stored("fox"), "volpe");
    EXPECT_EQ(Stored("bird"), "passero");
    EXPECT_EQ(Stored("river"), "") << "the suggestions left stay out of the vocabulary";

    // An undo of the taking brings the suggestion back, and the vocabulary
    // forgets the translation.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(TranslationOf("bird"), "");
    EXPECT_EQ(Cell("bird", Qt::DisplayRole).toString(), "uccello");
    EXPECT_EQ(Stored("bird"), "");
}

TEST_F(DictionaryPaneTest, ExportsWriteSuggestionsOnlyWhenTheOptionsAskForThem)
{
    SuggestByMenu();
    ASSERT_NE(Doc().Suggestions().Find("river"), nullptr);
    EXPECT_FALSE(m_app->m_settings.IsFlagSet(AppSettings::kFlagIncludeSuggestions)) << "off by default";

    std::map<std::string, std::string> notes = ExportToAnki(false, QStringLiteral("without.txt"));
    ASSERT_TRUE(notes.contains("river"));
    EXPECT_EQ(notes["river"], "");
    EXPECT_EQ(notes["dog"], "cane");

    notes = ExportToAnki(true, QStringLiteral("with.txt"));
    EXPECT_TRUE(m_app->m_settings.IsFlagSet(AppSettings::kFlagIncludeSuggestions));
    EXPECT_EQ(notes["river"], "fiume");
    EXPECT_EQ(notes["dog"], "cane") << "the learner's translations stay as they are";
    EXPECT_EQ(TranslationOf("river"), "") << "an export changes no word";
}

} // namespace
