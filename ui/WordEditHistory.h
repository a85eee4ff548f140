#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class CLexivoreDoc;
class CWordGridCtrl;
class QUndoStack;

// The undo history of what the learner does to the word list: translations,
// deletions and check marks. Each change goes through here as a command of
// the undo stack, which applies it to the document's word map and to the grid
// and can take it back.
//
// The document's modified mark follows the stack: undoing back to the state
// last saved clears it again. Check marks are no part of the saved document,
// so undoing or redoing them alone never marks it modified; neither can an
// undo clear a mark that something outside the history set (a fresh
// analysis).
class WordEditHistory : public QObject {
    Q_OBJECT
public:
    // grid() gives the grid once it exists.
    WordEditHistory(CLexivoreDoc& document, std::function<CWordGridCtrl*()> grid, QObject* parent = nullptr);
    ~WordEditHistory() override;

    QUndoStack& Stack() const { return *m_stack; }

    // Stores a translation for the word (NFC is applied here); nothing when
    // the word has that translation already or is not in the list.
    void ChangeTranslation(const std::string& word, std::string translation);
    // Removes the words from the list; the ones not in it are passed over.
    void DeleteWords(const std::vector<std::string>& words);
    // Ticks (true) or clears (false) the words' check marks; text names the
    // change in the Edit menu.
    void SetTicks(std::vector<std::pair<std::string, bool>> ticks, const QString& text);

    // Forgets the history: a new, opened or freshly analysed document starts
    // with nothing to undo.
    void Reset();

signals:
    // Words left the list or came back; the grid must be rebuilt, and these
    // words (when still there) selected.
    void wordsRemovedOrRestored(const std::vector<std::string>& select);

private:
    void UpdateModifiedMark();
    bool DocumentChangedSinceClean() const;

    CLexivoreDoc& m_document;
    std::function<CWordGridCtrl*()> m_grid;
    QUndoStack* m_stack = nullptr;
    // The document was modified, outside the history, since it was last
    // clean (saved, opened or new).
    bool m_modifiedOutside = false;
    bool m_settingMark = false;
};
