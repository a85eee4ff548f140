#pragma once

#include <QObject>

#include <string>
#include <vector>

class AppSettings;
class CLexivoreDoc;
class CWordGridCtrl;
class LanguageList;
class QWidget;

// What the learner does to the words of the grid: tick them, delete them,
// open a word's details or its context page, find a word. The commands read
// the words from the grid's rows, change the document's word map and ask for
// a refresh afterwards (wordsChanged); ticks only touch the grid.
class WordCommands : public QObject {
    Q_OBJECT
public:
    // grid() gives the grid once it exists (it is made at the first show).
    WordCommands(CLexivoreDoc& document, AppSettings& settings, const LanguageList& languages, QWidget* window,
                 std::function<CWordGridCtrl*()> grid, QObject* parent = nullptr);

    // The four selection buttons change only check marks: no refresh, and the
    // document stays as it was.
    void SelectAll();
    void InvertSelection();
    void DeselectAll();
    void SelectBelow();

    // Asks once for every word with a check mark and deletes them all.
    void DeleteMarkedWords();
    // Asks, then deletes the selected row's word.
    void DeleteSelectedWord();
    // Runs the details dialog for a word row and applies what it returns.
    void EditWordDetails(int row);
    void EditSelectedWordDetails();
    // The context page of the selected row's word.
    void ShowWordContext();
    // Scrolls to the row of exactly this word and highlights it.
    void FindWord(const QString& text);

    // The word row selected in the grid, or 0 when there is none.
    int SelectedWordRow() const;

signals:
    // The word map changed: the grid must be rebuilt from it.
    void wordsChanged();

private:
    void SetChecks(int startRow, const std::function<bool(int row)>& mark);
    // Removes the words from the map; true when at least one was there.
    bool RemoveWords(const std::vector<std::string>& words);

    CLexivoreDoc& m_document;
    AppSettings& m_settings;
    const LanguageList& m_languages;
    QWidget* m_window;
    std::function<CWordGridCtrl*()> m_grid;
};
