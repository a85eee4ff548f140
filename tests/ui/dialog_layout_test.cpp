/*
 * Shows five dialogs in turn under an application font of 24 points and checks that their controls
 * still fit. A case supplies a factory, the test body calls it after the large font is set, shows
 * the dialog and compares real sizes with size hints. Settings and language list live in the test
 * body and are handed to the factory by reference, so the dialog sits in an inner block and is
 * destroyed before them.
 */
#include "ScriptedPromptService.h"
#include "platform/PromptService.h"
#include "settings/AppSettings.h"
#include "settings/LanguageList.h"
#include "ui/CAboutBox.h"
#include "ui/CExportOptionsDlg.h"
#include "ui/CTipDlg.h"
#include "ui/CWordContextDlg.h"
#include "ui/CWordDetailsDlg.h"
#include "ui/DialogTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// One dialog to try. The name ends up in the test's own name, so it must be unique and made of
// letters, digits or underscores; make returns a dialog that is ready to be shown.
struct LayoutCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(AppSettings&, const LanguageList&)> make;
};

class DialogLayout : public ::testing::TestWithParam<LayoutCase> {};

// The dialogs are laid out by layouts, not fixed positions: with a large font
// every button and box still gets the room its text needs.
TEST_P(DialogLayout, NothingIsClippedWithALargeFont)
{
    // The font belongs to the whole application, so the old one is kept here to be put back for
    // the tests that run later in the same process.
    const QFont original = QApplication::font();
    QFont large = original;
    large.setPointSize(24);
    // Must come before the dialog is made, so that its widgets work out their size hints with the
    // large font from the start.
    QApplication::setFont(large);

    ScriptedPromptService prompts;
    AppSettings settings;
    settings.SetTipEnabled(AppSettings::kTipInternetLinks, false);
    const LanguageList languages;
    {
        std::unique_ptr<QDialog> dialog = GetParam().make(settings, languages);
        dialog->show();
        const auto buttons = dialog->findChildren<QAbstractButton*>();
        // Without a button the loop below would pass having checked nothing.
        ASSERT_FALSE(buttons.isEmpty());
        for (const QAbstractButton* button : buttons) {
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
            EXPECT_GE(button->height(), button->sizeHint().height()) << button->text().toStdString();
        }
        // Only the height counts here, since a line edit scrolls text that is wider than itself. A
        // dialog without line edits passes.
        for (const QLineEdit* edit : dialog->findChildren<QLineEdit*>())
            EXPECT_GE(edit->height(), edit->sizeHint().height());
        EXPECT_GE(dialog->width(), dialog->minimumSizeHint().width());
        EXPECT_GE(dialog->height(), dialog->minimumSizeHint().height());
    }
    QApplication::setFont(original);
}

// The last argument turns the case name into the test's suffix, as in
// Dialogs/DialogLayout.NothingIsClippedWithALargeFont/About, so a failure names its dialog.
INSTANTIATE_TEST_SUITE_P(Dialogs, DialogLayout,
                         ::testing::Values(LayoutCase{"ExportOptions",
                                                      [](AppSettings& s, const LanguageList&) {
                                                          return std::make_unique<CExportOptionsDlg>(s);
                                                      }},
                                           LayoutCase{"WordDetails",
                                                      [](AppSettings&, const LanguageList&) {
                                                          auto d = std::make_unique<CWordDetailsDlg>();
                                                          // The word is set first, so that it is in place when
                                                          // OnInitDialog runs.
                                                          d->m_word = "a rather long word to show";
                                                          d->OnInitDialog();
                                                          return d;
                                                      }},
                                           LayoutCase{"Tip",
                                                      [](AppSettings& s, const LanguageList&) {
                                                          auto d = std::make_unique<CTipDlg>(
                                                              s, AppSettings::kTipInternetLinks, 0);
                                                          d->m_message = QString::fromUtf8(kInternetLinksNotice);
                                                          return d;
                                                      }},
                                           LayoutCase{"WordContext",
                                                      [](AppSettings& s, const LanguageList& l) {
                                                          return std::make_unique<CWordContextDlg>(s, l);
                                                      }},
                                           LayoutCase{"About",
                                                      [](AppSettings&, const LanguageList&) {
                                                          auto d = std::make_unique<CAboutBox>();
                                                          d->OnInitDialog();
                                                          return d;
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
