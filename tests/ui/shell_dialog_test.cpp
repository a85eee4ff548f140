// The text sample viewer and the prompt service's dialogs, built but never
// shown.
#include "ScriptedPromptService.h"
#include "platform/DesktopShell.h"
#include "platform/PromptService.h"
#include "ui/CTextSampleDlg.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

using Answer = PromptService::Answer;
using Buttons = PromptService::Buttons;
using Icon = PromptService::Icon;

// --- text sample viewer --------------------------------------------------------

struct LinesCase {
    // Becomes the test's name through the generator below, so it must be unique in the list and
    // hold only letters, digits or underscores.
    const char* name;
    const char* text;
    // One entry per text block of the editor. An empty text still has one empty block, hence {""}
    // and not an empty list.
    QStringList lines;
};

class TextSampleLinesTest : public ::testing::TestWithParam<LinesCase> {};

// Walks the document's blocks instead of comparing the whole text, so the number of lines is
// checked along with their content: a CR LF taken as two breaks would show up as an extra empty
// entry.
TEST_P(TextSampleLinesTest, ShowsOneLinePerLine)
{
    CTextSampleDlg dialog;
    dialog.SetText(QString::fromUtf8(GetParam().text));
    QPlainTextEdit* editor = dialog.Editor();
    QStringList shown;
    for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next())
        shown.append(block.text());
    EXPECT_EQ(shown, GetParam().lines);
}

// Traced: "first\r\nsecond\r\n\r\nfourth" has three CR LF pairs and so four lines, the third one
// empty. In "numbered" the closing CR LF opens one more, empty line, so three pairs again give
// four entries.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextSampleLinesTest,
    ::testing::Values(LinesCase{"empty", "", {""}},
                      LinesCase{"crlf", "first\r\nsecond\r\n\r\nfourth", {"first", "second", "", "fourth"}},
                      LinesCase{"lf", "a\nb", {"a", "b"}}, LinesCase{"loneCr", "a\rb", {"a", "b"}},
                      LinesCase{
                          "numbered", "=| 1 |=\r\nThe cat.\r\n=| 2 |=\r\n", {"=| 1 |=", "The cat.", "=| 2 |=", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// blockCount() counts paragraphs, not the lines a wrapped paragraph takes on screen, so it would
// be 1 with wrapping too. The wrap mode shows that the text scrolls; the count shows that the 5000
// characters were not cut up.
TEST(TextSampleDlgTest, LongLinesScrollInsteadOfWrapping)
{
    CTextSampleDlg dialog;
    dialog.SetText(QString(5000, QLatin1Char('w')));
    EXPECT_EQ(dialog.Editor()->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(dialog.Editor()->document()->blockCount(), 1);
}

TEST(TextSampleDlgTest, IsAResizableWindowWithADefaultOk)
{
    CTextSampleDlg dialog;
    EXPECT_EQ(dialog.objectName(), "CTextSampleDlg");
    EXPECT_TRUE(dialog.isSizeGripEnabled());
    auto* box = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->button(QDialogButtonBox::Ok), nullptr);
    EXPECT_TRUE(box->button(QDialogButtonBox::Ok)->isDefault());
    EXPECT_EQ(box->buttons().size(), 1);
    EXPECT_GE(dialog.width(), 400);
    EXPECT_GE(dialog.height(), 200);
}

// The keys go to the editor and not to the dialog, so this checks that an Enter pressed inside the
// text still accepts the dialog. The single block at the end shows that no line break went into
// the text on the way.
TEST(TextSampleDlgTest, EnterInTheTextClosesTheViewer)
{
    struct KeyCase {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Qt reports the keypad's Enter as a key of its own, Key_Enter, so handling Key_Return alone
    // would miss it.
    const KeyCase cases[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
                             {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
                             {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier}};
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each key, because an accepted one is already hidden and keeps its
        // result.
        CTextSampleDlg dialog;
        dialog.SetText("one line");
        dialog.show();
        QTest::keyClick(dialog.Editor(), c.key, c.modifiers);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.Editor()->document()->blockCount(), 1);
    }
}

// The viewer shows the text as the analysis reads it: typing, pasting and
// deleting change nothing, while selecting and copying still work.
TEST(TextSampleDlgTest, TheTextCanBeCopiedButNotChanged)
{
    CTextSampleDlg dialog;
    dialog.SetText("sample text");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QPlainTextEdit* editor = dialog.Editor();
    editor->setFocus();
    EXPECT_TRUE(editor->isReadOnly());
    // A text unlike the sample, so that a paste would be visible and the clipboard check further
    // down can pass only through the copy.
    SetClipboardText("pasted");
    QTest::keyClicks(editor, "typed");
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor->toPlainText(), "sample text");
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), "sample text");
    EXPECT_EQ(dialog.Text(), "sample text");
}

