// The word commands of the analysis view (selection buttons, deletions, the
// details dialog, the context menu) and its export buttons, driven as the user
// would, with every dialog answered through the scripted prompt service.
#include "MemoryProfileStore.h"
#include "ScriptedPromptService.h"
#include "core/GridColumn.h"
#include "core/ProgressSink.h"
#include "core/WordData.h"
#include "core/WordRows.h"
#include "platform/AppPaths.h"
#include "platform/DesktopShell.h"
#include "platform/PromptService.h"
#include "settings/AppSettings.h"
#include "settings/LanguageList.h"
#include "tests/ui/WordDetailsAnswer.h"
#include "ui/CExportOptionsDlg.h"
#include "ui/CLexivoreDoc.h"
#include "ui/CLexivoreView.h"
#include "ui/CWordDetailsDlg.h"
#include "ui/CWordGridCtrl.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Records what the save dialog was asked to do besides the scripted answers.
class RecordingPrompts : public ScriptedPromptService {
public:
    // Notes two of the arguments and then defers to the base class, so the queued file names and
    // the base's own record of the dialog keep working as in the other tests.
    QString SaveFileName(QWidget* parent, const QString& caption, const QString& startPath, const QString& filter,
                         const QString& defaultSuffix, bool confirmOverwrite) override
    {
        m_confirmOverwrite.push_back(confirmOverwrite);
        m_suffixes.append(defaultSuffix);
        return ScriptedPromptService::SaveFileName(parent, caption, startPath, filter, defaultSuffix, confirmOverwrite);
    }
    std::vector<bool> m_confirmOverwrite;
    QStringList m_suffixes;
};

// Makes w1000, w1001, w1002 and so on. The numbers start at 1000 so that they all have four
// digits, which keeps alphabetical order the same as creation order for up to 9000 words.
std::vector<std::string> NumberedWords(int n)
{
    std::vector<std::string> words;
    for (int i = 0; i < n; ++i)
        words.push_back(std::to_string(1000 + i).insert(0, 1, 'w'));
    return words;
}

// Holds a real view on a real document, with the outside world replaced: the scripted service
// answers dialogs, the store is in memory, progress goes to a null sink, and addresses meant for
// the desktop land in m_opened. A test usually calls Fill(), queues its answers, clicks, and then
// compares the document, the grid and the recorded prompts.
class ViewCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_view = std::make_unique<CLexivoreView>(m_document, m_settings, m_languages, &m_store);
        m_view->m_progressFactory = [] { return std::make_unique<NullProgress>(); };
        // The view gets a fixed size and is really shown, because the menu tests turn row and
        // header positions into screen points.
        m_view->resize(1010, 600);
        m_document.OnNewDocument();
        m_view->OnInitialUpdate();
        m_view->show();
        // The handler reads m_openSucceeds at the time of each call, so a test can switch it
        // halfway. The address is recorded before the answer is given, so a failed attempt is
        // counted too.
        SetOpenInDesktopHandler([this](const QUrl& url) {
            m_opened.append(url);
            return m_openSucceeds;
        });
    }
    // The handler captures this fixture and is installed outside it, so it has to be removed
    // before the fixture goes away.
    void TearDown() override { SetOpenInDesktopHandler({}); }

    // Puts the words into the document as an analysis would (count i + 1 for
    // the i-th word) and shows them.
    void Fill(const std::vector<std::string>& words)
    {
        // The counts run 1, 2, 3 and so on, so {"cat", "house", "tree"} gives house the count 2
        // and the text a total of 1 + 2 + 3 = 6 running words.
        int count = 0;
        for (const std::string& word : words) {
            m_document.List().InsertEntry(WordData(word, ++count));
            m_document.List().SetTotal(m_document.List().GetTotal() + count);
        }
        m_document.List().Sample().m_split = true;
        // Clears the flag after the words are in, so that IsModified() later tells only of what
        // the tested command did.
        m_document.SetModifiedFlag(false);
        m_view->RefreshGrid();
        // The buttons have to be enabled for Click() to work: click() does nothing on a disabled
        // button.
        m_view->EnableAnalysisControls(true);
    }

    CWordGridCtrl& Grid() const { return *m_view->Grid(); }
    // Finds the button by its object name. The ASSERT leaves this helper only: a wrong name fails
    // the test, but the caller goes on with its next line.
    void Click(const char* button) const
    {
        QPushButton* b = m_view->findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr) << button;
        b->click();
    }
    // Row 0 is the header, so the reading starts at row 1 and entry 0 of the result belongs to the
    // first word row. SetMarks() uses the same shift, so the vectors of the two can be compared
    // directly.
    std::vector<bool> Marks() const
    {
        std::vector<bool> marks;
        for (int row = 1; row < Grid().GetRowCount(); ++row)
            marks.push_back(Grid().GetCheck(row));
        return marks;
    }
    void SetMarks(const std::vector<bool>& marks)
    {
        for (std::size_t i = 0; i < marks.size(); ++i)
            Grid().SetCheck(static_cast<int>(i) + 1, marks[i]);
    }
    bool HasWord(const std::string& word) const { return m_document.List().Words().Get(word) != std::nullopt; }
    QString Field(const char* name) const { return m_view->findChild<QLineEdit*>(name)->text(); }

    // Answers the export options dialog with OK or Cancel, unchanged.
    void QueueOptions(bool ok)
    {
        // ok is captured by value because the function runs later, when the dialog opens, and
        // QueueOptions() has returned by then.
        m_prompts.QueueDialog([ok](QDialog& d) {
            auto& dlg = static_cast<CExportOptionsDlg&>(d);
            (ok ? dlg.m_okButton : dlg.m_cancelButton)->click();
            return dlg.result();
        });
    }

    // The centre of a word row's "word" cell, in screen coordinates.
    QPoint RowPoint(int row) const
    {
        // The grid's row numbers count the header as row 0, the model's do not: word row 3 is
        // model index 2.
        const QRect cell = Grid().visualRect(Grid().model()->index(row - 1, COL_WORD));
        return Grid().viewport()->mapToGlobal(cell.center());
    }
    // Compares the full text, so the & of a shortcut letter belongs in the argument. Returns null
    // if there is no such entry.
    QAction* MenuAction(QMenu& menu, const QString& text) const
    {
        for (QAction* action : menu.actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }

    // Declared first and so destroyed last: the scripted service is still installed while the view
    // and the document are taken down.
    RecordingPrompts m_prompts;
    CLexivoreDoc m_document;
    AppSettings m_settings;
    LanguageList m_languages;
    MemoryProfileStore m_store;
    // Declared after the document, the settings, the language list and the store, which it is
    // built on, so it is destroyed before them.
    std::unique_ptr<CLexivoreView> m_view;
    QList<QUrl> m_opened;
    bool m_openSucceeds = true;
};

