/*
 * Drives the real export options dialog through its widgets and checks what it shows and what it
 * leaves in AppSettings. A test queues a callback in a ScriptedPromptService, then calls
 * RunExportOptions; the callback gets the running dialog, edits it, clicks a button and returns
 * the dialog's result, which decides whether the settings are stored. Tests that only look at the
 * dialog build one straight from the settings and need no callback. The stored limits carry the
 * tick box in their sign, so most round trips check a number and a box through one integer.
 */
#include "ScriptedPromptService.h"
#include "platform/PromptService.h"
#include "settings/AppSettings.h"
#include "ui/CExportOptionsDlg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// What the user leaves in the dialog before OK; unset parts stay as filled.
struct Edits {
    // An empty optional is not the same as false or "": false unticks the box and "" clears the
    // field, while an empty optional makes Apply leave the widget alone.
    std::optional<bool> maxEntriesOn;
    std::optional<QString> maxEntries;
    std::optional<bool> maxCountOn;
    std::optional<QString> maxCount;
    std::optional<bool> minCountOn;
    std::optional<QString> minCount;
    std::optional<bool> includeTranslation;

    // Built a piece at a time: Edits().MinOn(true).Min("2").
    Edits EntriesOn(bool v) const
    {
        // Works on a copy and returns it, so a chain can start from a temporary and sit in a case
        // table. A call whose result is dropped changes nothing.
        Edits e = *this;
        e.maxEntriesOn = v;
        return e;
    }
    Edits Entries(QString v) const
    {
        Edits e = *this;
        e.maxEntries = v;
        return e;
    }
    Edits MaxOn(bool v) const
    {
        Edits e = *this;
        e.maxCountOn = v;
        return e;
    }
    Edits Max(QString v) const
    {
        Edits e = *this;
        e.maxCount = v;
        return e;
    }
    Edits MinOn(bool v) const
    {
        Edits e = *this;
        e.minCountOn = v;
        return e;
    }
    Edits Min(QString v) const
    {
        Edits e = *this;
        e.minCount = v;
        return e;
    }
    Edits Translation(bool v) const
    {
        Edits e = *this;
        e.includeTranslation = v;
        return e;
    }
};

// Puts the edits into the widgets. setText does not ask a validator, so text that could not be
// typed, such as "ten", still gets in and reaches the check behind OK. Within a row the box is set
// before the number, so the text of the case is what stands there whatever the toggle does to its
// field.
void Apply(CExportOptionsDlg& dlg, const Edits& e)
{
    if (e.maxEntriesOn)
        dlg.m_maxEntriesCheck->setChecked(*e.maxEntriesOn);
    if (e.maxEntries)
        dlg.m_maxEntriesEdit->setText(*e.maxEntries);
    if (e.maxCountOn)
        dlg.m_maxCountCheck->setChecked(*e.maxCountOn);
    if (e.maxCount)
        dlg.m_maxCountEdit->setText(*e.maxCount);
    if (e.minCountOn)
        dlg.m_minCountCheck->setChecked(*e.minCountOn);
    if (e.minCount)
        dlg.m_minCountEdit->setText(*e.minCount);
    if (e.includeTranslation)
        dlg.m_includeTranslationCheck->setChecked(*e.includeTranslation);
}

// The dialog as the user finds it: box and number of each row.
struct Shown {
    // The numbers are kept as the text on screen, so a stray sign or blank counts as a difference:
    // after "  +7\t" the reopened field has to read "7".
    bool maxEntriesOn;
    QString maxEntries;
    bool maxCountOn;
    QString maxCount;
    bool minCountOn;
    QString minCount;
    bool includeTranslation;

    bool operator==(const Shown&) const = default;
};

