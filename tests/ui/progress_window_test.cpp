// The progress window: its caption, cancelling by Esc and by the Cancel
// button at the next pump, the disabled owner, and the position it keeps.
#include "MemoryProfileStore.h"
#include "ScriptedPromptService.h"
#include "core/WordDataList.h"
#include "platform/PromptService.h"
#include "ui/CProgressWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives each test a visible owner, an empty store and a prompt service that records messages. The
// progress windows are locals of the tests, so they are destroyed before these members and their
// pointers to the owner and the store stay valid.
class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_owner.setGeometry(100, 80, 600, 400);
        m_owner.show();
    }

    // The window as both operations set it up.
    void Open(CProgressWindow& window, bool withCancel, const std::string& title = "Extracting words...")
    {
        // The order matters to the tests: SetBounds comes after SetStepSize and its third argument
        // replaces the step, so the window ends up with steps of 1, not 7.
        window.Begin(title, withCancel);
        window.SetStepSize(7);
        window.SetBounds(0, 100, 1);
        window.SetMessage("Processing...");
    }

    static void PostEsc(QWidget* target)
    {
        // Only queued, so the key waits until events are next processed. The event queue takes
        // ownership of the new event.
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    }

    QMainWindow m_owner;
    MemoryProfileStore m_store;
    // Not passed to any window; it has to exist while a cancelled operation reports, so that the
    // message lands in m_messages.
    ScriptedPromptService m_prompts;
};

struct CaptionCase {
    int lower;
    int upper;
    // Set one after the other; must not be empty, because the last one is also the position
    // expected at the end.
    std::vector<int> positions;
    const char* caption;
    int barValue;
};

class ProgressCaptionTest : public ProgressTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(ProgressCaptionTest, ShowsTheRoundedPercentage)
{
    CProgressWindow window(&m_owner, &m_store);
    window.Begin("Exporting to HTML...", true);
    window.SetBounds(GetParam().lower, GetParam().upper, 1);
    for (int position : GetParam().positions)
        window.SetPosition(position);
    EXPECT_EQ(window.Caption(), GetParam().caption);
    EXPECT_EQ(window.GetPosition(), GetParam().positions.back());
    // The bar keeps to its range while the position and the caption do not: 150 of 100 gives
    // position 150 and "[150%]", but a bar at 100.
    EXPECT_EQ(window.findChild<QProgressBar*>("bar")->value(), GetParam().barValue);
}

// 2 of 3 is 66.7 and shows 67; 1 of 200 is exactly 0.5 and shows 1. The title stays plain until
// the percentage first differs from 0, which is why {0} shows no number but {30, 0} ends with
// "[0%]". 2000000000 of 1 would be 200000000000 percent, so it is held at the largest 32-bit
// number.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ProgressCaptionTest,
    ::testing::Values(CaptionCase{0, 100, {0}, "Exporting to HTML...", 0}, // before any step: plain title
                      CaptionCase{0, 100, {42}, "Exporting to HTML... [42%]", 42},
                      CaptionCase{0, 3, {1}, "Exporting to HTML... [33%]", 1},
                      CaptionCase{0, 3, {2}, "Exporting to HTML... [67%]", 2},        // rounded, not cut
                      CaptionCase{0, 200, {1}, "Exporting to HTML... [1%]", 1},       // exactly one half rounds up
                      CaptionCase{0, 100, {150}, "Exporting to HTML... [150%]", 100}, // the bar stays full
                      CaptionCase{0, 100, {30, 0}, "Exporting to HTML... [0%]", 0},   // back to 0 is a change
                      CaptionCase{5, 5, {3, 9}, "Exporting to HTML...", 5},           // lower == upper: always 0%
                      CaptionCase{10, 0, {5}, "Exporting to HTML...", 10},            // lower > upper as well
                      CaptionCase{0, 1, {2000000000}, "Exporting to HTML... [2147483647%]", 1})); // no overflow

