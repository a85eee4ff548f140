#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QDialog;
class QFileDialog;
class QMessageBox;
class QWidget;

// Every message box and file dialog of the program goes through the current
// prompt service. The desktop uses the real dialogs; tests install a scripted
// service that answers from a queue and records what the user would have seen,
// so no test ever races a modal dialog with a timer.
class PromptService {
public:
    enum class Answer { Ok, Yes, No, Cancel };
    enum class Buttons { Ok, YesNo, YesNoCancel };
    enum class Icon { Information, Warning, Question };

    virtual ~PromptService() = default;

    // A message box with the caption "Lexivore".
    virtual Answer Message(QWidget* parent, const QString& text, Buttons buttons = Buttons::Ok,
                           Icon icon = Icon::Warning) = 0;
    // A file name chosen in an open dialog, or empty when cancelled.
    virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
    // A file name chosen in a save dialog, or empty when cancelled.
    // defaultSuffix (without dot) is added when the user types none; with
    // confirmOverwrite the dialog asks before an existing file is replaced.
    virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& startPath,
                                 const QString& filter, const QString& defaultSuffix, bool confirmOverwrite) = 0;
    // Runs a modal dialog and returns its result (QDialog::Accepted or
    // Rejected).
    virtual int RunModal(QDialog& dialog) = 0;

    // The service in use; never null.
    static PromptService& Current();
    // Installs a service (tests); nullptr goes back to the real dialogs.
    static void Install(PromptService* service);
};

// The real dialogs.
class DialogPromptService : public PromptService {
public:
    Answer Message(QWidget* parent, const QString& text, Buttons buttons, Icon icon) override;
    QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
    QString SaveFileName(QWidget* parent, const QString& caption, const QString& startPath, const QString& filter,
                         const QString& defaultSuffix, bool confirmOverwrite) override;
    int RunModal(QDialog& dialog) override;

    // The dialogs as they are shown, built but not yet run.
    static std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text, Buttons buttons,
                                                       Icon icon);
    static std::unique_ptr<QFileDialog> MakeOpenDialog(QWidget* parent, const QString& caption, const QString& folder,
                                                       const QString& filter);
    static std::unique_ptr<QFileDialog> MakeSaveDialog(QWidget* parent, const QString& caption,
                                                       const QString& startPath, const QString& filter,
                                                       const QString& defaultSuffix, bool confirmOverwrite);
};
