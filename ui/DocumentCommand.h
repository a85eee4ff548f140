#pragma once

#include <QUndoCommand>

// A step of the document's undo history. Check marks and statuses are no
// part of what a save writes, so undoing or redoing only those never marks
// the document modified; every other step does.
class DocumentCommand : public QUndoCommand {
public:
    explicit DocumentCommand(bool changesDocument) : m_changesDocument(changesDocument) {}
    bool ChangesDocument() const { return m_changesDocument; }

private:
    bool m_changesDocument;
};