// --- the selection buttons ---------------------------------------------------

struct SelectionCase {
    const char* name;
    const char* button;
    // Two clicks let a case check that inverting twice gives back the first state.
    int clicks;
    int selectedRow; // 0: no row selected
    // Marks from the first word row down, written as 1 and 0 for ticked and not ticked.
    std::vector<bool> before;
    std::vector<bool> after;
};

// The parameter comes in through WithParamInterface because the fixture already derives from
// ::testing::Test; TestWithParam would bring that base in a second time.
class SelectionButtonTest : public ViewCommandsTest, public ::testing::WithParamInterface<SelectionCase> {};

// Marks belong to the grid and not to the document, so besides the new marks this checks that the
// document stays unmodified, keeps its six words, and that no question was asked.
TEST_P(SelectionButtonTest, ChangesOnlyTheCheckMarks)
{
    const SelectionCase& c = GetParam();
    Fill(NumberedWords(6));
    SetMarks(c.before);
    if (c.selectedRow > 0)
        Grid().SelectRow(c.selectedRow);
    else
        Grid().SelectRow(-1);

    for (int i = 0; i < c.clicks; ++i)
        Click(c.button);

    EXPECT_EQ(Marks(), c.after);
    EXPECT_FALSE(m_document.IsModified());
    EXPECT_EQ(m_document.List().GetCount(), 6);
    EXPECT_TRUE(m_prompts.m_messages.isEmpty());
}

