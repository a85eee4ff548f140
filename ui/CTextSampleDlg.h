#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

// A large, resizable window that shows a text: the pasted sample, or its
// numbered sentences. The user may type into it, but nothing typed there
// reaches the program: the caller never reads the text back.
class CTextSampleDlg : public QDialog {
    Q_OBJECT
public:
    explicit CTextSampleDlg(QWidget* parent = nullptr);

    void SetText(const QString& text);
    // The text as it was when the dialog last ended with OK, or as set.
    QString Text() const { return m_text; }

    QPlainTextEdit* Editor() const { return m_edit; }

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_text;
    QPlainTextEdit* m_edit = nullptr;
};