Shown Read(const CExportOptionsDlg& dlg)
{
    // Filled by position, so the order must follow the members of Shown. Two rows swapped here
    // would still compile, since their types are the same.
    return {dlg.m_maxEntriesCheck->isChecked(),        dlg.m_maxEntriesEdit->text(),
            dlg.m_maxCountCheck->isChecked(),          dlg.m_maxCountEdit->text(),
            dlg.m_minCountCheck->isChecked(),          dlg.m_minCountEdit->text(),
            dlg.m_includeTranslationCheck->isChecked()};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Shown.
// A failed comparison then reads like "entries 1/1000, max 0/100, min 0/1, translation 1" instead
// of raw bytes.
void PrintTo(const Shown& s, std::ostream* os)
{
    *os << "entries " << s.maxEntriesOn << "/" << s.maxEntries.toStdString() << ", max " << s.maxCountOn << "/"
        << s.maxCount.toStdString() << ", min " << s.minCountOn << "/" << s.minCount.toStdString() << ", translation "
        << s.includeTranslation;
}

// Runs the options the way the view does, with the user's edits and OK.
bool RunWithEdits(AppSettings& settings, const Edits& edits)
{
    // RunExportOptions is not handed this object, so it must exist, with its callback queued,
    // before the call below.
    ScriptedPromptService prompts;
    prompts.QueueDialog([&edits](QDialog& d) {
        // An unchecked cast: it holds only as long as the dialog that takes this queue entry is a
        // CExportOptionsDlg.
        auto& dlg = static_cast<CExportOptionsDlg&>(d);
        Apply(dlg, edits);
        // click() runs the connected slots before it returns, so result() on the next line already
        // reflects what OK decided.
        dlg.m_okButton->click();
        return dlg.result();
    });
    return CExportOptionsDlg::RunExportOptions(nullptr, settings);
}

// Builds a fresh dialog from the settings without running it, so what it reads can only have come
// from the stored values, not from widgets of an earlier dialog.
Shown ShownFor(const AppSettings& settings)
{
    CExportOptionsDlg dlg(settings);
    return Read(dlg);
}

TEST(ExportOptionsDialog, FirstRunShowsTheDefaults)
{
    const AppSettings settings;
    // The two unticked limits are stored as -100 and -1 but shown without the sign.
    EXPECT_EQ(ShownFor(settings), (Shown{true, "1000", false, "100", false, "1", true}));
    CExportOptionsDlg dlg(settings);
    EXPECT_EQ(dlg.windowTitle(), "Export options");
    // The dialog is never shown here; focusWidget() still names the child that will have the focus
    // once it is.
    EXPECT_EQ(dlg.focusWidget(), dlg.m_maxEntriesCheck) << "the first row first";
    EXPECT_TRUE(dlg.m_okButton->isDefault());
    // With the default purpose this pointer stays null, so code that serves both purposes has to
    // test it before use.
    EXPECT_EQ(dlg.m_openReportCheck, nullptr) << "only the HTML report asks about opening";
}

struct RoundTripCase {
    const char* name;
    Edits edits;
    // The sign holds the box and the size holds the number: 1000 is ticked with 1000, -100 is
    // unticked with 100 kept for next time. 0 has no sign to spare and reads back as unticked.
    std::int32_t maxEntries, maxCount, minCount; // stored afterwards
    bool includeTranslation;
    Shown reopened;
};

class ExportOptionsRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(ExportOptionsRoundTrip, StoresWhatTheUserLeftAndShowsItAgain)
{
    const RoundTripCase& c = GetParam();
    AppSettings settings;
    // The assignment replaces all the flags, so the translation bit is given again; the cases that
    // leave its box alone expect it still set.
    settings.m_flags = AppSettings::kFlagIncludeTranslation | 4; // a bit the dialog must not touch

    EXPECT_TRUE(RunWithEdits(settings, c.edits)) << "OK confirms the options";

    EXPECT_EQ(settings.m_htmlMaxEntries, c.maxEntries);
    EXPECT_EQ(settings.m_htmlMaxCount, c.maxCount);
    EXPECT_EQ(settings.m_htmlMinCount, c.minCount);
    EXPECT_EQ(settings.IsFlagSet(AppSettings::kFlagIncludeTranslation), c.includeTranslation);
    EXPECT_TRUE(settings.IsFlagSet(4));
    // Closes the circle: the stored numbers are turned back into boxes and texts by a second
    // dialog.
    EXPECT_EQ(ShownFor(settings), c.reopened);
}

// The ends of what a stored limit can hold. ParseInteger accepts both and refuses the next number
// beyond either.
const std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
const std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

// Each case lists the stored entries, maximum and minimum in that order, then the translation flag
// and the reopened dialog. Minimum ticked with "2" stores 2; unticked with "7" it stores -7 and
// comes back as an unticked 7. The names become part of the test names, so they must be unique and
// made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(Cases, ExportOptionsRoundTrip,
                         ::testing::Values(
                             RoundTripCase{
                                 "Untouched", {}, 1000, -100, -1, true, {true, "1000", false, "100", false, "1", true}},
                             RoundTripCase{"MinimumTickedWith2",
                                           Edits().MinOn(true).Min("2"),
                                           1000,
                                           -100,
                                           2,
                                           true,
                                           {true, "1000", false, "100", true, "2", true}},
                             RoundTripCase{"MaxEntriesUnticked",
                                           Edits().EntriesOn(false),
                                           -1000,
                                           -100,
                                           -1,
                                           true,
                                           {false, "1000", false, "100", false, "1", true}},
                             // A limit switched off keeps its number, 0 included.
                             RoundTripCase{"MaximumUntickedWithZero",
                                           Edits().MaxOn(false).Max("0"),
                                           1000,
                                           0,
                                           -1,
                                           true,
                                           {true, "1000", false, "0", false, "1", true}},
                             RoundTripCase{"MinimumUntickedWith7",
                                           Edits().MinOn(false).Min("7"),
                                           1000,
                                           -100,
                                           -7,
                                           true,
                                           {true, "1000", false, "100", false, "7", true}},
                             RoundTripCase{"BlanksAndPlusSign",
                                           Edits().Entries("  +7\t"),
                                           7,
                                           -100,
                                           -1,
                                           true,
                                           {true, "7", false, "100", false, "1", true}},
                             RoundTripCase{"LargestNumber",
                                           Edits().MaxOn(true).Max("2147483647"),
                                           1000,
                                           kMax32,
                                           -1,
                                           true,
                                           {true, "1000", true, "2147483647", false, "1", true}},
                             RoundTripCase{"TranslationUnticked",
                                           Edits().Translation(false),
                                           1000,
                                           -100,
                                           -1,
                                           false,
                                           {true, "1000", false, "100", false, "1", false}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExportOptionsDialog, CancelChangesNothingAndSaysSo)
{
    AppSettings settings;
    // Not the default of 1000, so the check tells three outcomes apart: 20 is untouched, 1000
    // would be a reset, and -5 would be the unticked "5" stored in spite of Cancel.
    settings.m_htmlMaxEntries = 20;
    ScriptedPromptService prompts;
    prompts.QueueDialog([](QDialog& d) {
        auto& dlg = static_cast<CExportOptionsDlg&>(d);
        // The edits are made before Cancel on purpose; a dialog that wrote to the settings as the
        // user typed would fail here.
        Apply(dlg, Edits().EntriesOn(false).Entries("5").Translation(false));
        dlg.m_cancelButton->click();
        return dlg.result();
    });
    EXPECT_FALSE(CExportOptionsDlg::RunExportOptions(nullptr, settings));
    EXPECT_EQ(settings.m_htmlMaxEntries, 20);
    EXPECT_EQ(settings.m_htmlMaxCount, -100);
    EXPECT_TRUE(settings.IsFlagSet(AppSettings::kFlagIncludeTranslation));
}

struct BadFieldCase {
    const char* name;
    Edits edits;
    // A pointer to member, because the table is built before any dialog exists. The test joins it
    // to the live dialog with dlg.*c.focused.
    QLineEdit* CExportOptionsDlg::*focused;
    QString message;
};

class ExportOptionsBadField : public ::testing::TestWithParam<BadFieldCase> {};

// OK with a field that holds no number the dialog can keep leaves the dialog
// open with a message that names the field, the focus on the first such field
// from the top and its text as typed, selected; once mended, OK goes through.
TEST_P(ExportOptionsBadField, KeepsTheDialogOpenOnTheFirstBadField)
{
    const BadFieldCase& c = GetParam();
    AppSettings settings;
    ScriptedPromptService prompts;
    // The callback only notes what it saw in these locals, and the checks follow once the run is
    // over. They start as false, so a callback that never ran fails the test.
    bool stayedOpen = false;
    bool focusOnBadField = false;
    bool badTextSelected = false;
    QString keptText;
    prompts.QueueDialog([&](QDialog& d) {
        auto& dlg = static_cast<CExportOptionsDlg&>(d);
        // isVisible() below tells whether OK closed the dialog, which means something only if it
        // was visible before the click.
        dlg.show();
        Apply(dlg, c.edits);
        QLineEdit* bad = dlg.*c.focused;
        // Taken after the edits and before OK, to tell whether the refusal rewrote the text.
        const QString typed = bad->text();
        dlg.m_okButton->click();
        stayedOpen = dlg.isVisible() && dlg.result() != QDialog::Accepted;
        focusOnBadField = dlg.focusWidget() == bad;
        // For the empty field both sides are empty, so this holds there without a selection.
        badTextSelected = bad->selectedText() == bad->text();
        // The marker, not an empty string, stands for a changed text, since empty is a proper
        // result in the EmptyMinimum case.
        keptText = bad->text() == typed ? typed : QStringLiteral("<changed>");
        // All three fields are mended, because a case can spoil more than one. 3 is valid whether
        // a limit is ticked or not, so the boxes can stay as the case left them.
        for (QLineEdit* edit : {dlg.m_maxCountEdit, dlg.m_minCountEdit, dlg.m_maxEntriesEdit})
            edit->setText("3");
        dlg.m_okButton->click();
        return dlg.result();
    });

    EXPECT_TRUE(CExportOptionsDlg::RunExportOptions(nullptr, settings)) << "the mended dialog ends with OK";
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(focusOnBadField);
    EXPECT_TRUE(badTextSelected);
    EXPECT_NE(keptText, "<changed>");
    // Exactly one message: the first OK stops at the first bad field even when two are bad, and
    // the second OK raises none.
    EXPECT_EQ(prompts.m_messages, QStringList{c.message});
}

// Range and sign are refused with different messages. 2147483648 is one above the largest 32-bit
// number and counts as no whole number, while -2147483648 still parses and is refused as negative.
// A negative number is refused even in an unticked row, because the sign is needed for the box: a
// ticked -5 would be stored just like an unticked 5. A ticked 0 is refused for a like reason, as 0
// reads back as switched off.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportOptionsBadField,
    ::testing::Values(
        BadFieldCase{"LettersInMaximum", Edits().Max("ten"), &CExportOptionsDlg::m_maxCountEdit,
                     "Maximum count: please enter a whole number."},
        BadFieldCase{"EmptyMinimum", Edits().Min(""), &CExportOptionsDlg::m_minCountEdit,
                     "Minimum count: please enter a whole number."},
        // The fields are checked as they stand, top to bottom.
        BadFieldCase{"EntriesBeforeMinimum", Edits().Min("1x").Entries("lots"), &CExportOptionsDlg::m_maxEntriesEdit,
                     "Maximum number of entries: please enter a whole number."},
        BadFieldCase{"TooLargeForEntries", Edits().Entries("2147483648"), &CExportOptionsDlg::m_maxEntriesEdit,
                     "Maximum number of entries: please enter a whole number."},
        BadFieldCase{"NegativeMaximumTicked", Edits().MaxOn(true).Max("-5"), &CExportOptionsDlg::m_maxCountEdit,
                     "Maximum count: a count cannot be negative. Please enter 0 or more."},
        BadFieldCase{"NegativeMaximumUnticked", Edits().MaxOn(false).Max("-5"), &CExportOptionsDlg::m_maxCountEdit,
                     "Maximum count: a count cannot be negative. Please enter 0 or more."},
        BadFieldCase{"SmallestNumber", Edits().MinOn(true).Min("-2147483648"), &CExportOptionsDlg::m_minCountEdit,
                     "Minimum count: a count cannot be negative. Please enter 0 or more."},
        BadFieldCase{"ZeroInATickedLimit", Edits().MaxOn(true).Max("0"), &CExportOptionsDlg::m_maxCountEdit,
                     "Maximum count: a limit that is switched on must be at least 1. Enter a larger number, or untick "
                     "the limit to switch it off."}),
    [](const auto& info) { return std::string(info.param.name); });

// Typed key by key, a field takes only what can become a whole number: the
// letters do not go in, a minus sign does and stays as typed.
TEST(ExportOptionsDialog, TheFieldsTakeOnlyWholeNumbersAsTheyAreTyped)
{
    const AppSettings settings;
    CExportOptionsDlg dlg(settings);
    dlg.show();
    // The keys are sent only once the window is really on screen; if that never happens, the cases
    // below are not tried.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    struct Case {
        const char* typed;
        const char* shown;
    };
    // A refused character is dropped and typing goes on, so "4.5" loses the point and becomes
    // "45". Of eleven nines, nine go in: the tenth would make 9999999999, above 2147483647, and so
    // would the eleventh.
    for (const Case& c : {Case{"12ab3", "123"}, Case{"-5x", "-5"}, Case{"+7", "+7"}, Case{"4.5", "45"},
                          Case{"99999999999", "999999999"}}) {
        // Cleared for each case, or the keys would be added to the text left by the one before.
        dlg.m_maxCountEdit->clear();
        dlg.m_maxCountEdit->setFocus();
        QTest::keyClicks(dlg.m_maxCountEdit, c.typed);
        EXPECT_EQ(dlg.m_maxCountEdit->text().toStdString(), c.shown) << c.typed;
    }
}

