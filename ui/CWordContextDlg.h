#pragma once

#include "dictionary/LookupResult.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class AppSettings;
class LanguageList;
class QPushButton;
class QTextBrowser;
class QToolButton;
class SpeechCommands;
class QUrl;
class WordDataList;

// Shows every sentence in which one word is used, with links that send the
// word or the sentence to the translation service and the word to a
// dictionary. The page goes through a file in the program's page folder, so
// the user can also open it in a browser of their own. Above the page, the
// dictionaries' entries of the word as the Dictionary pane shows them.
class CWordContextDlg : public QDialog {
    Q_OBJECT
public:
    // settings is not const: the notice shown first may be turned off there.
    CWordContextDlg(AppSettings& settings, const LanguageList& languages, QWidget* parent = nullptr);

    // Runs the dialog for word (code-page text) of list, with the word's
    // dictionary entries when there are some; take, when given, makes a
    // clicked sense the word's translation.
    static int RunForWord(AppSettings& settings, const LanguageList& languages, const WordDataList& list,
                          const std::string& word, QWidget* parent = nullptr, const LookupResult* entries = nullptr,
                          std::function<void(const std::string& sense)> take = {});

    // Shows the entries above the page. Without take the senses are shown
    // but a click on one does nothing.
    void ShowEntries(const LookupResult& entries, std::function<void(const std::string& sense)> take);

    // Shows the notice about links (until the user turns it off), then builds
    // the page, writes it and loads it, and names the word in the title.
    // Called before the dialog is run.
    void OnInitDialog();

    // The file the page is written to.
    QString PagePath() const;

    std::string m_word;
    const WordDataList* m_pWordDataList = nullptr;
    // Where the page file goes; the user's page folder unless a caller (a
    // test) points it elsewhere. Empty when that folder could not be made.
    QString m_pageFolder;

    QTextBrowser* m_browser = nullptr;
    QTextBrowser* m_entriesBrowser = nullptr; // hidden without entries
    QPushButton* m_okButton = nullptr;
    // Speak Word and Speak Sentence (F9, Shift+F9), out of the Tab order.
    SpeechCommands* m_speech = nullptr;
    QToolButton* m_speakWordButton = nullptr;
    QToolButton* m_speakSentenceButton = nullptr;

private:
    void OnAnchorClicked(const QUrl& url);
    void OnSenseClicked(const QUrl& url);

    AppSettings& m_settings;
    const LanguageList& m_languages;
    std::vector<std::string> m_senses; // in the entries' numbering
    std::function<void(const std::string& sense)> m_take;
};
