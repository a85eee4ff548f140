/*
 * Asks which words to export and under what deck name, and does not close with OK until both
 * answers are usable. The radio buttons decide through UpdateControls whether the status boxes can
 * be changed, and accept checks the choices. TickedOnly, Statuses and DeckName read the widgets
 * directly, so a caller can use them after the dialog has closed, as long as the object exists.
 */
#include "ui/CAnkiExportDlg.h"

#include "platform/PromptService.h"
#include "ui/DialogLayout.h"
#include "ui/StatusLabels.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The order ties boxes to statuses: m_statusChecks[i] stands for kStatuses[i], both in the
// constructor and in Statuses. A new status needs a larger m_statusChecks as well.
constexpr std::array<WordStatus, 4> kStatuses = {WordStatus::New, WordStatus::Learning, WordStatus::Known,
                                                 WordStatus::Ignored};

} // namespace

CAnkiExportDlg::CAnkiExportDlg(int tickedWords, const QString& deckName, QWidget* parent) : QDialog(parent)
{
    setObjectName("CAnkiExportDlg");
    setWindowTitle(tr("Export to Anki"));

    auto* wordsGroup = new QGroupBox(tr("Words"), this);
    m_byStatus = new QRadioButton(tr("Words with the &status:"), wordsGroup);
    m_byStatus->setObjectName("byStatusRadio");
    auto* statusRow = new QHBoxLayout;
    statusRow->setContentsMargins(DluX(*this, 10), 0, 0, 0);
    for (std::size_t i = 0; i < kStatuses.size(); ++i) {
        m_statusChecks[i] = new QCheckBox(StatusLabels::Label(kStatuses[i]), wordsGroup);
        m_statusChecks[i]->setObjectName(QStringLiteral("status%1Check").arg(i));
        // The words still to learn are what flashcards are for.
        m_statusChecks[i]->setChecked(kStatuses[i] == WordStatus::New || kStatuses[i] == WordStatus::Learning);
        statusRow->addWidget(m_statusChecks[i]);
    }
    statusRow->addStretch(1);
    // A single ticked word has its own wording without a number. With none, the label shows 0 and
    // the button is disabled.
    m_tickedOnly = new QRadioButton(tickedWords == 1 ? tr("Only the &ticked word")
                                                     : tr("Only the &ticked words (%1)").arg(tickedWords),
                                    wordsGroup);
    m_tickedOnly->setObjectName("tickedOnlyRadio");
    m_tickedOnly->setEnabled(tickedWords > 0);
    // The group lets only one of the two buttons be on. The start is the ticked words if there are
    // any, the statuses otherwise.
    auto* choice = new QButtonGroup(this);
    choice->addButton(m_byStatus);
    choice->addButton(m_tickedOnly);
    (tickedWords > 0 ? m_tickedOnly : m_byStatus)->setChecked(true);
    auto* wordsLayout = new QVBoxLayout(wordsGroup);
    wordsLayout->addWidget(m_byStatus);
    wordsLayout->addLayout(statusRow);
    wordsLayout->addWidget(m_tickedOnly);
    auto* limits = new QLabel(tr("The count limits and the number of entries of Export Options apply."), wordsGroup);
    limits->setWordWrap(true);
    wordsLayout->addWidget(limits);

    m_deckEdit = new QLineEdit(deckName, this);
    m_deckEdit->setObjectName("deckEdit");
    auto* deckLabel = new QLabel(tr("&Deck:"), this);
    deckLabel->setBuddy(m_deckEdit);
    auto* form = new QFormLayout;
    form->addRow(deckLabel, m_deckEdit);

    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName("okButton");
    m_okButton->setDefault(true);
    m_cancelButton = MakeButton(this, tr("Cancel"), "cancelButton");
    // accept is virtual, so this connection reaches the override below with its checks.
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wordsGroup);
    layout->addLayout(form);
    layout->addLayout(CentredRow({m_okButton, m_cancelButton}));

    // toggled reports both on and off, so listening to this one button covers a change in either
    // direction.
    connect(m_byStatus, &QRadioButton::toggled, this, &CAnkiExportDlg::UpdateControls);
    // The first choice was made before the connection, so the boxes are brought into line by hand.
    UpdateControls();
    setMinimumWidth(DluX(*this, 220));
}

void CAnkiExportDlg::UpdateControls()
{
    // Disabling a box keeps its tick, so the choice of statuses is still there when the learner
    // switches back.
    for (QCheckBox* check : m_statusChecks)
        check->setEnabled(m_byStatus->isChecked());
}

bool CAnkiExportDlg::TickedOnly() const
{
    return m_tickedOnly->isChecked();
}

std::vector<WordStatus> CAnkiExportDlg::Statuses() const
{
    // Ticked boxes count even while disabled: with the ticked words chosen and the defaults
    // untouched, this still gives New and Learning. TickedOnly tells whether they matter.
    std::vector<WordStatus> statuses;
    for (std::size_t i = 0; i < kStatuses.size(); ++i)
        if (m_statusChecks[i]->isChecked())
            statuses.push_back(kStatuses[i]);
    return statuses;
}

QString CAnkiExportDlg::DeckName() const
{
    // Trimmed, so a name of spaces alone counts as empty in accept.
    return m_deckEdit->text().trimmed();
}

void CAnkiExportDlg::accept()
{
    // An empty set of statuses is an obstacle only when the words are chosen by status. Returning
    // without calling QDialog::accept keeps the dialog open, with the focus where the answer is
    // needed.
    if (!TickedOnly() && Statuses().empty()) {
        PromptService::Current().Message(this, tr("Choose at least one status, or the ticked words."),
                                         PromptService::Buttons::Ok);
        m_statusChecks[0]->setFocus();
        return;
    }
    if (DeckName().isEmpty()) {
        PromptService::Current().Message(this, tr("Give the deck a name: Anki files the cards under it."),
                                         PromptService::Buttons::Ok);
        m_deckEdit->setFocus();
        return;
    }
    QDialog::accept();
}