// --- the real prompt dialogs, as built -------------------------------------------

struct BoxCase {
    Buttons buttons;
    Icon icon;
    QMessageBox::StandardButtons expected;
    QMessageBox::Icon expectedIcon;
    // Kept as a button kind because the button object belongs to a box that does not exist until
    // the test runs; the test looks it up with button().
    QMessageBox::StandardButton defaultButton;
};

class MessageBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxTest, CarriesTheProgramCaptionButtonsAndIcon)
{
    const auto box =
        DialogPromptService::MakeMessageBox(nullptr, "Save changes to a.cool?", GetParam().buttons, GetParam().icon);
    EXPECT_EQ(box->windowTitle(), "Lexivore");
    EXPECT_EQ(box->text(), "Save changes to a.cool?");
    EXPECT_EQ(box->standardButtons(), GetParam().expected);
    EXPECT_EQ(box->icon(), GetParam().expectedIcon);
    EXPECT_EQ(box->defaultButton(), box->button(GetParam().defaultButton));
}

INSTANTIATE_TEST_SUITE_P(Kinds, MessageBoxTest,
                         ::testing::Values(BoxCase{Buttons::Ok, Icon::Warning, QMessageBox::Ok, QMessageBox::Warning,
                                                   QMessageBox::Ok},
                                           BoxCase{Buttons::Ok, Icon::Information, QMessageBox::Ok,
                                                   QMessageBox::Information, QMessageBox::Ok},
                                           BoxCase{Buttons::YesNo, Icon::Question, QMessageBox::Yes | QMessageBox::No,
                                                   QMessageBox::Question, QMessageBox::Yes},
                                           BoxCase{Buttons::YesNoCancel, Icon::Question,
                                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                                   QMessageBox::Question, QMessageBox::Yes}));

TEST(FileDialogTest, SaveDialogAddsTheSuffixAndAsksBeforeReplacingWhenTold)
{
    for (const bool confirm : {true, false}) {
        const auto dialog = DialogPromptService::MakeSaveDialog(nullptr, "Save As", "/tmp/notes.cool",
                                                                "RC - Lexivore Files (*.cool)", "cool", confirm);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->defaultSuffix(), "cool");
        // The option is worded the other way round: confirm = true expects DontConfirmOverwrite to
        // be off.
        EXPECT_EQ(dialog->testOption(QFileDialog::DontConfirmOverwrite), !confirm);
        EXPECT_EQ(dialog->nameFilters(), QStringList{"RC - Lexivore Files (*.cool)"});
        // The start path names a file, so the dialog opens in that file's folder: /tmp/notes.cool
        // gives /tmp.
        EXPECT_EQ(dialog->directory().absolutePath(), "/tmp");
    }
}

