// The word list's cursor and its selection are one: every key that moves
// through the list, and find-as-you-type, leaves the row it arrives on both
// current and highlighted, so that the commands that follow (Ctrl+K, Ctrl+L,
// Space, Delete) act on the row the learner sees. And a text comes in with
// Ctrl+V and File > Import's own key, as in any desktop program.
#include "AppFixture.h"
#include "core/GridColumn.h"
#include "ui/CWordGridCtrl.h"
#include "ui/StatusLabels.h"
#include "vocab/WordStatus.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Long enough for the list to need more than a page of rows at the window's
// size, so Page Up and Page Down have somewhere to go.
QString LongText()
{
    // 150 made-up words of three syllables each, ten to a sentence.
    const char* const syllables[] = {"ka", "lo", "mi", "su", "te", "ra"};
    QString text;
    for (int i = 0; i < 150; ++i) {
        text += QString::fromLatin1(syllables[i % 6]) + QString::fromLatin1(syllables[i / 6 % 6]) +
                QString::fromLatin1(syllables[i / 36 % 6]);
        text += i % 10 == 9 ? QStringLiteral(". ") : QStringLiteral(" ");
    }
    return text;
}

class GridCursorTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
        Frame().resize(1000, 700);
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    }

    void PasteLongText()
    {
        Paste(LongText());
        ASSERT_GT(Grid().GetRowCount(), 100);
        Grid().setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), &Grid());
    }

    CWordGridCtrl& Grid() { return *View().Grid(); }
    QWidget* Focus() { return QApplication::focusWidget() ? QApplication::focusWidget() : &Frame(); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Focus(), key, modifiers);
    }
    // The rows that stand highlighted, and the one the cursor is on.
    std::vector<int> Selected() { return Grid().SelectedRows(); }
    int Current() { return Grid().CurrentRow(); }
    int LastRow() { return Grid().GetRowCount() - 1; }
    std::optional<WordStatus> StatusOf(int row) { return StatusLabels::FromRowStatus(Grid().Rows().GetStatus(row)); }
};

// Each key from row 20 of 150: the row it arrives on is current and the
// only one highlighted. The cases run one after another, so each also starts
// from the column the previous one left the cursor in (a cursor left on "#"
// would select nothing with any later key).
TEST_F(GridCursorTest, EveryMovingKeyMovesTheSelectionWithTheCursor)
{
    PasteLongText();
    const int last = LastRow();
    // Expected row; kUp and kDown stand for "some row above/below", where
    // the page's height decides how far.
    constexpr int kUp = -1;
    constexpr int kDown = -2;
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row;
    };
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
    for (const Case& c : {Case{"Home", Qt::Key_Home, none, 1}, Case{"Down", Qt::Key_Down, none, 21},
                          Case{"End", Qt::Key_End, none, last}, Case{"Up", Qt::Key_Up, none, 19},
                          Case{"Ctrl+Home", Qt::Key_Home, ctrl, 1}, Case{"Ctrl+End", Qt::Key_End, ctrl, last},
                          Case{"Page Down", Qt::Key_PageDown, none, kDown}, Case{"Page Up", Qt::Key_PageUp, none, kUp},
                          Case{"Ctrl+Down", Qt::Key_Down, ctrl, 21}, Case{"Ctrl+Up", Qt::Key_Up, ctrl, 19},
                          Case{"Ctrl+Page Down", Qt::Key_PageDown, ctrl, kDown}, Case{"Left", Qt::Key_Left, none, 20},
                          Case{"Right", Qt::Key_Right, none, 20}}) {
        SCOPED_TRACE(c.name);
        Grid().GoToRow(20);
        Press(c.key, c.modifiers);
        const int row = Current();
        if (c.row == kUp)
            EXPECT_LT(row, 20);
        else if (c.row == kDown)
            EXPECT_GT(row, 20);
        else
            EXPECT_EQ(row, c.row);
        EXPECT_EQ(Selected(), std::vector<int>{row});
        EXPECT_NE(Grid().currentIndex().column(), COL_NUMBER);
    }
    // Left from the tick box stays on the row rather than going to "#".
    Grid().setCurrentIndex(Grid().model()->index(4, COL_SELECT));
    Press(Qt::Key_Left);
    EXPECT_EQ(Current(), 5);
    EXPECT_EQ(Selected(), std::vector<int>{5});
}

// A click anywhere in a row selects the row, "#" included; Ctrl and Shift
// add to the selection there as elsewhere, and the keys go on from it.
TEST_F(GridCursorTest, AClickAnywhereInARowSelectsIt)
{
    PasteLongText();
    struct Case {
        const char* name;
        int row;
        int column;
        Qt::KeyboardModifiers modifiers;
        std::vector<int> selected;
    };
    const Qt::KeyboardModifiers none;
    for (const Case& c :
         {Case{"#", 7, COL_NUMBER, none, {7}}, Case{"word", 3, COL_WORD, none, {3}},
          Case{"# again", 12, COL_NUMBER, none, {12}}, Case{"Ctrl on #", 5, COL_NUMBER, Qt::ControlModifier, {5, 12}},
          Case{"count", 9, COL_COUNT, none, {9}}, Case{"Shift on #", 11, COL_NUMBER, Qt::ShiftModifier, {9, 10, 11}}}) {
        SCOPED_TRACE(c.name);
        const QRect cell = Grid().visualRect(Grid().model()->index(c.row - 1, c.column));
        ASSERT_TRUE(cell.isValid());
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, c.modifiers, cell.center());
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(Current(), c.row);
        EXPECT_NE(Grid().currentIndex().column(), COL_NUMBER);
    }
    // The cursor left by a click on "#" goes on with the keys, and Ctrl+K
    // marks the row it arrives on.
    const QRect cell = Grid().visualRect(Grid().model()->index(3, COL_NUMBER));
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, cell.center());
    Press(Qt::Key_Down);
    EXPECT_EQ(Selected(), std::vector<int>{5});
    Press(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(StatusOf(5), WordStatus::Known);
    EXPECT_EQ(StatusOf(4), WordStatus::New);
}