// Select below includes the selected row: with row 4 selected, rows 4 to 6 are ticked and the
// earlier tick in row 2 stays. On the last row it ticks that row alone, and with no row selected
// it changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Buttons, SelectionButtonTest,
    ::testing::Values(
        SelectionCase{"SelectAll", "selectAllButton", 1, 0, {1, 0, 1, 0, 0, 0}, {1, 1, 1, 1, 1, 1}},
        SelectionCase{"DeselectAll", "deselectAllButton", 1, 0, {1, 0, 1, 0, 0, 1}, {0, 0, 0, 0, 0, 0}},
        SelectionCase{"Invert", "invertSelectionButton", 1, 0, {1, 0, 1, 0, 0, 1}, {0, 1, 0, 1, 1, 0}},
        SelectionCase{"InvertTwice", "invertSelectionButton", 2, 0, {1, 0, 1, 0, 0, 1}, {1, 0, 1, 0, 0, 1}},
        SelectionCase{"SelectBelowRow4", "selectBelowButton", 1, 4, {0, 1, 0, 0, 0, 0}, {0, 1, 0, 1, 1, 1}},
        SelectionCase{"SelectBelowLastRow", "selectBelowButton", 1, 6, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1}},
        SelectionCase{"SelectBelowNothingSelected", "selectBelowButton", 1, 0, {0, 1, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

// The selection has to follow the word and not the row number. w1001 is selected in row 2; sorting
// by count puts the highest first and moves it to row 4, so rows 4 and 5 are ticked. Had the
// selection stayed at row 2, four rows would be.
TEST_F(ViewCommandsTest, SelectBelowStartsAtTheSelectedWordWhereverASortPutIt)
{
    Fill(NumberedWords(5));        // counts 1..5
    Grid().GoToRow(2);             // w1001
    Grid().HeaderClick(COL_COUNT); // w1004 w1003 w1002 w1001 w1000
    ASSERT_EQ(Grid().Rows().GetWord(Grid().GetSelectedRow()), "w1001");
    Click("selectBelowButton");
    EXPECT_EQ(Marks(), (std::vector<bool>{0, 0, 0, 1, 1}));
}

// --- Delete selected ---------------------------------------------------------

TEST_F(ViewCommandsTest, DeleteSelectedWithoutMarksAsksNothing)
{
    Fill(NumberedWords(3));
    Grid().SelectRow(2); // the row selection plays no part here
    Click("deleteSelectedButton");
    EXPECT_TRUE(m_prompts.m_messages.isEmpty());
    EXPECT_EQ(m_document.List().GetCount(), 3);
    EXPECT_FALSE(m_document.IsModified());
}

TEST_F(ViewCommandsTest, DeleteSelectedNamesASingleWordAndYesDeletesIt)
{
    Fill({"cat", "house", "tree"});
    // The row is looked up by word, so the test does not depend on where the grid shows it.
    Grid().SetCheck(Grid().Rows().FindWord("house"), true);
    m_prompts.QueueAnswer(PromptService::Answer::Yes);

    Click("deleteSelectedButton");

    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_EQ(m_prompts.m_messages[0].toStdString(), "Delete the following word?\nhouse");
    EXPECT_FALSE(HasWord("house"));
    EXPECT_TRUE(HasWord("cat") && HasWord("tree"));
    EXPECT_TRUE(m_document.IsModified());
    // Fewer distinct words, the same total, and the refresh took the marks.
    EXPECT_EQ(Field("distinctWordsEdit").toStdString(), "2");
    // The counts were 1, 2 and 3. Taking out house with its 2 lowers the number of distinct words,
    // but the total is that of the text and stays at 6.
    EXPECT_EQ(Field("totalWordsEdit").toStdString(), "6");
    EXPECT_EQ(Marks(), std::vector<bool>(2, false));
}

TEST_F(ViewCommandsTest, AnsweringNoToDeleteSelectedKeepsWordsAndMarks)
{
    Fill({"cat", "house", "tree"});
    SetMarks({1, 0, 1});
    m_prompts.QueueAnswer(PromptService::Answer::No);

    Click("deleteSelectedButton");

    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_EQ(m_prompts.m_messages[0].toStdString(), "Delete the following 2 words?\ncat, tree");
    EXPECT_EQ(m_document.List().GetCount(), 3);
    // The marks are still there because No leaves without the grid refresh that follows a
    // deletion, so the user can change the choice and try again.
    EXPECT_EQ(Marks(), (std::vector<bool>{1, 0, 1}));
    EXPECT_FALSE(m_document.IsModified());
}

// The question lists at most 100 words; from 100 on it says there are more.
class DeleteListTest : public ViewCommandsTest, public ::testing::WithParamInterface<int> {};

// Builds the expected question by the rule itself and compares the whole text. One word more than
// the marked ones is put in, so that the test can tell deleting the marked words from emptying the
// list.
TEST_P(DeleteListTest, ListsAtMostAHundredWordsAndYesDeletesEveryMarkedOne)
{
    const int marked = GetParam();
    const std::vector<std::string> words = NumberedWords(marked + 1);
    Fill(words);
    for (int row = 1; row <= marked; ++row)
        Grid().SetCheck(row, true);
    m_prompts.QueueAnswer(PromptService::Answer::Yes);

    Click("deleteSelectedButton");

    std::string expected = "Delete the following " + std::to_string(marked) + " words?\n";
    // The list stops at 100 names, though the number in the first line is the full one: 150 marked
    // words give "150 words?" followed by w1000 to w1099.
    for (int i = 0; i < std::min(marked, 100); ++i) {
        if (i > 0)
            expected += ", ";
        expected += words[i];
    }
    if (marked >= 100)
        expected += " ...";
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_EQ(m_prompts.m_messages[0].toStdString(), expected);
    // Every marked word goes, the unlisted ones too; the unmarked one stays.
    EXPECT_EQ(m_document.List().GetCount(), 1);
    EXPECT_TRUE(HasWord(words.back()));
}

// The values sit around the limit: 99 words are listed with nothing after them, 100 are listed
// with " ..." behind, and 150 are cut to the first 100 with the same ending.
INSTANTIATE_TEST_SUITE_P(Counts, DeleteListTest, ::testing::Values(2, 99, 100, 150));

// SetMarks() works on the rows as displayed. After the sort, rows 1 and 2 are apple and banana, so
// these two are asked about in that order, although banana went into the document first.
TEST_F(ViewCommandsTest, DeleteSelectedFollowsTheDisplayOrder)
{
    Fill({"banana", "apple", "cherry"});
    Grid().HeaderClick(COL_WORD); // apple, banana, cherry on screen
    SetMarks({1, 1, 0});
    m_prompts.QueueAnswer(PromptService::Answer::Yes);
    Click("deleteSelectedButton");
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_EQ(m_prompts.m_messages[0].toStdString(), "Delete the following 2 words?\napple, banana");
    EXPECT_TRUE(HasWord("cherry"));
    EXPECT_EQ(m_document.List().GetCount(), 1);
}

// --- the context menu ----------------------------------------------------------

TEST_F(ViewCommandsTest, AnEmptyListShowsNoMenu)
{
    // Fill() is not called, so the list is empty. Both ways of asking are tried: the mouse with a
    // screen point, and the keyboard with (-1, -1), which stands for no position.
    QPoint at;
    EXPECT_EQ(m_view->PrepareContextMenu(m_view->mapToGlobal(QPoint(10, 10)), false, &at), nullptr);
    EXPECT_EQ(m_view->PrepareContextMenu(QPoint(-1, -1), true, &at), nullptr);
}

// Sends a real context menu event to the grid's viewport instead of calling PrepareContextMenu(),
// so it also covers the way from the grid to the view and the opening of the menu.
TEST_F(ViewCommandsTest, ARequestInsideTheGridReachesTheViewAndOpensTheMenu)
{
    Fill(NumberedWords(5));
    QWidget* viewport = Grid().viewport();
    const QPoint global = RowPoint(4);
    QString shownMenu;
    // exec() runs the popup's own loop; the first pass through it notes the
    // menu and closes it.
    QTimer::singleShot(0, [&shownMenu] {
        // With no popup open the name stays empty and the check below fails. Closing the popup is
        // what lets exec(), and with it sendEvent(), return.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            shownMenu = popup->objectName();
            popup->close();
        }
    });
    // The event carries the same spot twice, in viewport and in screen coordinates; the two must
    // agree for row 4 to be hit.
    QContextMenuEvent event(QContextMenuEvent::Mouse, viewport->mapFromGlobal(global), global);
    QApplication::sendEvent(viewport, &event);
    EXPECT_EQ(shownMenu.toStdString(), "mainViewMenu");
    EXPECT_EQ(Grid().GetSelectedRow(), 4);
}

// The whole menu is compared as one string, with - for a separator, so a missing, added or moved
// entry shows up. The speech entries carry a note in their text when there is no voice for the
// language.
TEST_F(ViewCommandsTest, TheMenuHoldsTheViewsCommandsAndTheFramesEntries)
{
    Fill(NumberedWords(2));
    std::unique_ptr<QMenu> menu = m_view->MakeContextMenu();
    QStringList texts;
    for (QAction* action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(menu->title().toStdString(), "Main View");
    EXPECT_EQ(texts.join('|').toStdString(),
              "Show word context|Show word details|Edit translation|Tick or untick|Copy|-|Mark &Known|Mark "
              "&Learning|&Ignore|&Reset to New|-|Speak &Word (no voice for English)|Speak &Sentence (no voice for "
              "English)|-|Delete|-|&Help|Help &Topics|&About Lexivore");

    // The help entries do no work in the view: triggering one sends a signal that the owner of the
    // view has to act on. The spies must be in place before the triggers.
    QSignalSpy help(m_view.get(), &CLexivoreView::helpRequested);
    QSignalSpy topics(m_view.get(), &CLexivoreView::helpTopicsRequested);
    QSignalSpy about(m_view.get(), &CLexivoreView::aboutRequested);
    MenuAction(*menu, "&Help")->trigger();
    MenuAction(*menu, "Help &Topics")->trigger();
    MenuAction(*menu, "&About Lexivore")->trigger();
    EXPECT_EQ(help.count(), 1);
    EXPECT_EQ(topics.count(), 1);
    EXPECT_EQ(about.count(), 1);
}

// The menu's commands work on the selected row, so the right click has to select the row under the
// pointer first. The point handed back is where the menu opens, here the click itself.
TEST_F(ViewCommandsTest, ARightClickOnAWordRowSelectsIt)
{
    Fill(NumberedWords(5));
    QPoint at;
    std::unique_ptr<QMenu> menu = m_view->PrepareContextMenu(RowPoint(3), false, &at);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Grid().GetSelectedRow(), 3);
    EXPECT_EQ(at, RowPoint(3));
}

TEST_F(ViewCommandsTest, ARightClickOnTheHeaderSelectsRowOneAndDeleteRemovesTheFirstWordShown)
{
    Fill({"banana", "apple", "cherry"});
    Grid().HeaderClick(COL_WORD); // apple is first on screen
    QHeaderView* header = Grid().horizontalHeader();
    // Five pixels into the word column and halfway down the header, so the point lies on the
    // header and above the rows.
    const QPoint onHeader =
        header->mapToGlobal(QPoint(header->sectionViewportPosition(COL_WORD) + 5, header->height() / 2));
    QPoint at;
    std::unique_ptr<QMenu> menu = m_view->PrepareContextMenu(onHeader, false, &at);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Grid().GetSelectedRow(), 1);

    // The answer has to be queued before the trigger, since the question is asked and answered
    // within that call.
    m_prompts.QueueAnswer(PromptService::Answer::Yes);
    MenuAction(*menu, "Delete")->trigger();

    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    // The question names the word it is about.
    EXPECT_EQ(m_prompts.m_messages[0].toStdString(), "Delete the following word?\napple");
    EXPECT_FALSE(HasWord("apple"));
    EXPECT_EQ(m_document.List().GetCount(), 2);
    EXPECT_TRUE(m_document.IsModified());
}

