#pragma once

#include <QDialog>
#include <QString>

class AppSettings;
class CCreditsScroller;
class CLinkLabel;
class QLineEdit;
class QPushButton;

// The program's name, version and copyright, two links (the web page and a
// contact address) and the description scrolling in a box.
class CAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit CAboutBox(QWidget* parent = nullptr);

    // Builds the box with its texts and addresses and runs it.
    static void ShowAbout(const AppSettings& settings, QWidget* parent = nullptr);

    // Puts the texts into the fields and sets up the scroller.
    void OnInitDialog();

    CLinkLabel* m_contactLink = nullptr;
    CLinkLabel* m_webLink = nullptr;
    QString m_nameVersion;
    QString m_copyright;
    CCreditsScroller* m_scroller = nullptr;

    QLineEdit* m_nameVersionEdit = nullptr;
    QLineEdit* m_copyrightEdit = nullptr;
    QPushButton* m_okButton = nullptr;
};
