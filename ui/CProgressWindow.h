#pragma once

#include "core/ProgressSink.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class ProfileStore;
class QLabel;
class QProgressBar;
class QPushButton;

// The small always-on-top window of long operations: a message line, a bar,
// an optional Cancel button and the percentage in its caption. The operation
// drives it through the ProgressSink calls; while it is modal its top-level
// owner is disabled. Its screen position is kept in section "Settings",
// values "X" and "Y".
class CProgressWindow : public QWidget, public ProgressSink {
    Q_OBJECT
public:
    // store may be null (no position kept).
    CProgressWindow(QWidget* owner, ProfileStore* store);
    ~CProgressWindow() override;

    // ProgressSink
    void Begin(const std::string& caption, bool withCancelButton) override; // Create + BeginModal
    void SetStepSize(int step) override;
    void SetBounds(int lower, int upper, int step) override;
    void SetMessage(const std::string& message) override;
    void SetPosition(int position) override;
    void Advance() override;
    void PumpMessages() override;
    bool WasCancelled() const override { return m_cancelled; }
    void ReportCancelled() override; // "Operation Cancelled" through the prompt service
    void End() override;             // destroys the window, enables the owner again

    void Cancel();
    int GetPosition() const { return m_position; }
    QString Caption() const; // current window title, for tests
    bool IsModal() const { return m_modal; }

    // Where the position is kept in the profile store.
    static constexpr const char* kSection = "Settings";
    static constexpr int kMaxMessageLength = 511;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Create(const QString& title, bool noCancelButton);
    void BeginModal();
    void EndModal();
    void FitLayout();
    void RestorePosition();
    void SavePosition();
    void CentreOnOwner();
    void ShowProgress();
    void HideProgress();
    QWidget* OwnerWindow() const;
    static int Percentage(int position, int lower, int upper);

    QPointer<QWidget> m_owner;
    ProfileStore* m_store = nullptr;
    // The window that BeginModal disabled, enabled again when the progress
    // window goes.
    QPointer<QWidget> m_reenableWindow;
    bool m_cancelled = false; // never reset
    bool m_modal = false;
    bool m_created = false; // false again once cancelled or ended
    bool m_noCancelButton = true;
    int m_position = 0;
    int m_lastPercentage = 0;
    int m_step = 1;
    int m_upper = 100;
    int m_lower = 0;
    int m_textLines = 4;
    QLabel* m_message = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QString m_title;
    QString m_cancelLabel = QStringLiteral(" Cancel ");
};