// The row is selected by the right click and the question is asked, but No must leave both the
// word list and the modified flag as they were.
TEST_F(ViewCommandsTest, NoToTheMenusDeleteKeepsTheWord)
{
    Fill(NumberedWords(3));
    QPoint at;
    std::unique_ptr<QMenu> menu = m_view->PrepareContextMenu(RowPoint(2), false, &at);
    ASSERT_NE(menu, nullptr);
    m_prompts.QueueAnswer(PromptService::Answer::No);
    MenuAction(*menu, "Delete")->trigger();
    EXPECT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_EQ(m_document.List().GetCount(), 3);
    EXPECT_FALSE(m_document.IsModified());
}

TEST_F(ViewCommandsTest, AMenuAwayFromTheRowsClearsTheSelectionAndItsCommandsDoNothing)
{
    Fill(NumberedWords(3));
    // Three pixels above the lower edge of the viewport, which three word rows do not reach at the
    // view's height of 600.
    const QPoint belowRows = Grid().viewport()->mapToGlobal(QPoint(20, Grid().viewport()->height() - 3));
    struct Request {
        const char* name;
        QPoint point;
        bool keyboard;
    };
    for (const Request& r : {Request{"below the rows", belowRows, false},
                             Request{"on the band", m_view->mapToGlobal(QPoint(5, 5)), false}}) {
        SCOPED_TRACE(r.name);
        // Selected anew in each round, so that the check below shows the request itself cleared
        // the selection.
        Grid().SelectRow(2);
        QPoint at;
        std::unique_ptr<QMenu> menu = m_view->PrepareContextMenu(r.point, r.keyboard, &at);
        ASSERT_NE(menu, nullptr);
        // No selection is reported as the row count: three words and the header make 4 rows,
        // numbered 0 to 3, so 4 is one past the last.
        EXPECT_EQ(Grid().GetSelectedRow(), Grid().GetRowCount());
        // The menu still offers these commands without a selected word, so each must check the row
        // itself. One that did not would go to a row past the end, or open a dialog or question
        // that the checks below would find.
        for (const char* command :
             {"Show word context", "Show word details", "Edit translation", "Tick or untick", "Copy", "Delete"})
            MenuAction(*menu, command)->trigger();
        EXPECT_TRUE(m_prompts.m_messages.isEmpty());
        EXPECT_TRUE(m_prompts.m_modalDialogs.isEmpty());
        EXPECT_EQ(m_document.List().GetCount(), 3);
    }
}

