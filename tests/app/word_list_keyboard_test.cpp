// The word list driven as a keyboard user drives it, in the whole program:
// real key presses on the real widgets, the frame's own shortcuts, the real
// context menu. Translating, ticking, deleting, undoing, finding and copying
// all work without the mouse.
#include "AppFixture.h"
#include "core/GridColumn.h"
#include "core/WordDataList.h"
#include "platform/DesktopShell.h"
#include "settings/AppSettings.h"
#include "ui/CHelpWindow.h"
#include "ui/CWordGridCtrl.h"
#include "ui/WordEditHistory.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// In map order: el, perro, come, la, carne, y, gato, duerme, ...
const char* kText = "El perro come la carne y el gato duerme. La casa del perro es grande y la del gato es "
                    "pequena. Un perro no es un gato, pero el gato come como el perro.";

class WordListKeyboardTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
        Frame().resize(1200, 800);
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        Paste(QString::fromLatin1(kText));
        ASSERT_GT(Grid().GetRowCount(), 10);
        // Saved, so that the modified mark starts clear.
        ASSERT_TRUE(SaveAs(Path("perros.cool")));
        ASSERT_FALSE(Doc().IsModified());
    }

    CWordGridCtrl& Grid() { return *View().Grid(); }
    QLineEdit* SearchField() { return View().findChild<QLineEdit*>("searchEdit"); }
    // The widget the keyboard reaches: the focus widget, or the window while
    // none has the focus (just after a menu closed).
    QWidget* Focus() { return QApplication::focusWidget() ? QApplication::focusWidget() : &Frame(); }
    std::string Word(int row) { return Grid().Rows().GetWord(row); }
    std::string CurrentWord() { return Word(Grid().CurrentRow()); }
    std::string TranslationOf(const std::string& word)
    {
        const std::optional<WordEntry> entry = Doc().List().Words().Get(word);
        return entry ? std::string(entry->translation) : "<gone>";
    }
    bool Ticked(const std::string& word) { return Grid().GetCheck(Grid().Rows().FindWord(word)); }
    // A key to whatever has the focus, as the keyboard sends it.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Focus(), key, modifiers);
    }
    // Key by key to whatever has the focus at each key: the first key typed
    // on a row opens its editor, and the rest go there.
    void Type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClicks(Focus(), QString(c));
    }
    // Ctrl+F, the start of the word, Down: the grid has the focus on it.
    void GoToWord(const QString& start)
    {
        Press(Qt::Key_F, Qt::ControlModifier);
        ASSERT_EQ(Focus(), SearchField());
        Type(start);
        Press(Qt::Key_Down);
        ASSERT_EQ(Focus(), &Grid());
    }
    QUndoStack& Stack() { return View().History().Stack(); }
};

TEST_F(WordListKeyboardTest, ThreeWordsAreTranslatedByKeyboardAlone)
{
    GoToWord("per");
    ASSERT_EQ(CurrentWord(), "perro");
    // Typing opens the translation with the key typed; Enter stores it and
    // moves down, as in a spreadsheet.
    Type("dog");
    Press(Qt::Key_Return);
    EXPECT_EQ(TranslationOf("perro"), "dog");
    EXPECT_EQ(CurrentWord(), "come");
    EXPECT_EQ(Focus(), &Grid());
    // F2 opens it too.
    Press(Qt::Key_F2);
    Type("eats");
    Press(Qt::Key_Return);
    EXPECT_EQ(TranslationOf("come"), "eats");
    // And so does Enter on a row.
    Press(Qt::Key_Return);
    Type("the");
    Press(Qt::Key_Return);
    EXPECT_EQ(TranslationOf("la"), "the");

    // Each stands in the grid, in place, and each can be undone.
    EXPECT_EQ(Grid().Rows().GetTranslation(Grid().Rows().FindWord("perro")), "dog");
    EXPECT_EQ(Stack().count(), 3);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(Frame().isWindowModified());

    // Esc drops what is being typed.
    Press(Qt::Key_F2);
    Type("xyz");
    Press(Qt::Key_Escape);
    EXPECT_EQ(TranslationOf(CurrentWord()), "");
    EXPECT_EQ(Stack().count(), 3);
    // Typing over a translation replaces it.
    Press(Qt::Key_Up);
    Press(Qt::Key_F2);
    Type("a");
    Press(Qt::Key_Return);
    EXPECT_EQ(TranslationOf("la"), "a");
}

