#include "ui/CWordGridCtrl.h"

#include "ui/WordGridModel.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <numeric>

namespace {

// Draws cells without the dotted focus frame: the selected row is marked by
// its colour alone, as in a list.
class NoFocusFrameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

} // namespace

CWordGridCtrl::CWordGridCtrl(QWidget* parent) : QTableView(parent)
{
    setObjectName("CWordGridCtrl");
    m_model = new WordGridModel(m_rows, this);
    setModel(m_model);
    setItemDelegate(new NoFocusFrameDelegate(this));

    // List mode with single-row selection; nothing but the check boxes edits.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    // Extra space around the border would make the columns miss the width
    // they were sized for.
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);

    // "#" is a column of the table, so the row header is not needed. Uniform
    // row heights let the view place any of tens of thousands of rows without
    // measuring them.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    UpdateRowHeight();

    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setMinimumSectionSize(0);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    // Some styles leave the model's header background unpainted; the style
    // sheet makes the header cells the same blue as the "#" column everywhere.
    header->setStyleSheet("QHeaderView::section { background-color: rgb(153, 204, 255); color: black;"
                          " border: 1px solid rgb(120, 160, 210); border-left: none; border-top: none;"
                          " padding: 2px 4px; }");
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) { HeaderClick(column); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            emit cellDoubleClicked(WordGridModel::TableRow(index), index.column());
    });
}

CWordGridCtrl::~CWordGridCtrl() = default;

void CWordGridCtrl::InitColumns()
{
    // The titles and the fixed-cell colours come from the model; a reset makes
    // the header read them again.
    m_model->BeginReset();
    m_model->EndReset();
    SyncSortIndicator();
}

std::vector<int> CWordGridCtrl::ComputeColumnWidths(int width) const
{
    const std::vector<GridColumn>& columns = WordColumns();
    std::int32_t sum = 0;
    for (const GridColumn& column : columns)
        sum += column.widthWeight;
    std::vector<int> widths;
    widths.reserve(columns.size());
    for (const GridColumn& column : columns)
        widths.push_back(sum > 0 ? static_cast<std::int32_t>(column.widthWeight * width / sum) : 0);
    return widths;
}

void CWordGridCtrl::ExpandColumnsToFit(std::vector<int>& widths, int clientWidth)
{
    if (widths.empty())
        return;
    const int n = static_cast<int>(widths.size());
    const int difference = clientWidth - std::accumulate(widths.begin(), widths.end(), 0);
    const int share = difference / n;
    int leftOver = difference % n; // same sign as difference
    for (int& w : widths) {
        w += share;
        if (leftOver > 0) {
            ++w;
            --leftOver;
        } else if (leftOver < 0 && w > 0) {
            --w;
            ++leftOver;
        }
    }
    // A grid narrower than its columns can only show what fits; no width may
    // go below zero.
    for (int& w : widths)
        w = std::max(w, 0);
}

int CWordGridCtrl::ClientWidthFor(int width) const
{
    int client = width - 2 * frameWidth();
    const QHeaderView* header = horizontalHeader();
    const int headerHeight = header->isHidden() ? 0 : std::max(header->height(), header->sizeHint().height());
    const int available = height() - 2 * frameWidth() - headerHeight;
    const qint64 needed = static_cast<qint64>(m_model->rowCount()) * RowHeight();
    const bool vertical = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
                          (verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && needed > available);
    if (vertical && !style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, verticalScrollBar()))
        client -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    return std::max(client, 0);
}

int CWordGridCtrl::SizeColumns(int width)
{
    std::vector<int> widths = ComputeColumnWidths(width);
    ExpandColumnsToFit(widths, ClientWidthFor(width));
    for (std::size_t c = 0; c < widths.size(); ++c)
        setColumnWidth(static_cast<int>(c), widths[c]);
    return 0;
}

int CWordGridCtrl::Refill(const WordMap& words)
{
    m_model->BeginReset();
    const int filled = m_rows.Refill(words);
    m_model->EndReset();
    SyncSortIndicator();
    return filled;
}

void CWordGridCtrl::ClearRows()
{
    m_model->BeginReset();
    m_rows.ClearRows();
    m_model->EndReset();
}

void CWordGridCtrl::ApplyEditStates(int row)
{
    m_rows.ApplyEditStates(row);
}

void CWordGridCtrl::ColourRows()
{
    m_rows.ColourRows();
    m_model->RowsChanged(1, m_rows.GetRowCount() - 1, {Qt::BackgroundRole});
}

void CWordGridCtrl::SetRowColour(int row, std::uint32_t colour)
{
    m_rows.SetRowColour(row, colour);
    m_model->RowsChanged(row, row, {Qt::BackgroundRole});
}

void CWordGridCtrl::SetCheck(int row, bool checked)
{
    m_rows.SetCheck(row, checked);
    m_model->RowsChanged(row, row, {Qt::CheckStateRole});
}

void CWordGridCtrl::SelectRow(int row)
{
    QItemSelectionModel* selection = selectionModel();
    if (row == 0)
        row = 1;
    if (row < 1 || row >= m_rows.GetRowCount()) {
        selection->clearSelection();
        return;
    }
    selection->select(m_model->index(row - 1, COL_SELECT),
                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int CWordGridCtrl::GetSelectedRow() const
{
    int smallest = m_rows.GetRowCount();
    for (const QItemSelectionRange& range : selectionModel()->selection())
        smallest = std::min(smallest, range.top() + 1);
    return smallest;
}

int CWordGridCtrl::TableRowAt(const QPoint& globalPos) const
{
    QHeaderView* header = horizontalHeader();
    const QPoint inHeader = header->mapFromGlobal(globalPos);
    if (header->isVisible() && header->rect().contains(inHeader))
        return header->logicalIndexAt(inHeader) >= 0 ? 0 : -1;
    const QPoint inRows = viewport()->mapFromGlobal(globalPos);
    if (!viewport()->rect().contains(inRows) || columnAt(inRows.x()) < 0)
        return -1;
    const int modelRow = rowAt(inRows.y());
    return modelRow >= 0 ? modelRow + 1 : -1;
}

void CWordGridCtrl::EnsureVisible(int row, int column)
{
    if (row < 1 || row >= m_rows.GetRowCount())
        return;
    scrollTo(m_model->index(row - 1, std::clamp(column, 0, WordRows::kColumnCount - 1)));
}

bool CWordGridCtrl::HeaderClick(int column)
{
    const std::vector<GridColumn>& columns = WordColumns();
    const bool sortable = column >= 0 && column < static_cast<int>(columns.size()) &&
                          columns[static_cast<std::size_t>(column)].sortKind != SortKind::None;
    bool sorted = false;
    if (sortable) {
        m_model->BeginReset();
        sorted = m_rows.HeaderClick(column);
        m_model->EndReset();
    }
    // The header flips its arrow on every click by itself; put it back to the
    // table's real sort state, also after a click on a column that does not
    // sort.
    SyncSortIndicator();
    viewport()->update();
    return sorted;
}

void CWordGridCtrl::SyncSortIndicator()
{
    horizontalHeader()->setSortIndicator(m_rows.GetSortColumn(),
                                         m_rows.GetSortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
}

int CWordGridCtrl::RowHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

void CWordGridCtrl::UpdateRowHeight()
{
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void CWordGridCtrl::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        UpdateRowHeight();
}
