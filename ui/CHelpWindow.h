#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <string>
#include <vector>

class QAction;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTextBrowser;

// The help pages, read inside the program: a browser with Back, Forward and
// Contents, the pages' own links, and a find field that lists the pages
// holding every word typed, in any letter case and with or without accents,
// as the word list's search finds words. Links that leave the pages go to the
// desktop's browser (see OpenAddressForUser). The pages carry no colours of
// their own, so they follow the palette, a dark one included.
class CHelpWindow : public QMainWindow {
    Q_OBJECT
public:
    // folder holds the pages (one subfolder per translation); the first page
    // named is the contents (Home).
    CHelpWindow(const QString& folder, const QString& contentsPage, QWidget* parent = nullptr);

    // Shows page (a file name in the folder, in the user's language when a
    // translation exists) and brings the window up. False when the page is
    // missing.
    bool ShowPage(const QString& page);
    // The file the page would be read from.
    QString PagePath(const QString& page) const;

    // The pages holding every word of query, in the order of the contents;
    // every page for an empty query.
    QStringList PagesMatching(const QString& query) const;

    QTextBrowser* Browser() const { return m_browser; }
    QLineEdit* FindField() const { return m_find; }
    QListWidget* Matches() const { return m_matches; }

private:
    struct Page {
        QString path;
        QString title;
        // Title and text, folded as the search folds them.
        std::string folded;
    };

    void IndexPages();
    void OnAnchorClicked(const QUrl& url);
    void OnFindTextChanged(const QString& text);
    void OnMatchActivated(QListWidgetItem* item);
    void UpdateCaption();

    QString m_folder;
    QString m_contentsPage;
    std::vector<Page> m_pages;
    QTextBrowser* m_browser = nullptr;
    QLineEdit* m_find = nullptr;
    QListWidget* m_matches = nullptr;
    QAction* m_back = nullptr;
    QAction* m_forward = nullptr;
};