TEST_F(WordListKeyboardTest, TicksAndDeletionsByKeyboardAreUndoneAndRedone)
{
    GoToWord("gato");
    // Space ticks the current row, and again clears it.
    Press(Qt::Key_Space);
    EXPECT_TRUE(Ticked("gato"));
    EXPECT_FALSE(Doc().IsModified()) << "a tick is no part of the saved list";
    // Two rows with Shift+Down, then Delete, after a question naming them.
    Press(Qt::Key_Up);
    const std::string first = CurrentWord();
    Press(Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(Grid().SelectedRows().size(), 2u);
    const int words = Doc().List().GetCount();
    m_prompts.QueueAnswer(PromptService::Answer::Yes);
    Press(Qt::Key_Delete);
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_EQ(m_prompts.m_messages[0].toStdString(), "Delete the following 2 words?\n" + first + ", gato");
    EXPECT_EQ(Doc().List().GetCount(), words - 2);
    EXPECT_EQ(TranslationOf("gato"), "<gone>");
    EXPECT_TRUE(Doc().IsModified());
    // The row that took their place is current, ready for the next key.
    EXPECT_EQ(Grid().CurrentRow(), Grid().Rows().FindWord(CurrentWord()));
    EXPECT_EQ(Focus(), &Grid());

    // Ctrl+Z brings them back in their places, gato ticked again.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Doc().List().GetCount(), words);
    EXPECT_TRUE(Ticked("gato"));
    EXPECT_EQ(Grid().Rows().GetIndex(Grid().Rows().FindWord("gato")), 7) << "its place in the text";
    EXPECT_FALSE(Doc().IsModified()) << "back to the state saved";
    // Once more: the tick goes.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Ticked("gato"));
    EXPECT_FALSE(Doc().IsModified());
    // Ctrl+Shift+Z does both again.
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Ticked("gato"));
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Doc().List().GetCount(), words - 2);
    EXPECT_TRUE(Doc().IsModified());
    // The Edit menu names what it would undo.
    auto* undo = Frame().findChild<QAction*>("actionUndo");
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->text().toStdString(), "&Undo Deletion of 2 words");
}

TEST_F(WordListKeyboardTest, TheModifiedMarkFollowsTheUndoHistory)
{
    GoToWord("perro");
    Type("dog");
    Press(Qt::Key_Return);
    EXPECT_TRUE(Doc().IsModified());
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_FALSE(Frame().isWindowModified());
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Doc().IsModified());
    // Saved here: this is the clean state now, and an undo leaves it.
    ASSERT_TRUE(Frame().Controller().FileSave());
    EXPECT_FALSE(Doc().IsModified());
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(TranslationOf("perro"), "");
    // A new document has nothing to undo.
    m_prompts.QueueAnswer(PromptService::Answer::No);
    ASSERT_TRUE(Frame().Controller().FileNew());
    EXPECT_EQ(Stack().count(), 0);
}

