#pragma once

#include "core/WordRows.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class AppSettings;
class CLexivoreDoc;
class CWordGridCtrl;
class DictionaryLookup;
class QAction;
class QWidget;
class VocabularyCommands;
class WordEditHistory;

// Vocabulary > Suggest Translations and what follows from it: the
// dictionaries' suggestions for the words without a translation, kept beside
// the document (TranslationSuggestions), taken by the learner one by one
// (Ctrl+Return, or typing in the cell), and written by the exports only when
// the export options ask for them.
//
// A suggestion never goes over a translation the learner typed or the
// vocabulary holds, never reaches the vocabulary until it is taken, and is
// no part of the saved document: after a save the status bar says how many
// were left out.
class SuggestionCommands : public QObject {
    Q_OBJECT
public:
    SuggestionCommands(CLexivoreDoc& document, AppSettings& settings, WordEditHistory& history,
                       VocabularyCommands& vocabulary, DictionaryLookup& lookup, std::function<CWordGridCtrl*()> grid,
                       QWidget* window, QObject* parent = nullptr);

    // Fills the ticked words (all words of the list when none is ticked)
    // that have no translation with the dictionaries' suggestions, as one
    // step; returns how many got one. The first time for a pair the
    // dictionaries are opened in the background and the suggestions come
    // when they are (0 is returned then).
    std::size_t SuggestTranslations();
    // Makes the suggestions of the highlighted rows the learner's own.
    std::size_t AcceptSelected();

    // The rows an export writes: the grid's own, or, when the options ask
    // for suggestions and there are any, a copy with the suggestions in the
    // empty translations.
    const WordRows& RowsForExport(const WordRows& rows);

    QAction* SuggestAction() const { return m_suggest; }
    QAction* AcceptAction() const { return m_accept; }

signals:
    void statusMessage(const QString& text);

private:
    void OnDocumentSaved();
    // The words Suggest works on: ticked, else all, without a translation of
    // the list's or the vocabulary's, nor a suggestion already.
    std::vector<std::string> WordsToSuggest() const;

    CLexivoreDoc& m_document;
    AppSettings& m_settings;
    WordEditHistory& m_history;
    VocabularyCommands& m_vocabulary;
    DictionaryLookup& m_lookup;
    std::function<CWordGridCtrl*()> m_grid;
    QWidget* m_window;
    QAction* m_suggest = nullptr;
    QAction* m_accept = nullptr;
    WordRows m_exportRows;
    bool m_waitingForDictionaries = false;
};