TEST_F(ViewCommandsTest, ShowWordContextRunsTheContextDialogForTheSelectedWord)
{
    // The tip about Internet links is turned off beforehand, so that the context dialog is the one
    // modal dialog recorded.
    m_settings.SetTipEnabled(AppSettings::kTipInternetLinks, false);
    Fill({"cat", "house"});
    QPoint at;
    std::unique_ptr<QMenu> menu = m_view->PrepareContextMenu(RowPoint(2), false, &at);
    ASSERT_NE(menu, nullptr);
    MenuAction(*menu, "Show word context")->trigger();
    EXPECT_EQ(m_prompts.m_modalDialogs, QStringList{"Word Context \u2014 house"}) << "the title names the word";
    EXPECT_FALSE(m_document.IsModified());
}

// --- the word details dialog -------------------------------------------------------

struct DetailsCase {
    const char* name;
    // No value means that the field is left as it is, which differs from typing an empty
    // translation.
    std::optional<QString> typed; // the translation typed, if any
    bool tickDelete;
    bool ok;
    // No value means that no question is expected, so no answer is queued for one.
    std::optional<PromptService::Answer> reply; // to "Delete the following word?"
    bool modified;
    bool present;
    // Left empty in the case where the word is deleted, because the test then skips the
    // comparison.
    std::string translation; // of "house" afterwards, when present
};

class DetailsTest : public ViewCommandsTest, public ::testing::WithParamInterface<DetailsCase> {};