TEST_F(ProgressTest, CaptionChangesOnlyOnWholePercentSteps)
{
    CProgressWindow window(&m_owner, &m_store);
    Open(window, false);
    window.SetBounds(0, 1000, 1);
    // Made after Open, so the title set there is not counted.
    QSignalSpy titles(&window, &QWidget::windowTitleChanged);
    for (int i = 0; i < 4; ++i)
        window.Advance();
    EXPECT_EQ(window.Caption(), "Extracting words..."); // 0.4 % still reads 0
    EXPECT_EQ(titles.count(), 0);
    for (int i = 4; i < 1000; ++i)
        window.Advance();
    EXPECT_EQ(window.Caption(), "Extracting words... [100%]");
    // With 1000 steps the title first reads 1% at step 5 (0.5 rounds up), 2% at step 15 and 100%
    // at step 995: one change for each percent, none in between.
    EXPECT_EQ(titles.count(), 100);
}

TEST_F(ProgressTest, AdvanceUsesTheStepThatSetBoundsLeft)
{
    CProgressWindow window(&m_owner, &m_store);
    Open(window, false); // SetStepSize(7), then SetBounds(..., 1)
    window.Advance();
    window.Advance();
    // Two steps of 1. Had the 7 survived SetBounds, this would be 14.
    EXPECT_EQ(window.GetPosition(), 2);
    window.SetStepSize(10);
    window.Advance();
    EXPECT_EQ(window.GetPosition(), 12);
}

TEST_F(ProgressTest, MessageIsPlainTextCutTo511Characters)
{
    CProgressWindow window(&m_owner, &m_store);
    Open(window, false);
    auto* message = window.findChild<QLabel*>("message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "Processing...");
    window.SetMessage(std::string(600, 'x'));
    // The cut is silent: 600 characters go in and the first 511 are kept.
    EXPECT_EQ(message->text().size(), 511);
    window.SetMessage("R&D \u00e9t\u00e9"); // "&" shown as it is
    EXPECT_EQ(message->text(), QString::fromUtf8("R&D \u00E9t\u00E9"));
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
}

TEST_F(ProgressTest, CancelButtonOnlyWhenAsked)
{
    CProgressWindow without(&m_owner, &m_store);
    Open(without, false);
    // Searched without a name, so a push button of any kind would be found.
    EXPECT_EQ(without.findChild<QPushButton*>(), nullptr);
    without.End();

    CProgressWindow with(&m_owner, &m_store);
    Open(with, true);
    auto* button = with.findChild<QPushButton*>("cancelButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), " Cancel ");
}

TEST_F(ProgressTest, LayoutFitsItsTextAtALargeFont)
{
    QFont big = QApplication::font();
    // Three times the usual size, set before Open, so fixed pixel sizes in the layout would cut
    // the text off.
    big.setPointSize(big.pointSize() * 3);
    CProgressWindow window(&m_owner, &m_store);
    window.setFont(big);
    Open(window, true);
    auto* message = window.findChild<QLabel*>("message");
    auto* button = window.findChild<QPushButton*>("cancelButton");
    const QFontMetrics metrics(message->font());
    // Room for four lines: three line spacings plus the height of the last line.
    EXPECT_GE(message->height(), metrics.lineSpacing() * 3 + metrics.height());
    EXPECT_GE(message->width(), metrics.horizontalAdvance("Processing..."));
    EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(" Cancel "));
    EXPECT_TRUE(window.rect().contains(button->geometry()));
}

// --- cancelling -----------------------------------------------------------------

enum class CancelBy { EscOnWindow, EscOnOwner, EscWithoutButton, CancelButton };

class ProgressCancelTest : public ProgressTest, public ::testing::WithParamInterface<CancelBy> {};

TEST_P(ProgressCancelTest, CancelsAtTheNextPump)
{
    CProgressWindow window(&m_owner, &m_store);
    // One input runs without the button, to show that Esc cancels even where no Cancel button is
    // offered.
    Open(window, GetParam() != CancelBy::EscWithoutButton);
    switch (GetParam()) {
    case CancelBy::EscOnWindow:
    case CancelBy::EscWithoutButton: PostEsc(&window); break;
    case CancelBy::EscOnOwner:
        PostEsc(&m_owner); // disabled, but Esc there still means the operation
        break;
    case CancelBy::CancelButton:
        // Queued like the posted keys, so the click also waits for the pump. A direct click would
        // run at once and spoil the check that nothing has happened yet.
        QMetaObject::invokeMethod(window.findChild<QPushButton*>("cancelButton"), "click", Qt::QueuedConnection);
        break;
    }
    // Nothing happens until the operation lets the window look.
    EXPECT_FALSE(window.WasCancelled());
    window.PumpMessages();
    EXPECT_TRUE(window.WasCancelled());
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(m_owner.isEnabled());

    // Later calls are harmless and change nothing.
    const QString caption = window.Caption();
    // The operation may still be in its loop when the window is cancelled, so further progress
    // calls must be accepted; 90 would otherwise show as a new caption.
    window.SetPosition(90);
    window.Advance();
    window.PumpMessages();
    EXPECT_EQ(window.Caption(), caption);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.WasCancelled());
}

