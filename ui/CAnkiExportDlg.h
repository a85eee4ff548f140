#pragma once

#include "vocab/WordStatus.h"

#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Which words become Anki cards, and the deck they go to: the words of the
// chosen statuses (the ones still to learn unless the learner says
// otherwise), or the ticked ones alone. It only shows and collects; the
// export commands write the deck.
class CAnkiExportDlg : public QDialog {
    Q_OBJECT
public:
    // tickedWords: how many rows are ticked (the choice is offered with one).
    CAnkiExportDlg(int tickedWords, const QString& deckName, QWidget* parent = nullptr);

    bool TickedOnly() const;
    std::vector<WordStatus> Statuses() const;
    QString DeckName() const;

    void accept() override;

    QRadioButton* m_byStatus = nullptr;
    QRadioButton* m_tickedOnly = nullptr;
    // New, learning, known, ignored.
    std::array<QCheckBox*, 4> m_statusChecks{};
    QLineEdit* m_deckEdit = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;

private:
    void UpdateControls();
};
