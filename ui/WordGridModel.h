#pragma once

#include <QAbstractTableModel>

#include <string>

class TranslationSuggestions;
class WordRows;

// Shows the rows table to a QTableView. Table row 0 is the header, so model
// row r is table row r + 1. Cells are converted to UTF-8 only when the view
// asks for them, which keeps a refill of a whole book's vocabulary cheap: the
// view asks for the few dozen visible rows, never for all of them.
//
// The user changes two kinds of cell: the "select" check boxes and the
// translations. The model changes neither itself: it passes each change on as
// a request, and whoever owns the word list applies it (and can undo it), then
// reports the new values with RowsChanged.
class WordGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit WordGridModel(WordRows& rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The rows table is about to be rebuilt or reordered as a whole.
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }
    // Texts or check marks of table rows first..last changed.
    void RowsChanged(int firstRow, int lastRow, const QList<int>& roles);

    static int TableRow(const QModelIndex& index) { return index.row() + 1; }

    // A translation cell without a translation shows the dictionary's
    // suggestion, if any, in italics and a muted colour, the tooltip naming
    // the dictionary; editing it starts from the suggestion. Null: none.
    void SetSuggestions(const TranslationSuggestions* suggestions) { m_suggestions = suggestions; }
    // The suggestions changed: every translation cell is drawn again.
    void SuggestionsChanged();

signals:
    // The user ticked or cleared a row's box (table row).
    void checkRequested(int row, bool checked);
    // The user typed a translation for a row (table row), as typed.
    void translationRequested(int row, const QString& translation);

private:
    // The suggestion a row's translation cell shows, or null.
    const std::string* ShownSuggestion(int row, const std::string** dictionary = nullptr) const;

    WordRows& m_rows;
    const TranslationSuggestions* m_suggestions = nullptr;
};