INSTANTIATE_TEST_SUITE_P(Inputs, ProgressCancelTest,
                         ::testing::Values(CancelBy::EscOnWindow, CancelBy::EscOnOwner, CancelBy::EscWithoutButton,
                                           CancelBy::CancelButton));

TEST_F(ProgressTest, OtherKeysDoNotCancel)
{
    CProgressWindow window(&m_owner, &m_store);
    Open(window, true);
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier));
    // Delivers both keys. Without it the check would pass with the keys still waiting in the
    // queue.
    window.PumpMessages();
    EXPECT_FALSE(window.WasCancelled());
}

TEST_F(ProgressTest, EscAfterTheWindowEndedReachesOthersAgain)
{
    {
        CProgressWindow window(&m_owner, &m_store);
        Open(window, false);
        window.End();
    }
    // No filter is left behind to swallow the owner's own Esc.
    struct EscCounter : QObject {
        int count = 0;
        // Filters on the application run before those on the object, so one left behind that
        // swallowed Esc would keep the count at 0. Returning false lets the event go on to the
        // owner.
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress)
                ++count;
            return false;
        }
    } counter;
    m_owner.installEventFilter(&counter);
    PostEsc(&m_owner);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.count, 1);
}

TEST_F(ProgressTest, ExtractionStopsAndReportsWhenEscWasPressed)
{
    WordDataList list;
    std::string text;
    // 500 sentences of seven words, 3500 in a full run; a smaller total shows that the extraction
    // broke off.
    for (int i = 0; i < 500; ++i)
        text += "One more sentence with words in it. ";
    list.Sample().m_text = text;
    list.Sample().SplitIntoSentences();

    // Open is not called: ExtractWords gets a window that has not begun, with Esc already waiting
    // in the queue.
    CProgressWindow window(&m_owner, &m_store);
    PostEsc(&m_owner); // pressed before the first pump
    list.ExtractWords(window);
    EXPECT_TRUE(window.WasCancelled());
    EXPECT_EQ(m_prompts.m_messages, QStringList{"Operation Cancelled"});
    EXPECT_LT(list.GetTotal(), 500 * 7); // stopped early
    EXPECT_TRUE(m_owner.isEnabled());
}

TEST_F(ProgressTest, ReportCancelledShowsTheMessageOverAUsableOwner)
{
    CProgressWindow window(&m_owner, &m_store);
    Open(window, true);
    window.Cancel();
    // Cancel has already enabled the owner again, so the message does not appear over a window
    // that takes no input.
    window.ReportCancelled();
    EXPECT_EQ(m_prompts.m_messages, QStringList{"Operation Cancelled"});
    EXPECT_TRUE(m_owner.isEnabled());
}

// --- the owner while modal --------------------------------------------------------

TEST_F(ProgressTest, OwnerIsDisabledWhileModalAndEnabledAfterEnd)
{
    QWidget child(&m_owner); // the view: its top-level window is disabled
    CProgressWindow window(&child, &m_store);
    Open(window, false);
    EXPECT_TRUE(window.IsModal());
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(m_owner.isEnabled());
    // The window belongs to the owner just disabled, yet must take input itself, or Esc and Cancel
    // could not reach it.
    EXPECT_TRUE(window.isEnabled());
    window.End();
    EXPECT_FALSE(window.IsModal());
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(m_owner.isEnabled());
}

