/*
 * Tests of CWordDetailsDlg, which shows a word with its translation, count and frequency and
 * returns what the user decided: no change, a new translation or deletion. Most tests queue a
 * handler that plays the user, then call EditWordDetails and check the returned action together
 * with the prompts recorded on the way. The clipboard, tab order and Alt key tests work on a
 * dialog they own, without a modal run. Clipboard and default locale are shared by the whole
 * process, so tests set the clipboard before they depend on it and put the locale back.
 */
#include "ScriptedPromptService.h"
#include "platform/DesktopShell.h"
#include "platform/PromptService.h"
#include "tests/ui/WordDetailsAnswer.h"
#include "ui/CWordDetailsDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using Action = CWordDetailsDlg::Action;

// The frequency is count × 10000 / running, so 1 word in 3 gives 3333.33, and a running count of 0
// gives 0. For the last row the product is 21474836470000, which needs 64 bits or floating point.
TEST(WordDetailsFrequency, IsPerTenThousandRunningWordsWithoutOverflow)
{
    struct Case {
        std::int64_t count, running;
        double frequency;
        const char* shown; // in the C locale
    };
    const Case cases[] = {
        // "the" in the King James Bible.
        {63919, 790837, 63919 * 10000.0 / 790837, "808.24"},
        {1, 3, 10000.0 / 3, "3333.33"},
        {1, 790837, 10000.0 / 790837, "0.01"},
        {0, 10, 0, "0.00"},
        {7, 0, 0, "0.00"}, // no words: nothing to divide by
        // From 214749 on count × 10000 no longer fits 32 bits.
        {214749, 214749, 10000, "10000.00"},
        {2147483647, 2147483647, 10000, "10000.00"},
    };
    // FormatFrequency follows the default locale, so the C locale is set to get a point as decimal
    // sign. The checks in the loop are EXPECTs, which do not leave the function, so the old locale
    // is restored even after a failure.
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(CWordDetailsDlg::Frequency(c.count, c.running), c.frequency) << c.count << " / " << c.running;
        EXPECT_EQ(CWordDetailsDlg::FormatFrequency(CWordDetailsDlg::Frequency(c.count, c.running)).toStdString(),
                  c.shown);
    }
    QLocale::setDefault(before);
}

TEST(WordDetailsDialog, ShowsTheEntryWithOnlyTheTranslationEditable)
{
    ScriptedPromptService prompts;
    QString word, translation, count, frequency;
    // Each flag starts as the opposite of what is expected, so a handler that never ran cannot
    // pass for a correct dialog.
    bool wordReadOnly = false, countReadOnly = false, frequencyReadOnly = false, translationReadOnly = true;
    bool deleteTicked = true;
    prompts.QueueDialog([&](QDialog& d) {
        auto& dlg = static_cast<CWordDetailsDlg&>(d);
        word = dlg.m_wordEdit->text();
        translation = dlg.m_translationEdit->text();
        count = dlg.m_countEdit->text();
        frequency = dlg.m_frequencyEdit->text();
        wordReadOnly = dlg.m_wordEdit->isReadOnly();
        countReadOnly = dlg.m_countEdit->isReadOnly();
        frequencyReadOnly = dlg.m_frequencyEdit->isReadOnly();
        translationReadOnly = dlg.m_translationEdit->isReadOnly();
        deleteTicked = dlg.m_deleteCheck->isChecked();
        return int(QDialog::Rejected);
    });
    // The four values are word, translation, count and running words: 214749 × 10000 / 3 =
    // 715830000, and the product is already too large for 32 bits. The expected texts are
    // formatted with the current locale, as the dialog does it.
    CWordDetailsDlg::EditWordDetails({"\u00dcber", "caf\u00e9", 214749, 3}, {});

    EXPECT_EQ(prompts.m_modalDialogs, QStringList{"Word Details"});
    EXPECT_EQ(word, QString::fromUtf8("Über"));
    EXPECT_EQ(translation, QString::fromUtf8("café"));
    EXPECT_EQ(count, QLocale().toString(214749));
    EXPECT_EQ(frequency, QLocale().toString(715830000.0, 'f', 2));
    EXPECT_TRUE(wordReadOnly);
    EXPECT_TRUE(countReadOnly);
    EXPECT_TRUE(frequencyReadOnly);
    EXPECT_FALSE(translationReadOnly);
    EXPECT_FALSE(deleteTicked);
}