TEST(ExportOptionsDialog, TheReportsDialogAsksWhetherToOpenTheReport)
{
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open);
        // Fresh settings for each answer, so the flag stored in the first round cannot decide the
        // second.
        AppSettings settings;
        ScriptedPromptService prompts;
        bool shownTicked = false;
        prompts.QueueDialog([&](QDialog& d) {
            auto& dlg = static_cast<CExportOptionsDlg&>(d);
            // The null test comes first, so a dialog without the box fails the check below instead
            // of crashing the run.
            shownTicked = dlg.m_openReportCheck && dlg.m_openReportCheck->isChecked();
            if (dlg.m_openReportCheck)
                dlg.m_openReportCheck->setChecked(open);
            dlg.m_okButton->click();
            return dlg.result();
        });
        ASSERT_TRUE(CExportOptionsDlg::RunExportOptions(nullptr, settings, CExportOptionsDlg::Purpose::HtmlReport));
        EXPECT_TRUE(shownTicked) << "a report opens unless the user says otherwise";
        // The flag is the opposite of the box: leaving it ticked keeps the flag clear, unticking
        // it sets the flag. Fresh settings, with the flag clear, therefore show a ticked box.
        EXPECT_EQ(settings.IsFlagSet(AppSettings::kFlagKeepReportClosed), !open);
        EXPECT_TRUE(settings.IsFlagSet(AppSettings::kFlagIncludeTranslation));
    }
}

