#pragma once

#include "ScriptedPromptService.h"
#include "platform/PromptService.h"
#include "ui/CWordDetailsDlg.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

// Queues what the learner does in the next word details dialog (types a
// translation, ticks the delete mark, ends with OK or Cancel) and, when given,
// the answer to the question that follows.
inline void QueueWordDetailsAnswer(ScriptedPromptService& prompts, std::optional<QString> typed, bool tickDelete,
                                   bool ok, std::optional<PromptService::Answer> reply)
{
    prompts.QueueDialog([typed, tickDelete, ok](QDialog& d) {
        auto& dlg = static_cast<CWordDetailsDlg&>(d);
        if (typed)
            dlg.m_translationEdit->setText(*typed);
        dlg.m_deleteCheck->setChecked(tickDelete);
        (ok ? dlg.m_okButton : dlg.m_cancelButton)->click();
        return dlg.result();
    });
    if (reply)
        prompts.QueueAnswer(*reply);
}