TEST_F(ProgressTest, DestructionEnablesTheOwnerWithoutEnd)
{
    {
        CProgressWindow window(&m_owner, &m_store);
        Open(window, false);
        // Makes sure the owner really was disabled; otherwise the check after the block would
        // prove nothing.
        ASSERT_FALSE(m_owner.isEnabled());
    }
    EXPECT_TRUE(m_owner.isEnabled());
}

TEST_F(ProgressTest, OwnerDisabledBeforehandStaysDisabled)
{
    m_owner.setEnabled(false);
    {
        CProgressWindow window(&m_owner, &m_store);
        Open(window, false);
        // End puts back the state it found rather than simply enabling the owner.
        window.End();
    }
    EXPECT_FALSE(m_owner.isEnabled());
    m_owner.setEnabled(true);
}

// --- the position it keeps -----------------------------------------------------------

TEST_F(ProgressTest, PositionIsSavedOnEndAndRestoredNextTime)
{
    {
        CProgressWindow window(&m_owner, &m_store);
        Open(window, false);
        window.move(123, 77);
        window.End();
    }
    // Each coordinate is stored as decimal text under its own key, and the next window on the same
    // store reads both back.
    EXPECT_EQ(m_store.GetRaw("Settings", "X"), "123");
    EXPECT_EQ(m_store.GetRaw("Settings", "Y"), "77");
    CProgressWindow next(&m_owner, &m_store);
    Open(next, false);
    EXPECT_EQ(next.pos(), QPoint(123, 77));
}

TEST_F(ProgressTest, CancelSavesWhereTheWindowStood)
{
    CProgressWindow window(&m_owner, &m_store);
    Open(window, true);
    window.move(40, 30);
    window.Cancel();
    // End is not called here, so Cancel itself must have done the saving.
    EXPECT_EQ(m_store.GetRaw("Settings", "X"), "40");
    EXPECT_EQ(m_store.GetRaw("Settings", "Y"), "30");
}

struct StoredPosition {
    const char* name;
    const char* x; // nullptr: not stored
    const char* y;
};

class ProgressCentredTest : public ProgressTest, public ::testing::WithParamInterface<StoredPosition> {};

TEST_P(ProgressCentredTest, OpensCentredOnItsOwner)
{
    // A null pointer writes no key at all, which is a different case from a key with an unusable
    // value.
    if (GetParam().x)
        m_store.SetRaw("Settings", "X", GetParam().x);
    if (GetParam().y)
        m_store.SetRaw("Settings", "Y", GetParam().y);
    CProgressWindow window(&m_owner, &m_store);
    Open(window, false);
    const QPoint centre = window.frameGeometry().center();
    const QPoint ownerCentre = m_owner.frameGeometry().center();
    // The distance is the sum of both offsets. Halving odd widths and heights can shift each
    // centre by a pixel or so.
    EXPECT_LE((centre - ownerCentre).manhattanLength(), 4) // rounding of odd sizes
        << centre.x() << "," << centre.y() << " vs " << ownerCentre.x() << "," << ownerCentre.y();
}

// In each stored pair one coordinate is a usable 10, so a single bad one is enough to drop both
// and centre the window.
INSTANTIATE_TEST_SUITE_P(
    Positions, ProgressCentredTest,
    ::testing::Values(StoredPosition{"none", nullptr, nullptr}, StoredPosition{"negativeX", "-5", "10"},
                      StoredPosition{"negativeY", "10", "-1"}, StoredPosition{"beyondTheScreen", "100000", "10"},
                      StoredPosition{"belowTheScreen", "10", "100000"}, StoredPosition{"notANumber", "left", "10"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressTest, WithoutAStoreNothingIsKept)
{
    // Open and End both run with a null store here, so neither may count on having one.
    CProgressWindow window(&m_owner, nullptr);
    Open(window, false);
    window.End();
    EXPECT_EQ(m_store.GetValueCount(), 0u);
}

} // namespace
