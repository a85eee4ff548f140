/*
 * Builds the yes or no question that comes before words are deleted, and reports the answer.
 */
#include "ui/WordPrompts.h"

#include "core/CodePage.h"
#include "platform/PromptService.h"

#include <QCoreApplication>
#include <QStringList>

// An empty list returns false without asking, so the caller then deletes nothing.
bool ConfirmDeletion(QWidget* parent, const std::vector<std::string>& words)
{
    if (words.empty())
        return false;
    constexpr std::size_t kListedWords = 100;
    QStringList listed;
    // The words are converted from the program's code page to UTF-8, which QString expects here.
    for (std::size_t i = 0; i < words.size() && i < kListedWords; ++i)
        listed.append(QString::fromStdString(CodePage::ToUtf8(words[i])));
    QString list = listed.join(QStringLiteral(", "));
    if (words.size() >= kListedWords)
        list += QStringLiteral(" ...");
    // One word has its own sentence, so translators need not fit the singular into the counted
    // form.
    const QString heading =
        words.size() == 1
            ? QCoreApplication::translate("WordPrompts", "Delete the following word?\n")
            : QCoreApplication::translate("WordPrompts", "Delete the following %1 words?\n").arg(words.size());
    return PromptService::Current().Message(parent, heading + list, PromptService::Buttons::YesNo,
                                            PromptService::Icon::Question) == PromptService::Answer::Yes;
}