// Runs the dialog for house, in row 2 between two marked words, and compares the document, the
// grid and the marks. If house goes, tree moves up from row 3 to row 2 with its mark, so {1, 0, 1}
// becomes {1, 1}; if it stays, all three marks are as before.
TEST_P(DetailsTest, DoubleClickAppliesTheDialogsAnswer)
{
    const DetailsCase& c = GetParam();
    Fill({"cat", "house", "tree"});
    m_document.List().SetTranslation("house", "casa");
    m_view->RefreshGrid();
    // The marks are set after RefreshGrid(), because a refresh drops them.
    SetMarks({1, 0, 1});
    QueueWordDetailsAnswer(m_prompts, c.typed, c.tickDelete, c.ok, c.reply);

    // Sends the grid's signal directly, with house in row 2. The column is not the translation, so
    // the double click opens the details from another cell too.
    emit Grid().cellDoubleClicked(2, COL_COUNT);

    EXPECT_EQ(m_prompts.m_modalDialogs, QStringList{"Word Details"});
    EXPECT_EQ(m_document.IsModified(), c.modified);
    EXPECT_EQ(HasWord("house"), c.present);
    // A deleted word gives an empty optional, which must not be dereferenced.
    if (c.present) {
        EXPECT_EQ(m_document.List().Words().Get("house")->translation, c.translation);
    }
    // The other words keep their marks.
    EXPECT_EQ(Marks(), c.present ? (std::vector<bool>{1, 0, 1}) : (std::vector<bool>{1, 1}));
    if (c.present) {
        EXPECT_EQ(Grid().Rows().GetItemText(2, COL_TRANSLATION), c.translation);
    }
}

// The translation and the deletion do not mix: with delete ticked, the typed "dimora" is dropped
// whether the answer is Yes or No, and No leaves "casa" and an unmodified document. Going from
// "casa" to "Casa" does count as a change.
INSTANTIATE_TEST_SUITE_P(
    Answers, DetailsTest,
    ::testing::Values(
        DetailsCase{"TranslationChanged", QString("dimora"), false, true, std::nullopt, true, true, "dimora"},
        DetailsCase{"OnlyLetterCaseChanged", QString("Casa"), false, true, std::nullopt, true, true, "Casa"},
        DetailsCase{"Unchanged", std::nullopt, false, true, std::nullopt, false, true, "casa"},
        DetailsCase{"Cancelled", QString("dimora"), false, false, std::nullopt, false, true, "casa"},
        DetailsCase{"DeleteConfirmed", QString("dimora"), true, true, PromptService::Answer::Yes, true, false, ""},
        DetailsCase{"DeleteDeclined", QString("dimora"), true, true, PromptService::Answer::No, false, true, "casa"}),
    [](const ::testing::TestParamInfo<DetailsCase>& info) { return std::string(info.param.name); });

// Row 0 is the header, which has no word to show.
TEST_F(ViewCommandsTest, ADoubleClickOnTheHeaderOpensNothing)
{
    Fill(NumberedWords(2));
    emit Grid().cellDoubleClicked(0, COL_WORD);
    EXPECT_TRUE(m_prompts.m_modalDialogs.isEmpty());
}

TEST_F(ViewCommandsTest, TheDetailsShowTheFrequencyPerTenThousandRunningWords)
{
    std::vector<std::string> words = NumberedWords(200);
    Fill(words);
    // The fifth word has count 5 in a text of 1 + 2 + ... + 200 = 20100 words.
    ASSERT_EQ(m_document.List().GetTotal(), 20100);
    QString frequency;
    QString count;
    m_prompts.QueueDialog([&](QDialog& d) {
        auto& dlg = static_cast<CWordDetailsDlg&>(d);
        frequency = dlg.m_frequencyEdit->text();
        count = dlg.m_countEdit->text();
        // Leaves as if cancelled, since the test wants to read the fields and change nothing.
        return int(QDialog::Rejected);
    });
    m_view->EditWordDetails(Grid().Rows().FindWord(words[4]));
    EXPECT_EQ(count.toStdString(), "5");
    // 5 of 20100 words is 5 * 10000 / 20100 = 2.4876, shown with two decimals as 2.49. The
    // expected text goes through QLocale because the decimal sign depends on the machine's locale.
    EXPECT_EQ(frequency, QLocale().toString(2.49, 'f', 2));
}

// Two dialogs are nested here: the click on the context button opens the second one while the
// first one's function is still running. The queue is used in order, so the details function must
// be queued first and the context function second.
TEST_F(ViewCommandsTest, TheDetailsViewContextOpensTheContextDialog)
{
    m_settings.SetTipEnabled(AppSettings::kTipInternetLinks, false);
    Fill({"cat", "house"});
    m_prompts.QueueDialog([](QDialog& d) {
        auto& dlg = static_cast<CWordDetailsDlg&>(d);
        dlg.m_viewContextButton->click();
        dlg.m_cancelButton->click();
        return dlg.result();
    });
    m_prompts.QueueDialog([](QDialog&) { return int(QDialog::Accepted); });
    m_view->EditWordDetails(2);
    EXPECT_EQ(m_prompts.m_modalDialogs, (QStringList{"Word Details", "Word Context \u2014 house"}));
}