// One row of the table below: what the user does in the dialog and what must come back. An empty
// typed value means the field is not touched, which differs from an empty string, which clears it.
// newTranslation counts only when the action is ChangeTranslation.
struct FlowCase {
    const char* name;
    std::string translation;      // passed in (code page)
    std::optional<QString> typed; // typed into the field
    bool tickDelete;
    bool ok;                                    // OK, else Cancel
    // Stays empty in rows where the question must not appear.
    std::optional<PromptService::Answer> reply; // to "Delete the following word?"
    Action action;
    std::string newTranslation;
    bool asked;
};

class WordDetailsFlow : public ::testing::TestWithParam<FlowCase> {};

TEST_P(WordDetailsFlow, HandsBackWhatTheUserDecided)
{
    const FlowCase& c = GetParam();
    ScriptedPromptService prompts;
    // Has to come before EditWordDetails, which runs the dialog and returns only after it has been
    // answered.
    QueueWordDetailsAnswer(prompts, c.typed, c.tickDelete, c.ok, c.reply);

    const CWordDetailsDlg::Result result = CWordDetailsDlg::EditWordDetails({"house", c.translation, 5, 200}, {});

    EXPECT_EQ(result.action, c.action);
    // For the other actions the translation in the result is not part of what is tested, so
    // callers should look at the action first.
    if (c.action == Action::ChangeTranslation) {
        EXPECT_EQ(result.translation, c.newTranslation);
    }
    // Comparing the whole list also proves that no question appears when the delete mark is
    // missing or the dialog is cancelled.
    EXPECT_EQ(prompts.m_messages, c.asked ? QStringList{"Delete the following word?\nhouse"} : QStringList{});
}

// The rows fix an order of precedence. Cancel wins over everything, including the delete mark.
// With OK, a ticked mark leads to the question, and either answer drops the edit: Yes deletes, No
// leaves the entry as it was. Only without the mark is the text compared, exactly and with letter
// case, so "Casa" replaces "casa" but "casa" typed again is no change. The name of each row
// becomes part of the test name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordDetailsFlow,
    ::testing::Values(
        FlowCase{"OkWithoutChange", "casa", std::nullopt, false, true, std::nullopt, Action::Unchanged, "", false},
        FlowCase{"OkWithTheSameTextRetyped", "casa", QString("casa"), false, true, std::nullopt, Action::Unchanged, "",
                 false},
        FlowCase{"CancelDropsAnEdit", "casa", QString("dimora"), false, false, std::nullopt, Action::Unchanged, "",
                 false},
        FlowCase{"CancelIgnoresTheDeleteMark", "casa", std::nullopt, true, false, std::nullopt, Action::Unchanged, "",
                 false},
        FlowCase{"NewTranslation", "", QString("casa"), false, true, std::nullopt, Action::ChangeTranslation, "casa",
                 false},
        FlowCase{"LetterCaseOnlyIsAChange", "casa", QString("Casa"), false, true, std::nullopt,
                 Action::ChangeTranslation, "Casa", false},
        FlowCase{"ClearedTranslation", "casa", QString(""), false, true, std::nullopt, Action::ChangeTranslation, "",
                 false},
        // Every script is kept as typed, in the composed form.
        FlowCase{
            "AnyScriptIsKept", "cafe",
            QString::fromUtf8(
                "\u0434\u0440\u0443\u0436\u0431\u0430 przyja\u017a\u0144 \u03c6\u03b9\u03bb\u03af\u03b1 \u53cb\u60c5"),
            false, true, std::nullopt, Action::ChangeTranslation,
            "\u0434\u0440\u0443\u0436\u0431\u0430 przyja\u017a\u0144 \u03c6\u03b9\u03bb\u03af\u03b1 \u53cb\u60c5",
            false},
        FlowCase{"DecomposedAccentIsComposed", "cafe", QString::fromUtf8("cafe\u0301"), false, true, std::nullopt,
                 Action::ChangeTranslation, "caf\u00e9", false},
        // A translation left alone stays exactly as it was.
        FlowCase{"UntouchedTranslationLeftAlone", "a\u0301b", std::nullopt, false, true, std::nullopt,
                 Action::Unchanged, "", false},
        FlowCase{"DeleteYesWinsOverAnEdit", "casa", QString("dimora"), true, true, PromptService::Answer::Yes,
                 Action::Delete, "", true},
        FlowCase{"DeleteNoDropsTheEditToo", "casa", QString("dimora"), true, true, PromptService::Answer::No,
                 Action::Unchanged, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses the dialog without running it modally, so no prompt has to be scripted. Each test gets a
// new dialog with "house" and "casa" filled in.
class WordDetailsClipboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dlg.m_word = "house";
        m_dlg.m_translation = "casa";
        // Moves the values set above into the fields, so it has to come after them.
        m_dlg.OnInitDialog();
    }
    CWordDetailsDlg m_dlg;
};