TEST(FileDialogTest, SaveDialogGivenAFolderOpensInItWithNoNameFilledIn)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The slash at the end marks the path as a folder, so its last part is not taken for a file
    // name.
    const auto dialog = DialogPromptService::MakeSaveDialog(nullptr, "Save As", folder.path() + "/",
                                                            "Recallio files (*.fly)", "fly", true);
    EXPECT_EQ(dialog->directory().absolutePath(), QDir(folder.path()).absolutePath());
    // The name field is found by the object name used inside Qt's own file dialog; a native dialog
    // would have no such child widget.
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QString());
}

TEST(FileDialogTest, OpenDialogWantsAnExistingFile)
{
    const auto dialog =
        DialogPromptService::MakeOpenDialog(nullptr, "Open", "/tmp", "RC - Lexivore Files (*.cool);;All files (*)");
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    // The filter string is cut at ;; into two entries. The extra parentheses keep the comma inside
    // the braces from splitting the macro's arguments.
    EXPECT_EQ(dialog->nameFilters(), (QStringList{"RC - Lexivore Files (*.cool)", "All files (*)"}));
}

// --- the scripted service the other tests rely on ------------------------------------

TEST(ScriptedPromptServiceTest, InstallsItselfAndAnswersInOrder)
{
    {
        // The inner scope ends the scripted service's life before the last check, which expects
        // Current() to be the real dialog service again.
        ScriptedPromptService prompts;
        EXPECT_EQ(&PromptService::Current(), &prompts);
        prompts.QueueAnswer(Answer::No);
        prompts.QueueAnswer(Answer::Yes);
        // A notice in between leaves the answers to the questions alone.
        EXPECT_EQ(prompts.Message(nullptr, "note", Buttons::Ok, Icon::Warning), Answer::Ok);
        EXPECT_EQ(prompts.Message(nullptr, "q1", Buttons::YesNo, Icon::Question), Answer::No);
        EXPECT_EQ(prompts.Message(nullptr, "q2", Buttons::YesNoCancel, Icon::Question), Answer::Yes);
        // q1 and q2 have used up both queued answers, so this question falls back to Cancel.
        EXPECT_EQ(prompts.Message(nullptr, "q3", Buttons::YesNoCancel, Icon::Question), Answer::Cancel);
        EXPECT_EQ(prompts.m_messages, (QStringList{"note", "q1", "q2", "q3"}));
    }
    EXPECT_NE(dynamic_cast<DialogPromptService*>(&PromptService::Current()), nullptr);
}

// With Ok at the front of the queue the notice uses it up. Were it left there, the question would
// get Ok instead of Yes.
TEST(ScriptedPromptServiceTest, AQueuedOkIsTakenByTheNotice)
{
    ScriptedPromptService prompts;
    prompts.QueueAnswer(Answer::Ok);
    prompts.QueueAnswer(Answer::Yes);
    prompts.Message(nullptr, "note", Buttons::Ok, Icon::Warning);
    EXPECT_EQ(prompts.Message(nullptr, "q", Buttons::YesNo, Icon::Question), Answer::Yes);
}

// A dot counts as a suffix in the file name alone: notes.txt is kept as typed, while the dot in
// the folder a.b does not stop .cool from being added to notes.
TEST(ScriptedPromptServiceTest, SaveNamesGetTheSuffixTheDialogWouldAdd)
{
    ScriptedPromptService prompts;
    for (const char* typed : {"/x/notes", "/x/notes.txt", "/x/a.b/notes"})
        prompts.QueueFileName(typed);
    EXPECT_EQ(prompts.SaveFileName(nullptr, "", "", "f", "cool", true), "/x/notes.cool");
    EXPECT_EQ(prompts.SaveFileName(nullptr, "", "", "f", "cool", true), "/x/notes.txt");
    EXPECT_EQ(prompts.SaveFileName(nullptr, "", "", "f", "cool", true), "/x/a.b/notes.cool");
    EXPECT_EQ(prompts.SaveFileName(nullptr, "", "", "f", "cool", true), ""); // nothing queued: cancelled
}

} // namespace