// --- the export buttons --------------------------------------------------------

TEST_F(ViewCommandsTest, CancellingTheOptionsStopsBothExportsBeforeAnythingIsTouched)
{
    // A usable template is put in place below, so a missing one cannot be the reason why nothing
    // is exported.
    Fill({"house"});
    QTemporaryDir install;
    ASSERT_TRUE(install.isValid());
    ASSERT_TRUE(QDir(install.path()).mkpath("browser"));
    QFile templ(install.path() + "/browser/lv_template.html");
    ASSERT_TRUE(templ.open(QIODevice::WriteOnly));
    templ.write("<html>[rows]</html>\n");
    templ.close();
    m_settings.m_installFolder = install.path().toStdString();
    m_settings.m_lastExportDir = "/nowhere";
    // The report's own file is shared with other test processes; the export
    // opening its progress display is what shows that it started.
    int exportsStarted = 0;
    m_view->m_progressFactory = [&exportsStarted] {
        ++exportsStarted;
        return std::make_unique<NullProgress>();
    };

    for (const char* button : {"htmlButton", "recallioButton"}) {
        SCOPED_TRACE(button);
        QueueOptions(false);
        Click(button);
        // takeLast() also removes the title, so the round for the second button starts with an
        // empty record.
        EXPECT_EQ(m_prompts.m_modalDialogs.takeLast().toStdString(), "Export options");
        EXPECT_TRUE(m_prompts.m_dialogs.isEmpty()) << "no file dialog";
        EXPECT_TRUE(m_prompts.m_messages.isEmpty());
        EXPECT_TRUE(m_opened.isEmpty());
        EXPECT_EQ(exportsStarted, 0);
        EXPECT_EQ(m_settings.m_lastExportDir, "/nowhere");
    }
}

// The same options dialog as in the exports, but accepting it here must not lead on to an export:
// no file dialog follows and nothing is opened.
TEST_F(ViewCommandsTest, TheOptionsButtonRunsTheOptionsDialogAlone)
{
    Fill({"house"});
    QueueOptions(true);
    Click("optionsButton");
    EXPECT_EQ(m_prompts.m_modalDialogs, QStringList{"Export options"});
    EXPECT_TRUE(m_prompts.m_dialogs.isEmpty());
    EXPECT_TRUE(m_opened.isEmpty());
}

TEST_F(ViewCommandsTest, TheHtmlButtonWritesTheReportFromTheGridAndOpensIt)
{
    Fill({"banana", "apple"});
    // Sorted by word, apple comes before banana, the reverse of the order in which they were
    // added. This lets the report's row order show which of the two it follows.
    Grid().HeaderClick(COL_WORD);
    QTemporaryDir install;
    ASSERT_TRUE(install.isValid());
    ASSERT_TRUE(QDir(install.path()).mkpath("browser"));
    QFile templ(install.path() + "/browser/lv_template.html");
    ASSERT_TRUE(templ.open(QIODevice::WriteOnly));
    // A small template with three placeholders. The checks below look for what replaces them: the
    // report title, the site's host and the words.
    templ.write("<title>[header]</title><p>[main_url]</p><table>[rows]</table>\n");
    templ.close();
    m_settings.m_installFolder = install.path().toStdString();
    m_settings.m_webSiteHost = "example.org";

    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    m_settings.m_lastExportDir = out.path().toStdString();
    const QString report = out.filePath("words.html");
    // The options dialog comes before the save dialog, and each takes its answer from its own
    // queue, so both must be filled before the click.
    QueueOptions(true);
    m_prompts.QueueFileName(report);
    Click("htmlButton");

    // The save dialog offers the document's name in the last export folder.
    ASSERT_EQ(m_prompts.m_dialogs.size(), 1);
    EXPECT_EQ(m_prompts.m_dialogs[0].toStdString(),
              "save: HTML pages (*.html *.htm) " + out.filePath("Untitled.html").toStdString());
    // One entry, and true: the save dialog was run once and was told to ask before replacing a
    // file.
    EXPECT_EQ(m_prompts.m_confirmOverwrite, std::vector<bool>{true});
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened[0], QUrl::fromLocalFile(report));
    QFile written(report);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const std::string page = written.readAll().toStdString();
    EXPECT_NE(page.find("Lexivore Report > Untitled"), std::string::npos) << page;
    EXPECT_NE(page.find("example.org"), std::string::npos) << page;
    const std::size_t apple = page.find("apple");
    const std::size_t banana = page.find("banana");
    ASSERT_NE(apple, std::string::npos);
    ASSERT_NE(banana, std::string::npos);
    // Both positions were checked against npos first, since a missing word would otherwise make
    // this comparison meaningless.
    EXPECT_LT(apple, banana) << "the rows follow the grid's order";
    EXPECT_TRUE(m_prompts.m_messages.isEmpty());

    // A report that no browser opens is written all the same, and the user
    // is told, with its path on the clipboard.
    m_openSucceeds = false;
    // Answers are used up as they are given, so the second export needs its own.
    QueueOptions(true);
    m_prompts.QueueFileName(report);
    Click("htmlButton");
    // The second attempt is recorded although the handler refused it, which shows that the export
    // got as far as opening the page.
    ASSERT_EQ(m_opened.size(), 2);
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_EQ(m_prompts.m_messages[0],
              "Could not open " + report + ": no web browser answered. The address is on the clipboard.");
    EXPECT_EQ(ClipboardText(), report);
}

