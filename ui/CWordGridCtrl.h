#pragma once

#include "core/GridColumn.h"
#include "core/WordRows.h"

#include <QTableView>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class WordGridModel;
class WordMap;

// The word list grid: the rows table shown as a table of six columns, with a
// header row and the "#" column drawn as fixed cells. The rows table is the
// grid's content; the exports and the word commands read it through Rows(),
// so they see exactly the order on screen.
//
// Rows are addressed as in the rows table: row 0 is the header, word rows are
// 1..n. Sorting is the table's own (header clicks through HeaderClick), never
// QTableView's, so the order rules stay in one place for the desktop and the
// command line.
//
// The grid is driven by the keyboard as much as by the mouse: typing, F2,
// Enter or a double-click on the translation edits the translation in place
// (Enter commits and moves down, Esc cancels), Space ticks the selected rows,
// Delete asks to delete them, the Menu key and Shift+F10 open the context menu
// for the current row, Ctrl+C copies the selected rows. The grid changes no
// word itself: each of these comes out as a signal for the word commands.
// Every key that moves the cursor (the arrows, Page Up and Down, Home and End
// with or without Ctrl) moves the selection with it, so the row the commands
// act on is always the row the cursor is on; Shift extends the selection.
// Every colour comes from the palette, so a dark desktop theme gets a dark
// grid.
class CWordGridCtrl : public QTableView {
    Q_OBJECT
public:
    explicit CWordGridCtrl(QWidget* parent = nullptr);
    ~CWordGridCtrl() override;

    // Sets up the header for the word list's columns (WordColumns()).
    void InitColumns();

    // Column widths for a grid of the given width: each column's weighted
    // share, then the difference to the client width spread over all columns
    // so that no horizontal scroll bar appears. Returns 0.
    int SizeColumns(int width);
    // The weighted shares alone, before fitting.
    std::vector<int> ComputeColumnWidths(int width) const;
    // Spreads clientWidth - sum(widths) over the columns.
    static void ExpandColumnsToFit(std::vector<int>& widths, int clientWidth);
    // Raises every column below its minimum (its title's width) to it, taking
    // the room from the columns above theirs in proportion to what they have
    // to spare, so the total stays the same; where there is not enough to
    // spare, the narrow columns get what there is.
    static void KeepTitlesReadable(std::vector<int>& widths, const std::vector<int>& minimums);
    // The width the columns fill for a grid of the given outer width: the
    // frame and a vertical scroll bar, when the rows need one, taken off.
    int ClientWidthFor(int width) const;

    // Rebuilds the rows from the word map, sorted as last sorted. Returns the
    // number of word rows.
    int Refill(const WordMap& words, WordRows::Marks marks = WordRows::Marks::Clear);
    // A refill after words came or went: the marks of the words that stay,
    // the scroll position and the place of the current row are kept, so the
    // list does not jump away from where the user was working.
    int RefillInPlace(const WordMap& words);
    // Keeps the header row only.
    void ClearRows();
    int GetRowCount() const { return m_rows.GetRowCount(); }

    void ApplyEditStates(int row);

    // Selects the word row (0 is raised to 1); a row outside the table clears
    // the selection. Neither the current cell nor the focus move.
    void SelectRow(int row);
    // Makes the word row the current one, selects it alone and scrolls it
    // into view (to the middle with centre, so the rows around it show too);
    // the focus stays where it is.
    void GoToRow(int row, bool centre = false);
    // Selects these word rows, the first of them current and in view.
    void SelectRows(const std::vector<int>& rows, bool centre = false);
    // The first selected word row, or the row count when none is selected.
    int GetSelectedRow() const;
    // Every selected word row, top to bottom.
    std::vector<int> SelectedRows() const;
    // The word row of the current cell, or 0.
    int CurrentRow() const;

    // The table row under a point of the screen: 0 on a header cell, a word
    // row's number over one of its cells, -1 anywhere else.
    int TableRowAt(const QPoint& globalPos) const;
    // Where a menu for the current row opens: the bottom left of its word
    // cell, in screen coordinates; the grid's centre without a current row.
    QPoint CurrentRowMenuPosition() const;
    // The current row's word cell in screen coordinates; empty when there is
    // no current row or it is scrolled out of sight.
    QRect CurrentWordCell() const;

    // Scrolls until the cell is visible; the focus stays where it was.
    void EnsureVisible(int row, int column);

    bool GetCheck(int row) const { return m_rows.GetCheck(row); }
    void SetCheck(int row, bool checked);
    // Shows a changed translation of a row.
    void SetTranslation(int row, const std::string& translation);

    // Opens the translation of a word row for typing.
    void EditTranslation(int row);

    // A click on header cell column: sorts by the column's rule. The rows that
    // were selected stay selected, and the current one stays in view. False
    // when the column does not sort.
    bool HeaderClick(int column);
    // Sorts again as last sorted (after the collation changed).
    void Resort();

    const WordRows& Rows() const { return m_rows; }
    WordRows& Rows() { return m_rows; }
    WordGridModel* Model() const { return m_model; }

    // The fixed row height that keeps a long list smooth.
    int RowHeight() const;

signals:
    // A double-click on an existing cell, in rows-table coordinates; on the
    // translation cell it edits instead.
    void cellDoubleClicked(int row, int column);
    // The user ticked or cleared rows (the box, or Space on the selection).
    void ticksRequested(const std::vector<int>& rows, bool checked);
    // The user typed a translation for a word row.
    void translationRequested(int row, const QString& translation);
    // Delete on the selected rows.
    void deleteRequested();
    // Ctrl+C on the selected rows.
    void copyRequested();
    // The Menu key or Shift+F10.
    void menuKeyPressed();
    // The rows selected, or their number, changed.
    void selectionSummaryChanged();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    // Hands handle a press or a drag over "#" as one over the row's word, so
    // that a click anywhere in a row selects it; any other as it is.
    void OverWord(QMouseEvent* event, const std::function<void(QMouseEvent*)>& handle);
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // The column the cursor stands in: the current one, unless it is the "#"
    // column, which takes no part in a selection, or there is none.
    int CursorColumn() const;
    void SyncSortIndicator();
    void UpdateRowHeight();
    void ToggleTicksOfSelection();
    // After an Enter in the editor: the row below becomes current.
    void MoveDown();
    // Reorders the rows with reorder(), keeping the selected words selected
    // and the current one in view.
    void KeepSelectionAcross(const std::function<void()>& reorder);

    WordRows m_rows;
    WordGridModel* m_model = nullptr;
};
