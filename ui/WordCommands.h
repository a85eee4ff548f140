#pragma once

#include "dictionary/LookupResult.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class AppSettings;
class CLexivoreDoc;
class CWordGridCtrl;
class LanguageList;
class QWidget;
class WordEditHistory;

// What the learner does to the words of the grid: tick them, translate them,
// delete them, copy them, open a word's details or its context page, find a
// word. The commands read the words from the grid's rows and make every
// change through the edit history, so each can be undone.
class WordCommands : public QObject {
    Q_OBJECT
public:
    // grid() gives the grid once it exists (it is made at the first show).
    WordCommands(CLexivoreDoc& document, AppSettings& settings, const LanguageList& languages, QWidget* window,
                 std::function<CWordGridCtrl*()> grid, WordEditHistory& history, QObject* parent = nullptr);

    // The four selection buttons change only check marks: the document stays
    // as it was.
    void SelectAll();
    void InvertSelection();
    void DeselectAll();
    void SelectBelow();
    // Ticks or clears word rows, as Space and the boxes do.
    void TickRows(const std::vector<int>& rows, bool checked);

    // Asks once for every word with a check mark and deletes them all.
    void DeleteMarkedWords();
    // Asks, naming them, then deletes the selected rows' words (the current
    // row's when none is selected).
    void DeleteSelectedWords();
    // Stores what was typed as a word row's translation.
    void ChangeTranslation(int row, const QString& translation);
    // Opens the selected row's translation for typing.
    void EditSelectedTranslation();
    // Runs the details dialog for a word row and applies what it returns.
    void EditWordDetails(int row);
    // Where the details dialog finds the dictionaries' entries of its word.
    // Nothing: the dictionaries are not ready, and the dialog goes without.
    void SetLookup(std::function<std::optional<LookupResult>(const std::string& word)> lookup)
    {
        m_lookup = std::move(lookup);
    }
    void EditSelectedWordDetails();
    // The context page of the selected row's word.
    void ShowWordContext();
    // The selected rows as tab-separated lines (word, translation, count) on
    // the clipboard.
    void CopySelectedRows();

    // Finds a word as the learner types it (see WordRows::FindMatch): the
    // first match from the top, the next one after the current row, or the
    // one before it. The match becomes the current, selected row; without a
    // match the selection is cleared, so no old row passes for a hit. Returns
    // whether there was a match.
    enum class FindFrom { Top, Next, Previous };
    bool Find(const QString& text, FindFrom from);

    // The word row selected in the grid (the current one first), or 0 when
    // there is none.
    int SelectedWordRow() const;
    // The words of the selected rows, top to bottom; the current row's when
    // none is selected.
    std::vector<std::string> SelectedWords() const;

private:
    void SetChecks(int startRow, const std::function<bool(int row)>& mark, const QString& text);

    CLexivoreDoc& m_document;
    AppSettings& m_settings;
    const LanguageList& m_languages;
    QWidget* m_window;
    std::function<CWordGridCtrl*()> m_grid;
    std::function<std::optional<LookupResult>(const std::string& word)> m_lookup;
    WordEditHistory& m_history;
};
