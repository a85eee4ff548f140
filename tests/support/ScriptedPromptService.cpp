#include "ScriptedPromptService.h"

#include <QDialog>
#include <QFileInfo>

PromptService::Answer ScriptedPromptService::Message(QWidget*, const QString& text, Buttons buttons, Icon)
{
    m_messages.append(text);
    if (m_whileShown)
        m_whileShown(text);
    if (buttons == Buttons::Ok) {
        // A box with one button has one answer. A queued Ok is taken, but any
        // other answer is left for the question it was meant for, so a notice
        // that comes first does not eat the answer to a later question.
        if (!m_answers.isEmpty() && m_answers.first() == Answer::Ok)
            m_answers.removeFirst();
        return Answer::Ok;
    }
    if (m_answers.isEmpty())
        return Answer::Cancel;
    return m_answers.takeFirst();
}

QString ScriptedPromptService::OpenFileName(QWidget*, const QString&, const QString&, const QString& filter)
{
    m_dialogs.append(QStringLiteral("open: ") + filter);
    return m_fileNames.isEmpty() ? QString() : m_fileNames.takeFirst();
}

QString ScriptedPromptService::SaveFileName(QWidget*, const QString&, const QString& startPath, const QString& filter,
                                            const QString& defaultSuffix, bool)
{
    m_dialogs.append(QStringLiteral("save: ") + filter + QLatin1Char(' ') + startPath);
    if (m_fileNames.isEmpty())
        return {};
    QString path = m_fileNames.takeFirst();
    // What the real dialog does with a name typed without a suffix.
    if (!path.isEmpty() && !defaultSuffix.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + defaultSuffix;
    return path;
}

int ScriptedPromptService::RunModal(QDialog& dialog)
{
    m_modalDialogs.append(dialog.windowTitle().isEmpty() ? dialog.objectName() : dialog.windowTitle());
    if (m_dialogHandlers.isEmpty())
        return QDialog::Rejected;
    auto handler = m_dialogHandlers.takeFirst();
    return handler(dialog);
}
