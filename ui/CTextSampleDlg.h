#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

// A large, resizable window that shows a text: the pasted sample, or its
// numbered sentences. The text can be read, selected and copied, not changed.
class CTextSampleDlg : public QDialog {
    Q_OBJECT
public:
    explicit CTextSampleDlg(QWidget* parent = nullptr);

    void SetText(const QString& text);
    // The text as set.
    QString Text() const { return m_text; }

    QPlainTextEdit* Editor() const { return m_edit; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_text;
    QPlainTextEdit* m_edit = nullptr;
};