TEST_F(ViewCommandsTest, AMissingTemplateIsReportedAndNothingIsOpened)
{
    Fill({"house"});
    QTemporaryDir install;
    ASSERT_TRUE(install.isValid());
    // The install folder exists but has no browser/lv_template.html, so the export gets past both
    // dialogs and then fails on reading the template.
    m_settings.m_installFolder = install.path().toStdString();
    QueueOptions(true);
    m_prompts.QueueFileName(install.filePath("report.html"));
    Click("htmlButton");
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_TRUE(m_prompts.m_messages[0].startsWith("Could not open file "));
    EXPECT_TRUE(m_prompts.m_messages[0].contains("lv_template.html"));
    EXPECT_TRUE(m_opened.isEmpty());
}

TEST_F(ViewCommandsTest, TheRecallioButtonWritesTheQuizListAndRemembersItsFolder)
{
    Fill({"house"});
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    m_settings.m_lastExportDir = out.path().toStdString();
    QueueOptions(true);
    m_prompts.QueueFileName(out.path() + "/verbs"); // typed without suffix

    Click("recallioButton");

    ASSERT_EQ(m_prompts.m_dialogs.size(), 1);
    // Opened inside the folder, with the document's name filled in.
    EXPECT_EQ(m_prompts.m_dialogs[0].toStdString(),
              "save: Recallio files (*.fly) " + out.filePath("Untitled.fly").toStdString());
    EXPECT_EQ(m_prompts.m_confirmOverwrite, std::vector<bool>{true});
    // The scripted service adds this suffix to the typed "verbs", so the file to look for is
    // verbs.fly.
    EXPECT_EQ(m_prompts.m_suffixes, QStringList{"fly"});
    QFile file(out.path() + "/verbs.fly");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The length is given because the literal contains zero bytes, at which a plain C string would
    // end: eight bytes and the four letters of Word make 12.
    const QByteArray start("\x01\x00\xFF\xFF\x08\x00\x04\x00Word", 12);
    EXPECT_TRUE(bytes.startsWith(start)) << bytes.left(12).toHex().toStdString();
    EXPECT_TRUE(m_prompts.m_messages.isEmpty()) << "no message reports success";
    EXPECT_EQ(m_settings.m_lastExportDir, out.path().toStdString());
}

TEST_F(ViewCommandsTest, TheRecallioButtonMovesTheFolderSettingToTheChosenFolder)
{
    Fill({"house"});
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    // The chosen folder must exist beforehand, as the export does not create a missing one.
    ASSERT_TRUE(QDir(out.path()).mkpath("quiz"));
    m_settings.m_lastExportDir = out.path().toStdString();
    QueueOptions(true);
    m_prompts.QueueFileName(out.path() + "/quiz/verbs.fly");
    Click("recallioButton");
    // The setting takes the folder part of the chosen file, without a slash at the end, so that
    // the next export starts there.
    EXPECT_EQ(m_settings.m_lastExportDir, (out.path() + "/quiz").toStdString());
}

TEST_F(ViewCommandsTest, CancellingTheSaveDialogWritesNothing)
{
    Fill({"house"});
    // A value that no export would arrive at here, so any write to the setting would show.
    m_settings.m_lastExportDir = "/kept";
    QueueOptions(true);
    Click("recallioButton"); // no file name queued: the dialog is cancelled
    EXPECT_EQ(m_prompts.m_dialogs.size(), 1);
    EXPECT_TRUE(m_prompts.m_messages.isEmpty());
    EXPECT_EQ(m_settings.m_lastExportDir, "/kept");
}

TEST_F(ViewCommandsTest, AQuizListThatCannotBeWrittenIsReportedAndTheFolderKept)
{
    Fill({"house"});
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    m_settings.m_lastExportDir = out.path().toStdString();
    QueueOptions(true);
    // The folder "missing" is not created, so the file cannot be opened. The setting has to stay
    // at the old folder, or the next save dialog would start in one that does not exist.
    m_prompts.QueueFileName(out.path() + "/missing/verbs.fly");
    Click("recallioButton");
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_TRUE(m_prompts.m_messages[0].startsWith("Could not open file ")) << m_prompts.m_messages[0].toStdString();
    EXPECT_EQ(m_settings.m_lastExportDir, out.path().toStdString());
}

} // namespace
