#pragma once

#include <QDialog>
#include <QString>

class AppSettings;
class CLinkLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

// The program's name, version and copyright, two links (the web page and a
// contact address) and the description in a box that scrolls when it is
// taller than the box, with a scroll bar, the wheel and the keys.
class CAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit CAboutBox(QWidget* parent = nullptr);

    // Builds the box with its texts and addresses and runs it.
    static void ShowAbout(const AppSettings& settings, QWidget* parent = nullptr);

    // Puts the texts into the fields and the description into its box.
    void OnInitDialog();

    CLinkLabel* m_contactLink = nullptr;
    CLinkLabel* m_webLink = nullptr;
    QString m_nameVersion;
    QString m_copyright;
    QTextBrowser* m_description = nullptr;

    QLineEdit* m_nameVersionEdit = nullptr;
    QLineEdit* m_copyrightEdit = nullptr;
    QPushButton* m_okButton = nullptr;
};