TEST(ExportOptionsDialog, ParsesWholeNumbersOnly)
{
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // Blanks count only at the ends: " 42 " is 42, but "+ 1" and "1 2" are nothing. A sign needs a
    // digit right after it, and leading zeros are dropped, not read as octal. The twenty nines
    // would overflow even a 64-bit sum, so a parser that adds up first and checks the range later
    // has to be caught here.
    const Case cases[] = {
        {"0", 0},
        {"-0", 0},
        {"42", 42},
        {" 42 ", 42},
        {"+42", 42},
        {"-42", -42},
        {"\t-1\t", -1},
        {"007", 7},
        {"2147483647", kMax32},
        {"-2147483648", kMin32},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-", std::nullopt},
        {"+ 1", std::nullopt},
        {"1 2", std::nullopt},
        {"4.5", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"ten", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"\u0661", std::nullopt}, // a digit of another script
    };
    for (const Case& c : cases)
        EXPECT_EQ(CExportOptionsDlg::ParseInteger(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
}

TEST(ExportOptionsDialog, TabOrderRunsDownTheRowsThenToTheButtons)
{
    const AppSettings settings;
    // Built for the HTML report, since only then does the box about opening exist and have a place
    // in the order.
    CExportOptionsDlg dlg(settings, nullptr, CExportOptionsDlg::Purpose::HtmlReport);
    const std::vector<QWidget*> expected = {dlg.m_maxEntriesCheck,
                                            dlg.m_maxEntriesEdit,
                                            dlg.m_maxCountCheck,
                                            dlg.m_maxCountEdit,
                                            dlg.m_minCountCheck,
                                            dlg.m_minCountEdit,
                                            dlg.m_includeTranslationCheck,
                                            dlg.m_includeSuggestionsCheck,
                                            dlg.m_openReportCheck,
                                            dlg.m_okButton,
                                            dlg.m_cancelButton};
    std::vector<QWidget*> order;
    QWidget* w = dlg.m_maxEntriesCheck;
    // The focus chain is a ring, so the walk ends when it is back at its start. The test stands at
    // the bottom because the start and the end are the same widget, and testing first would stop
    // at once.
    do {
        // The ring also holds widgets that Tab passes over, such as labels. Only the focus policy
        // is asked, so a disabled field would still be listed.
        if (w->focusPolicy() & Qt::TabFocus)
            order.push_back(w);
        w = w->nextInFocusChain();
    } while (w != dlg.m_maxEntriesCheck);
    EXPECT_EQ(order, expected);
}

} // namespace
