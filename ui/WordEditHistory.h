#pragma once

#include "ui/TranslationSuggestions.h"
#include "vocab/WordStatus.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class CLexivoreDoc;
class CWordGridCtrl;
class QUndoStack;
class VocabularyCommands;

// The undo history of what the learner does to the words: translations typed
// or cleared, statuses marked, deletions, check marks, and the translations
// filled in from the vocabulary. Each change is one command on the document's
// undo stack; a command changes the document's word list (which tells the
// grid) and, where the change reaches the vocabulary, the store too, keeping
// what the store held before so that an undo puts that back.
//
// The document's modified mark follows the stack: undoing back to the state
// last saved clears it again. Check marks and statuses are no part of the
// saved document, so undoing or redoing them alone never marks it modified.
class WordEditHistory : public QObject {
    Q_OBJECT
public:
    // grid() gives the grid once it exists.
    WordEditHistory(CLexivoreDoc& document, std::function<CWordGridCtrl*()> grid, QObject* parent = nullptr);
    ~WordEditHistory() override;

    QUndoStack& Stack() const;
    // The vocabulary the translations and statuses reach; none: the
    // document alone.
    void SetVocabulary(VocabularyCommands* vocabulary) { m_vocabulary = vocabulary; }

    // Stores a translation for the word (NFC is applied here); nothing when
    // the word has that translation already or is not in the list.
    void ChangeTranslation(const std::string& word, std::string translation);
    // Removes the words from the list; the ones not in it are passed over.
    void DeleteWords(const std::vector<std::string>& words);
    // Ticks (true) or clears (false) the words' check marks; text names the
    // change in the Edit menu.
    void SetTicks(std::vector<std::pair<std::string, bool>> ticks, const QString& text);
    // Fills in translations the vocabulary has for words that have none:
    // (word, translation) pairs.
    void FillTranslations(std::vector<std::pair<std::string, std::string>> fills);
    // Shows the dictionaries' suggestions for words without a translation,
    // as one step that changes nothing a save writes.
    void SuggestTranslations(std::vector<TranslationSuggestions::Entry> suggestions);
    // Makes the words' suggestions the learner's own translations (and so
    // the vocabulary's), as one step; returns how many were taken.
    std::size_t AcceptSuggestions(const std::vector<std::string>& words);
    // Gives the words the status in the vocabulary and keeps what the store
    // held for them before, as one step; false when the store refused (the
    // user was told).
    bool MarkWords(WordStatus status, const std::vector<std::string>& words);

    // Forgets the history, keeping the modified mark.
    void Reset();

private:
    CLexivoreDoc& m_document;
    std::function<CWordGridCtrl*()> m_grid;
    VocabularyCommands* m_vocabulary = nullptr;
};
