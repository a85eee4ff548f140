#pragma once

#include "platform/PromptService.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Answers from queues, records every prompt. When a queue is empty it answers
// Cancel (or an empty file name), so a test that forgot an answer fails
// visibly instead of hanging.
class ScriptedPromptService : public PromptService {
public:
    ScriptedPromptService() { Install(this); }
    ~ScriptedPromptService() override { Install(nullptr); }

    void QueueAnswer(Answer answer) { m_answers.append(answer); }
    void QueueFileName(const QString& path) { m_fileNames.append(path); }
    // The next modal dialog is handed to handler instead of being shown; the
    // handler may fill it in and returns the result. Without a queued handler
    // a dialog is rejected.
    void QueueDialog(std::function<int(QDialog&)> handler) { m_dialogHandlers.append(std::move(handler)); }

    Answer Message(QWidget* parent, const QString& text, Buttons buttons, Icon icon) override;
    QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
    QString SaveFileName(QWidget* parent, const QString& caption, const QString& startPath, const QString& filter,
                         const QString& defaultSuffix, bool confirmOverwrite) override;
    int RunModal(QDialog& dialog) override;

    QStringList m_messages; // texts of the message boxes shown
    // Called with each message box's text while it would be on the screen,
    // for a test that looks at the window behind it.
    std::function<void(const QString&)> m_whileShown;
    QStringList m_dialogs;  // "open: <filter>" / "save: <filter> <startPath>"
    QList<Answer> m_answers;
    QStringList m_fileNames;
    QList<std::function<int(QDialog&)>> m_dialogHandlers;
    QStringList m_modalDialogs; // window titles (or object names) of the dialogs run
};