TEST_F(WordDetailsClipboard, CopyPutsTheWordOnTheClipboard)
{
    // Another text goes in first, so that a "house" left over from an earlier test cannot make a
    // dead button look right.
    SetClipboardText("something else");
    m_dlg.m_copyButton->click();
    EXPECT_EQ(ClipboardText(), "house");
    EXPECT_EQ(m_dlg.m_wordEdit->selectedText(), "house");
}

// Paste takes the place of the whole translation and keeps only the first line of the clipboard,
// whether that line ends in "\r\n" or in "\n".
TEST_F(WordDetailsClipboard, PasteReplacesTheTranslation)
{
    struct Case {
        QString clipboard;
        QString translation;
    };
    const Case cases[] = {
        {"dimora", "dimora"},
        {"", ""}, // an empty clipboard empties the field
        {"prima riga\r\nseconda", "prima riga"},
        {"solo\nuna", "solo"},
    };
    for (const Case& c : cases) {
        m_dlg.m_translationEdit->setText("casa");
        // With the cursor in the middle, a paste that merely inserted would give "cadimorasa" and
        // not "dimora".
        m_dlg.m_translationEdit->setCursorPosition(2);
        SetClipboardText(c.clipboard);
        m_dlg.m_pasteButton->click();
        EXPECT_EQ(m_dlg.m_translationEdit->text(), c.translation) << c.clipboard.toStdString();
    }
}

TEST(WordDetailsDialog, ViewContextOpensTheWordsPageAndKeepsTheDialog)
{
    ScriptedPromptService prompts;
    std::vector<std::string> opened;
    bool stillOpen = false;
    QString translationAfter;
    prompts.QueueDialog([&](QDialog& d) {
        auto& dlg = static_cast<CWordDetailsDlg&>(d);
        dlg.show();
        dlg.m_translationEdit->setText("dimora");
        dlg.m_viewContextButton->click();
        // Read between the two clicks, since only here can one tell that View Context left the
        // dialog open and the edit in place.
        stillOpen = dlg.isVisible();
        translationAfter = dlg.m_translationEdit->text();
        dlg.m_cancelButton->click();
        return dlg.result();
    });
    const auto result = CWordDetailsDlg::EditWordDetails(
        {"caf\xE9", "casa", 5, 200}, [&opened](const std::string& word) { opened.push_back(word); });

    // The callback receives the word with the same bytes that were passed in, not a converted form
    // of what the field displays.
    EXPECT_EQ(opened, std::vector<std::string>{"caf\xE9"});
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(translationAfter, "dimora");
    // The typed "dimora" is dropped because the dialog ended with Cancel; opening the context does
    // not save it.
    EXPECT_EQ(result.action, Action::Unchanged);
}

// Order matters in this list: a control added to the dialog must be put at its place here as well.
TEST(WordDetailsDialog, TabGoesFromTheWordThroughTheTranslationToTheButtons)
{
    CWordDetailsDlg dlg;
    const std::vector<QWidget*> expected = {dlg.m_wordEdit,   dlg.m_translationEdit,   dlg.m_pasteButton,
                                            dlg.m_copyButton, dlg.m_viewContextButton, dlg.m_deleteCheck,
                                            dlg.m_okButton,   dlg.m_cancelButton};
    std::vector<QWidget*> order;
    QWidget* w = dlg.m_wordEdit;
    // The focus chain is a ring, so the walk ends when it is back at the word field. It also
    // passes widgets that Tab skips, which the focus policy filters out.
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            order.push_back(w);
        w = w->nextInFocusChain();
    } while (w != dlg.m_wordEdit);
    EXPECT_EQ(order, expected);
}