TEST_F(WordListKeyboardTest, TheMenuKeyAndShiftF10OpenTheMenuForTheCurrentRow)
{
    for (const auto& [name, key, modifiers] :
         {std::tuple{"Menu", Qt::Key_Menu, Qt::KeyboardModifiers()},
          std::tuple{"Shift+F10", Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        SCOPED_TRACE(name);
        // The offscreen platform leaves the window inactive after a popup.
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        GoToWord("carne");
        const int row = Grid().CurrentRow();
        const QRect cell = Grid().visualRect(Grid().model()->index(row - 1, COL_WORD));
        QRect openedAt;
        QString title;
        QString chosen;
        // The menu runs its own loop: once it is open, choose "Tick or
        // untick" with the arrow keys and Enter.
        std::function<void()> choose = [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                QTimer::singleShot(10, choose);
                return;
            }
            title = menu->objectName();
            openedAt = menu->geometry();
            for (int i = 0; i < 4; ++i)
                QTest::keyClick(menu, Qt::Key_Down);
            chosen = menu->activeAction() ? menu->activeAction()->text() : QString();
            QTest::keyClick(menu, Qt::Key_Return);
            if (menu->isVisible())
                menu->close();
        };
        QTimer::singleShot(0, choose);
        Press(key, modifiers);
        EXPECT_EQ(title.toStdString(), "mainViewMenu");
        EXPECT_EQ(chosen.toStdString(), "Tick or untick");
        // Beside the row it acts on, not somewhere in the middle: under it,
        // or above it where the screen ends too soon below.
        const QRect onScreen(Grid().viewport()->mapToGlobal(cell.topLeft()), cell.size());
        const bool below = std::abs(openedAt.top() - onScreen.bottom()) <= 2;
        const bool above = std::abs(openedAt.bottom() - onScreen.top()) <= 2;
        EXPECT_TRUE(below || above) << "menu " << openedAt.top() << ".." << openedAt.bottom() << ", row "
                                    << onScreen.top() << ".." << onScreen.bottom();
        EXPECT_EQ(Grid().CurrentRow(), row) << "the row stays selected";
        EXPECT_NE(Ticked("carne"), std::string(name) == "Shift+F10") << "the second run clears the tick";
    }
}

TEST_F(WordListKeyboardTest, CtrlCCopiesTheSelectedRowsAsTabSeparatedLines)
{
    GoToWord("perro");
    Type("dog");
    Press(Qt::Key_Return);
    Press(Qt::Key_Up);
    Press(Qt::Key_Down, Qt::ShiftModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    const int perro = Grid().Rows().FindWord("perro");
    const std::string expected = "perro\tdog\t" + std::to_string(Grid().Rows().GetCount(perro)) + "\ncome\t\t" +
                                 std::to_string(Grid().Rows().GetCount(perro + 1)) + "\n";
    EXPECT_EQ(ClipboardText().toStdString(), expected);
}

TEST_F(WordListKeyboardTest, FindAsYouTypeWithF3AndShiftF3)
{
    Press(Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(Focus(), SearchField());
    Type("GAT");
    EXPECT_EQ(CurrentWord(), "gato") << "letter case does not matter";
    Type("x");
    EXPECT_TRUE(Grid().SelectedRows().empty()) << "no old row left selected as if it matched";
    EXPECT_TRUE(SearchField()->property("notFound").toBool());
    EXPECT_TRUE(Frame().statusBar()->currentMessage().contains("GATx"));
    Press(Qt::Key_Backspace);
    // "e" starts el, es; F3 goes on, Shift+F3 back.
    Press(Qt::Key_A, Qt::ControlModifier);
    Type("e");
    EXPECT_EQ(CurrentWord(), "el");
    Press(Qt::Key_F3);
    EXPECT_EQ(CurrentWord(), "es");
    Press(Qt::Key_F3);
    EXPECT_EQ(CurrentWord(), "el") << "round to the first";
    Press(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(CurrentWord(), "es");
    EXPECT_EQ(Focus(), SearchField()) << "the field keeps the focus while the list follows";
}

TEST_F(WordListKeyboardTest, TheStatusBarTellsWhatIsSelectedAndTicked)
{
    auto* pane = Frame().findChild<QLabel*>("selectionPane");
    ASSERT_NE(pane, nullptr);
    GoToWord("perro");
    EXPECT_EQ(pane->text(), "1 word selected");
    Press(Qt::Key_Down, Qt::ShiftModifier);
    Press(Qt::Key_Down, Qt::ShiftModifier);
    Press(Qt::Key_Space);
    EXPECT_EQ(pane->text(), "3 words selected \u00b7 3 ticked");
    // No blank panes beside it.
    EXPECT_TRUE(Frame().findChildren<QLabel*>(QRegularExpression("^indicator")).isEmpty());
}

// The window works at 800 x 600 and at half of a 1920-pixel screen: the band
// flows onto more lines and the grid keeps room for rows.
TEST_F(WordListKeyboardTest, TheWindowFitsSmallScreens)
{
    EXPECT_LT(Frame().minimumSizeHint().width(), 800);
    for (const QSize size : {QSize(800, 600), QSize(960, 540)}) {
        SCOPED_TRACE(size.width());
        Frame().resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(Frame().width(), size.width());
        EXPECT_GE(Grid().height(), 4 * Grid().RowHeight());
        auto* area = View().findChild<QScrollArea*>("bandArea");
        EXPECT_LE(area->widget()->width(), area->width());
        for (QWidget* w : area->widget()->findChildren<QWidget*>()) {
            if (w->isVisible()) {
                EXPECT_LE(w->mapTo(area->widget(), QPoint(w->width(), 0)).x(), area->widget()->width())
                    << w->objectName().toStdString();
            }
        }
    }
}

// The keys every desktop program answers to, on the frame's own actions, and
// F1 and Ctrl+Shift+S pressed for real.
TEST_F(WordListKeyboardTest, TheStandardShortcutsAreThere)
{
    struct Binding {
        const char* action;
        QKeySequence keys;
    };
    for (const Binding& b :
         {Binding{"actionHelp", QKeySequence(Qt::Key_F1)}, Binding{"actionExit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
          Binding{"actionSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
          Binding{"actionSave", QKeySequence(Qt::CTRL | Qt::Key_S)},
          Binding{"actionFind", QKeySequence(Qt::CTRL | Qt::Key_F)},
          Binding{"actionFindNext", QKeySequence(Qt::Key_F3)},
          Binding{"actionFindPrevious", QKeySequence(Qt::SHIFT | Qt::Key_F3)},
          Binding{"actionUndo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
          Binding{"actionRedo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
          Binding{"actionSpeakWord", QKeySequence(Qt::Key_F9)},
          Binding{"actionSpeakSentence", QKeySequence(Qt::SHIFT | Qt::Key_F9)},
          Binding{"actionMarkKnown", QKeySequence(Qt::CTRL | Qt::Key_K)},
          Binding{"actionMarkLearning", QKeySequence(Qt::CTRL | Qt::Key_L)},
          Binding{"actionIgnore", QKeySequence(Qt::CTRL | Qt::Key_I)},
          Binding{"actionResetStatus", QKeySequence(Qt::CTRL | Qt::Key_R)}}) {
        auto* action = Frame().findChild<QAction*>(b.action);
        ASSERT_NE(action, nullptr) << b.action;
        EXPECT_TRUE(action->shortcuts().contains(b.keys)) << b.action << " " << b.keys.toString().toStdString();
    }

    m_app->m_settings.m_installFolder = LEXIVORE_BINARY_DIR "/share/lexivore";
    Press(Qt::Key_F1);
    ASSERT_NE(Frame().HelpWindow(), nullptr);
    EXPECT_TRUE(Frame().HelpWindow()->Browser()->source().toLocalFile().endsWith("/help/topic4.html"));
    // The help window has the keyboard now; the frame's keys are asked of
    // the frame.
    Frame().HelpWindow()->close();
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));

    m_prompts.QueueFileName(Path("copy.cool"));
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Doc().GetTitle(), "copy.cool");
}

// A key bound to two commands of the window runs neither (Qt calls it
// ambiguous), so every shortcut of the window's actions is bound once. Keys
// of one widget and its children (the word families' own commands) are that
// widget's business.
TEST_F(WordListKeyboardTest, NoTwoCommandsOfTheWindowShareAKey)
{
    std::map<QString, QStringList> bound;
    for (QAction* action : Frame().findChildren<QAction*>()) {
        if (action->shortcutContext() == Qt::WidgetShortcut ||
            action->shortcutContext() == Qt::WidgetWithChildrenShortcut)
            continue;
        for (const QKeySequence& keys : action->shortcuts())
            bound[keys.toString()].append(action->objectName().isEmpty() ? action->text() : action->objectName());
    }
    ASSERT_GT(bound.size(), 10u);
    for (const auto& [keys, actions] : bound)
        EXPECT_EQ(actions.size(), 1) << keys.toStdString() << ": " << actions.join(", ").toStdString();
}

} // namespace
