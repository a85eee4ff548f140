/*
 * Runs the tip dialog through ShowTip() without a modal loop: the scripted prompt service hands
 * the dialog to a queued function, which drives it and returns its result as the answer. That
 * function has to be queued before ShowTip() is called. The settings object carries the outcome,
 * since the tip's bit in it decides whether a later call shows the dialog at all. One test goes
 * through the ways of leaving the dialog, the other calls ShowTip() twice on the same settings.
 */
#include "ScriptedPromptService.h"
#include "platform/PromptService.h"
#include "settings/AppSettings.h"
#include "ui/CTipDlg.h"
#include "ui/DialogTexts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

enum class Leave { Ok, Escape, CloseBox };

struct TipCase {
    const char* name;
    bool tick;
    Leave leave;
    bool shownAgain;
};

class TipDialog : public ::testing::TestWithParam<TipCase> {};

// Only OK with the box ticked turns the tip off; Esc and the close box leave
// without reading the box.
TEST_P(TipDialog, IsTurnedOffOnlyByOkWithTheBoxTicked)
{
    const TipCase& c = GetParam();
    AppSettings settings;
    ScriptedPromptService prompts;
    prompts.QueueDialog([&c](QDialog& d) {
        // The cast is unchecked: this function fits only the dialog that ShowTip() opens.
        auto& dlg = static_cast<CTipDlg&>(d);
        dlg.show();
        if (c.tick)
            QTest::mouseClick(dlg.m_dontShowCheck, Qt::LeftButton, {}, dlg.m_dontShowCheck->rect().center());
        switch (c.leave) {
        case Leave::Ok: QTest::keyClick(&dlg, Qt::Key_Return); break;
        case Leave::Escape: QTest::keyClick(&dlg, Qt::Key_Escape); break;
        case Leave::CloseBox: dlg.close(); break;
        }
        return dlg.result();
    });

    const int result = ShowTip(settings, AppSettings::kTipInternetLinks, "a tip");

    EXPECT_EQ(result, c.leave == Leave::Ok ? QDialog::Accepted : QDialog::Rejected);
    // The line after this one relies on -1 having every bit set. Turning the tip off leaves ~bit,
    // and ~bit | bit is -1 again; if another tip's bit had been cleared as well, the result would
    // differ.
    EXPECT_EQ(settings.IsTipEnabled(AppSettings::kTipInternetLinks), c.shownAgain);
    // Any other tip keeps its bit.
    EXPECT_EQ(settings.m_dialogFlags | AppSettings::kTipInternetLinks, -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, TipDialog,
                         ::testing::Values(TipCase{"OkTicked", true, Leave::Ok, false},
                                           TipCase{"OkNotTicked", false, Leave::Ok, true},
                                           TipCase{"EscapeTicked", true, Leave::Escape, true},
                                           TipCase{"CloseBoxTicked", true, Leave::CloseBox, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TipDialogShow, ShowsTheNoticeUntilTurnedOffThenNothing)
{
    AppSettings settings;
    ScriptedPromptService prompts;
    QString title, message, box;
    // Each flag starts at the opposite of the value expected below, so the checks fail if the
    // queued function does not run.
    bool okHasFocus = false, messageReadOnly = false, ticked = true;
    prompts.QueueDialog([&](QDialog& d) {
        auto& dlg = static_cast<CTipDlg&>(d);
        title = dlg.windowTitle();
        message = dlg.m_messageLabel->text();
        messageReadOnly = !(dlg.m_messageLabel->textInteractionFlags() & Qt::TextEditable);
        box = dlg.m_dontShowCheck->text();
        ticked = dlg.m_dontShowCheck->isChecked();
        // The dialog is not shown here. focusWidget() still names the child that would get the
        // focus once the window is active, which hasFocus() could not tell.
        okHasFocus = dlg.focusWidget() == dlg.m_okButton;
        dlg.m_dontShowCheck->setChecked(true);
        dlg.m_okButton->click();
        return dlg.result();
    });

    ShowTip(settings, AppSettings::kTipInternetLinks, QString::fromUtf8(kInternetLinksNotice));

    EXPECT_EQ(title, "RC - Lexivore Tips");
    EXPECT_EQ(box, "&Don't show this message again");
    EXPECT_FALSE(ticked);
    EXPECT_TRUE(okHasFocus);
    EXPECT_TRUE(messageReadOnly);
    EXPECT_TRUE(message.startsWith("Clicking on a link will open an Internet page.  Please make sure"));
    EXPECT_TRUE(message.contains("connected to the Internet.\n\nDisclaimer: We are not responsible"));
    EXPECT_FALSE(message.contains('\r'));

    // Turned off: the next call shows nothing and says so.
    EXPECT_EQ(ShowTip(settings, AppSettings::kTipInternetLinks, "again"), -100);
    // Still one title after two calls, so the second one opened no dialog.
    EXPECT_EQ(prompts.m_modalDialogs, QStringList{"RC - Lexivore Tips"});
}

} // namespace