// What a keyboard user does right after the double-click: types the
// translation (it replaces the one shown) and presses Enter.
TEST(WordDetailsDialog, TypingGoesStraightIntoTheTranslationAndEnterIsOk)
{
    ScriptedPromptService prompts;
    bool readOnlyLooksReadOnly = false;
    prompts.QueueDialog([&](QDialog& d) {
        auto& dlg = static_cast<CWordDetailsDlg&>(d);
        dlg.show();
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile
        // in a handler that returns int.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        EXPECT_EQ(QApplication::focusWidget(), dlg.m_translationEdit);
        // The old text is selected as a whole, which is why the first key typed below replaces
        // "casa" and does not add to it.
        EXPECT_EQ(dlg.m_translationEdit->selectedText(), "casa");
        // A read-only field takes the window's colour as its background, while the editable one
        // must stand out from it.
        readOnlyLooksReadOnly =
            dlg.m_countEdit->palette().color(QPalette::Base) == dlg.palette().color(QPalette::Window) &&
            dlg.m_translationEdit->palette().color(QPalette::Base) != dlg.palette().color(QPalette::Window);
        QTest::keyClicks(QApplication::focusWidget(), "dimora");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Enter has already closed the dialog, so this passes on the result that OK set.
        return dlg.result();
    });
    const CWordDetailsDlg::Result result = CWordDetailsDlg::EditWordDetails({"house", "casa", 5, 200}, {});
    EXPECT_EQ(result.action, Action::ChangeTranslation);
    EXPECT_EQ(result.translation, "dimora");
    EXPECT_TRUE(readOnlyLooksReadOnly);
}

// After View Context or Paste, Enter is still OK, never that button again;
// the Alt keys reach every field and button.
TEST(WordDetailsDialog, EnterAfterAnyButtonIsOkAndAltKeysReachTheControls)
{
    // These are object names, looked up with findChild below; renaming a button in the dialog
    // breaks the lookup.
    for (const char* pressed : {"viewContextButton", "pasteButton", "copyButton"}) {
        SCOPED_TRACE(pressed);
        ScriptedPromptService prompts;
        int contexts = 0;
        prompts.QueueDialog([&](QDialog& d) {
            auto& dlg = static_cast<CWordDetailsDlg&>(d);
            dlg.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
            auto* button = dlg.findChild<QPushButton*>(pressed);
            button->setFocus();
            // Space presses the focused button once and focus stays there. Return must then go to
            // OK, although a focused push button could take it for itself.
            QTest::keyClick(button, Qt::Key_Space);
            EXPECT_EQ(QApplication::focusWidget(), button);
            QTest::keyClick(button, Qt::Key_Return);
            return dlg.result();
        });
        // Set anew in each round, because the copy button puts "house" on the clipboard.
        SetClipboardText("dimora");
        const auto result = CWordDetailsDlg::EditWordDetails({"house", "casa", 5, 200},
                                                             [&contexts](const std::string&) { ++contexts; });
        // A count of 2 would mean that Enter pressed View Context a second time.
        EXPECT_EQ(contexts, std::string(pressed) == "viewContextButton" ? 1 : 0);
        // The action depends on the button: Paste changes the translation, the other two leave it
        // alone. So only deletion is ruled out for all three.
        EXPECT_NE(result.action, Action::Delete);
        EXPECT_EQ(prompts.m_modalDialogs.size(), 1) << "OK ended the dialog";
    }

    CWordDetailsDlg dlg;
    dlg.m_word = "house";
    dlg.OnInitDialog();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    struct Mnemonic {
        Qt::Key key;
        QWidget* focus;
    };
    // Alt+W and Alt+T move the focus to a field, whereas Alt+D also ticks its box, which is
    // checked after the loop.
    for (const Mnemonic& m : {Mnemonic{Qt::Key_W, dlg.m_wordEdit}, Mnemonic{Qt::Key_T, dlg.m_translationEdit},
                              Mnemonic{Qt::Key_D, dlg.m_deleteCheck}}) {
        QTest::keyClick(&dlg, m.key, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), m.focus) << QKeySequence(m.key).toString().toStdString();
    }
    // A button's mnemonic clicks it after showing it pressed for a moment.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.m_deleteCheck->isChecked(); }, 2000)) << "Alt+D ticks its box";
    SetClipboardText("pasted");
    // The click follows the key with a delay, so the test polls for the pasted text for up to two
    // seconds and does not read the field at once.
    QTest::keyClick(&dlg, Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.m_translationEdit->text() == "pasted"; }, 2000));
}

} // namespace
