/*
 * Answers the program's questions through one replaceable service: Current() hands out the
 * installed one, or else a shared DialogPromptService. In the real service the message and file
 * calls first have a Make function build the dialog, then run it modally and turn the result into
 * an Answer or a path, where an empty path means nothing was chosen. The Make functions only
 * configure, so a dialog can be examined without being run.
 */
#include "platform/PromptService.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

const QString kCaption = QStringLiteral("Lexivore");

// Not owned: whoever installs a service keeps it alive until another one, or nullptr, is
// installed.
PromptService* g_installed = nullptr;

DialogPromptService& RealDialogs()
{
    // Built on first use and shared from then on; it holds no data of its own.
    static DialogPromptService service;
    return service;
}

QMessageBox::Icon ToBoxIcon(PromptService::Icon icon)
{
    switch (icon) {
    case PromptService::Icon::Information: return QMessageBox::Information;
    case PromptService::Icon::Question: return QMessageBox::Question;
    // Warning leaves the switch for the return below, which also covers a value outside the
    // enumeration.
    case PromptService::Icon::Warning: break;
    }
    return QMessageBox::Warning;
}

} // namespace

PromptService& PromptService::Current()
{
    return g_installed ? *g_installed : RealDialogs();
}

void PromptService::Install(PromptService* service)
{
    g_installed = service;
}

// --- the real dialogs --------------------------------------------------------

std::unique_ptr<QMessageBox> DialogPromptService::MakeMessageBox(QWidget* parent, const QString& text, Buttons buttons,
                                                                 Icon icon)
{
    auto box = std::make_unique<QMessageBox>(ToBoxIcon(icon), kCaption, text, QMessageBox::NoButton, parent);
    switch (buttons) {
    case Buttons::Ok:
        box->setStandardButtons(QMessageBox::Ok);
        box->setDefaultButton(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        // No escape button: a plain yes-or-no question has to be answered.
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
        break;
    case Buttons::YesNoCancel:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::Cancel);
        break;
    }
    return box;
}

PromptService::Answer DialogPromptService::Message(QWidget* parent, const QString& text, Buttons buttons, Icon icon)
{
    const auto box = MakeMessageBox(parent, text, buttons, icon);
    switch (box->exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Whatever is not one of the three buttons above counts as Cancel, which
    // CSingleDocController::SaveModified takes as a refusal to go on.
    default: return Answer::Cancel;
    }
}

std::unique_ptr<QFileDialog> DialogPromptService::MakeOpenDialog(QWidget* parent, const QString& caption,
                                                                 const QString& folder, const QString& filter)
{
    // Qt's own dialog: the desktop's native one needs a portal or a GTK
    // platform theme that a plain X session may lack.
    auto dialog = std::make_unique<QFileDialog>(parent, caption, folder, filter);
    // Set before the other properties, as Qt asks for this option, because it decides which kind
    // of dialog they apply to.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return dialog;
}

QString DialogPromptService::OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                          const QString& filter)
{
    const auto dialog = MakeOpenDialog(parent, caption, folder, filter);
    if (dialog->exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty string for an empty list, where at(0) would assert.
    return dialog->selectedFiles().value(0);
}

std::unique_ptr<QFileDialog> DialogPromptService::MakeSaveDialog(QWidget* parent, const QString& caption,
                                                                 const QString& startPath, const QString& filter,
                                                                 const QString& defaultSuffix, bool confirmOverwrite)
{
    const QFileInfo start(startPath);
    // Only an absolute start path names a folder. "/home/me/notes.cool" opens /home/me with
    // notes.cool filled in; a bare "Untitled" fills in the name alone and leaves the folder to the
    // dialog, since absolutePath() would otherwise turn it into the working directory.
    const bool hasFolder = !startPath.isEmpty() && start.isAbsolute();
    auto dialog = std::make_unique<QFileDialog>(parent, caption, hasFolder ? start.absolutePath() : QString(), filter);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // Qt's option is the negative of the parameter, hence the inversion.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet, which a first save needs.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(defaultSuffix);
    if (!startPath.isEmpty())
        dialog->selectFile(start.fileName());
    return dialog;
}

QString DialogPromptService::SaveFileName(QWidget* parent, const QString& caption, const QString& startPath,
                                          const QString& filter, const QString& defaultSuffix, bool confirmOverwrite)
{
    const auto dialog = MakeSaveDialog(parent, caption, startPath, filter, defaultSuffix, confirmOverwrite);
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return dialog->selectedFiles().value(0);
}

int DialogPromptService::RunModal(QDialog& dialog)
{
    // Blocks in a nested event loop until the dialog closes; the caller keeps ownership of it.
    return dialog.exec();
}

// --- the scripted answers of the tests -----------------------------------------
