#pragma once

#include "core/WordChange.h"
#include "core/WordDataList.h"
#include "platform/CDocument.h"
#include "ui/TranslationSuggestions.h"

#include <span>

class DocumentCommand;
class QUndoStack;

// The program's one document: the analysis of one text sample. It saves and
// reads .cool files through the analysis file, keeps the undo history of the
// learner's changes, and owns the modified mark: the mark is set when the
// list changes outside the history (an analysis) or when the history has
// moved away from the state last saved, and clear otherwise.
class CLexivoreDoc : public CDocument {
    Q_OBJECT
public:
    explicit CLexivoreDoc(QObject* parent = nullptr);
    ~CLexivoreDoc() override;

    bool OnNewDocument() override;
    bool OnOpenDocument(const QString& path) override;
    // Applies the ".cool" suffix rule; "Sorry, file %s could not be opened "
    // when the file cannot be created; the old file survives any failure.
    bool OnSaveDocument(const QString& path) override;
    void DeleteContents() override;

    WordDataList& List() { return m_list; }
    const WordDataList& List() const { return m_list; }

    // What the dictionaries suggest for words without a translation; gone
    // with the document's contents (New, Open), never saved.
    const TranslationSuggestions& Suggestions() const { return m_suggestions; }
    void AddSuggestions(std::span<const TranslationSuggestions::Entry> entries);
    void RemoveSuggestions(std::span<const TranslationSuggestions::Entry> entries);

    // The learner's changes, each one step: the Edit menu's Undo and Redo.
    QUndoStack& UndoStack() const { return *m_undo; }
    // Does the command and keeps it for undo.
    void Push(DocumentCommand* command);
    // Forgets the history, keeping the modified mark: a freshly analysed
    // document starts with nothing to undo. New and opened documents start
    // clean as well.
    void ForgetHistory();

signals:
    void documentNew();    // the view resets its grid and controls
    void documentOpened(); // the view refills its grid
    void documentSaved();  // the vocabulary records the document's words
    // Words of the list changed: translated, removed or restored (never
    // during an analysis, which ends with a refill of its own).
    void wordsChanged(const WordChange& change);
    // Suggestions came or went.
    void suggestionsChanged();

private:
    void OnListChanged(const WordChange& change);
    void StartClean();
    void UpdateModifiedMark();
    bool HistoryChangedSinceClean() const;

    WordDataList m_list;
    TranslationSuggestions m_suggestions;
    QUndoStack* m_undo = nullptr;
    // The list changed outside the history since it was last clean (saved,
    // opened or new).
    bool m_changedOutside = false;
    bool m_settingMark = false;
};