TEST_F(GridCursorTest, ShiftWithAMovingKeyExtendsTheSelection)
{
    PasteLongText();
    const int last = LastRow();
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int first;
        int end;
    };
    const Qt::KeyboardModifiers shift(Qt::ShiftModifier);
    const Qt::KeyboardModifiers ctrlShift(Qt::ControlModifier | Qt::ShiftModifier);
    for (const Case& c :
         {Case{"Shift+End", Qt::Key_End, shift, 20, last}, Case{"Shift+Home", Qt::Key_Home, shift, 1, 20},
          Case{"Ctrl+Shift+End", Qt::Key_End, ctrlShift, 20, last},
          Case{"Ctrl+Shift+Home", Qt::Key_Home, ctrlShift, 1, 20}, Case{"Shift+Down", Qt::Key_Down, shift, 20, 21}}) {
        SCOPED_TRACE(c.name);
        Grid().GoToRow(20);
        Press(c.key, c.modifiers);
        const std::vector<int> selected = Selected();
        ASSERT_FALSE(selected.empty());
        EXPECT_EQ(selected.front(), c.first);
        EXPECT_EQ(selected.back(), c.end);
        EXPECT_EQ(selected.size(), static_cast<std::size_t>(c.end - c.first + 1));
        EXPECT_EQ(Current(), c.first == 20 ? c.end : c.first);
    }
}

// What the keys reach, the marks act on: the word under the cursor, not one
// highlighted before.
TEST_F(GridCursorTest, CtrlKAndCtrlLMarkTheRowTheCursorIsOn)
{
    PasteLongText();
    const WordRows& rows = Grid().Rows();
    Grid().GoToRow(20);
    Press(Qt::Key_Home);
    Press(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(StatusOf(1), WordStatus::Known);
    Press(Qt::Key_End, Qt::ControlModifier);
    Press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(StatusOf(LastRow()), WordStatus::Learning);
    Press(Qt::Key_Home, Qt::ControlModifier);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(StatusOf(3), WordStatus::Learning);
    for (const int row : {2, 20, LastRow() - 1})
        EXPECT_EQ(StatusOf(row), WordStatus::New) << row;

    // Find-as-you-type leaves the cursor and the highlight on the word
    // found, and Ctrl+K from the field marks it.
    const std::string wanted = rows.GetWord(40);
    Press(Qt::Key_F, Qt::ControlModifier);
    auto* search = View().findChild<QLineEdit*>("searchEdit");
    ASSERT_EQ(Focus(), search);
    QTest::keyClicks(search, QString::fromStdString(wanted));
    const int found = rows.FindWord(wanted);
    EXPECT_EQ(Current(), found);
    EXPECT_EQ(Selected(), std::vector<int>{found});
    Press(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(StatusOf(found), WordStatus::Known);

    // Ticked rows take the mark together when the cursor is on one of them.
    Grid().setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Home, Qt::ControlModifier);
    Press(Qt::Key_Down);
    Press(Qt::Key_Space);
    Press(Qt::Key_End);
    Press(Qt::Key_Space);
    Press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(StatusOf(2), WordStatus::New);
    EXPECT_EQ(StatusOf(LastRow()), WordStatus::New);
    EXPECT_EQ(StatusOf(1), WordStatus::Known) << "a row not ticked keeps its mark";
}

// Ctrl+V (and Edit > Paste Text) analyses the clipboard's text wherever the
// focus is in the window, except in a text field, which pastes into itself.
TEST_F(GridCursorTest, CtrlVPastesTheClipboardsText)
{
    auto* paste = Frame().findChild<QAction*>("actionPasteText");
    ASSERT_NE(paste, nullptr);
    EXPECT_TRUE(paste->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_V)));
    EXPECT_TRUE(paste->isEnabled());
    QApplication::clipboard()->setText(LongText());

    auto* search = View().findChild<QLineEdit*>("searchEdit");
    ASSERT_NE(search, nullptr);
    search->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Grid().GetRowCount(), 1) << "the search field took the text";
    EXPECT_FALSE(search->text().isEmpty());
    search->clear();

    Grid().setFocus(Qt::TabFocusReason);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Grid().GetRowCount(), 151);
    EXPECT_FALSE(paste->isEnabled()) << "one text to a document";
    EXPECT_FALSE(Frame().findChild<QAction*>("actionImport")->isEnabled());
    // The key does nothing more on an analysed document.
    QApplication::clipboard()->setText(SampleText());
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Grid().GetRowCount(), 151);
}

TEST_F(GridCursorTest, CtrlShiftOOpensTheImport)
{
    auto* import = Frame().findChild<QAction*>("actionImport");
    ASSERT_NE(import, nullptr);
    EXPECT_TRUE(import->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)));
    const QString path = Path("palabras.txt");
    ASSERT_TRUE(WriteBytes(path, LongText().toUtf8()));
    m_prompts.QueueFileName(path);
    Grid().setFocus(Qt::TabFocusReason);
    Press(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(m_prompts.m_dialogs.size(), 1);
    EXPECT_TRUE(m_prompts.m_dialogs[0].startsWith("open:"));
    EXPECT_EQ(Grid().GetRowCount(), 151);
}

} // namespace
