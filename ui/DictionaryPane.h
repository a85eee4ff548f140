#pragma once

#include "dictionary/LookupResult.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class DictionaryLookup;
class QColor;
class QTextBrowser;
class QTimer;
class QUrl;

// The Dictionary pane beside the grid: every entry the dictionaries have for
// the highlighted word, its headword in bold, its pronunciation and grammar
// muted, its senses numbered across the entries. A click on a sense, Enter on
// a sense reached with Tab, or Alt and the sense's number puts the sense into
// the word's translation (through the caller, so it is one step of the
// history like any edit).
//
// The pane looks up after the highlight has rested for a moment, never in
// the key press that moved it, and not at all while it is hidden. Its colours
// are the palette's, so a dark theme gets a dark pane.
class DictionaryPane : public QWidget {
    Q_OBJECT
public:
    // word() gives the highlighted word ("" for none); take(word, sense)
    // makes the sense the word's translation.
    DictionaryPane(DictionaryLookup& lookup, std::function<std::string()> word,
                   std::function<void(const std::string& word, const std::string& sense)> take,
                   QWidget* parent = nullptr);

    // The highlight moved or the document changed: looks up again shortly.
    void Follow();
    // Looks the highlighted word up now.
    void Refresh();
    // The dictionaries changed: looks the word up again even when it is the
    // one shown.
    void LookUpAgain();
    // Puts the sense numbered number (1 for the first) into the translation;
    // false when there is no such sense.
    bool TakeSense(int number);

    // The word shown and its senses, in the pane's numbering.
    const std::string& Word() const { return m_word; }
    const std::vector<std::string>& Senses() const { return m_senses; }
    QTextBrowser* Browser() const { return m_browser; }

    // A result as the pane shows it, its notes in the muted colour; senses
    // gets the senses in their numbering, which the links carry.
    static QString EntriesHtml(const LookupResult& result, const QColor& muted, std::vector<std::string>& senses);
    // The number of the sense a link of EntriesHtml leads to, or 0.
    static int SenseNumber(const QUrl& link);
    // A sense as a translation: without its grammar and labels.
    static std::string SenseTranslation(const std::string& sense);
    // The translation of the sense a link of EntriesHtml leads to, among
    // senses; empty when it leads to none of them.
    static std::string LinkedTranslation(const QUrl& link, const std::vector<std::string>& senses);

    // How long the highlight rests before the pane looks it up.
    static constexpr int kRestMilliseconds = 60;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Show(const LookupResult& result);
    void ShowMessage(const QString& html);
    void OnAnchorClicked(const QUrl& url);

    DictionaryLookup& m_lookup;
    std::function<std::string()> m_wordSource;
    std::function<void(const std::string&, const std::string&)> m_take;
    QTextBrowser* m_browser = nullptr;
    QTimer* m_rest = nullptr;
    std::string m_word;
    std::vector<std::string> m_senses;
    LookupResult m_result; // kept to draw again in a new palette
    bool m_shown = false;  // m_result holds a lookup
    bool m_stale = false;  // m_result is from dictionaries no longer used
};
