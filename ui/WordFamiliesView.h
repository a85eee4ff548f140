#pragma once

#include "vocab/WordCount.h"
#include "vocab/WordFamilies.h"
#include "vocab/WordStatus.h"

#include <QWidget>

#include <string>
#include <vector>

class CLexivoreDoc;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class VocabularyCommands;

// The word families of the open document: its words grouped under their
// dictionary forms by the Hunspell dictionaries of the From language
// ("runs", "running" and "ran" under "run"), with the counts of the forms
// added up and the forms listed beneath. A status given to a family goes to
// all its forms. The view is built beside the document's word list, which
// stays as it is; a language without a dictionary shows every word on its
// own and says why.
class WordFamiliesView : public QWidget {
    Q_OBJECT
public:
    WordFamiliesView(CLexivoreDoc& document, VocabularyCommands& vocabulary, QWidget* parent = nullptr);

    // The document's words changed: the families are built again, at once
    // when the view is shown, else when it next is.
    void Invalidate();
    // Groups the document's words now.
    void Rebuild();
    // The words the status commands act on: every form of each selected
    // family, and each selected form.
    std::vector<std::string> SelectedWords() const;
    void MarkSelected(WordStatus status);

    const FamilyGrouping& Grouping() const { return m_grouping; }
    QTreeWidget* Tree() const { return m_tree; }
    QLabel* Note() const { return m_note; }

    enum Column { ColumnWord, ColumnCount, ColumnStatus };

protected:
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void UpdateStatuses();
    QString StatusText(const WordFamily& family) const;

    CLexivoreDoc& m_document;
    VocabularyCommands& m_vocabulary;
    QLabel* m_note = nullptr;
    QTreeWidget* m_tree = nullptr;
    QList<QAction*> m_statusActions;
    std::vector<WordCount> m_words;
    FamilyGrouping m_grouping;
    bool m_stale = true;
};
