#pragma once

#include "core/GridColumn.h"
#include "core/WordRows.h"

#include <QTableView>

#include <cstdint>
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
    // The width the columns fill for a grid of the given outer width: the
    // frame and a vertical scroll bar, when the rows need one, taken off.
    int ClientWidthFor(int width) const;

    // Rebuilds the rows from the word map, sorted as last sorted and
    // recoloured. Returns the number of word rows.
    int Refill(const WordMap& words);
    // Keeps the header row only.
    void ClearRows();
    int GetRowCount() const { return m_rows.GetRowCount(); }

    void ApplyEditStates(int row);
    void ColourRows();
    void SetRowColour(int row, std::uint32_t colour);
    std::uint32_t GetRowColour(int row) const { return m_rows.GetRowColour(row); }

    // Selects the word row (0 is raised to 1); a row outside the table clears
    // the selection. Neither the current cell nor the focus move.
    void SelectRow(int row);
    // The first selected word row, or the row count when none is selected.
    int GetSelectedRow() const;

    // The table row under a point of the screen: 0 on a header cell, a word
    // row's number over one of its cells, -1 anywhere else.
    int TableRowAt(const QPoint& globalPos) const;

    // Scrolls until the cell is visible; the focus stays where it was.
    void EnsureVisible(int row, int column);

    bool GetCheck(int row) const { return m_rows.GetCheck(row); }
    void SetCheck(int row, bool checked);

    // A click on header cell column: sorts by the column's rule and recolours.
    // False when the column does not sort.
    bool HeaderClick(int column);

    const WordRows& Rows() const { return m_rows; }
    WordRows& Rows() { return m_rows; }
    WordGridModel* Model() const { return m_model; }

    // The fixed row height that keeps a long list smooth.
    int RowHeight() const;

signals:
    // A double-click on an existing cell, in rows-table coordinates.
    void cellDoubleClicked(int row, int column);

protected:
    void changeEvent(QEvent* event) override;

private:
    void SyncSortIndicator();
    void UpdateRowHeight();

    WordRows m_rows;
    WordGridModel* m_model = nullptr;
};
