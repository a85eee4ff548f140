#include "ui/WordGridModel.h"

#include "core/GridColumn.h"
#include "core/WordRows.h"
#include "ui/StatusLabels.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

namespace {

QColor ToColor(std::uint32_t rgb)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QString ToQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

WordGridModel::WordGridModel(WordRows& rows, QObject* parent) : QAbstractTableModel(parent), m_rows(rows)
{
}

int WordGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.GetRowCount() - 1;
}

int WordGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : WordRows::kColumnCount;
}

QVariant WordGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = TableRow(index);
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        // The select cell shows its box only.
        if (column == COL_SELECT)
            return {};
        if (role == Qt::ToolTipRole && column != COL_WORD && column != COL_TRANSLATION)
            return {};
        if (column == COL_STATUS)
            return StatusLabels::RowLabel(m_rows.GetStatus(row));
        return ToQString(m_rows.GetItemText(row, column));
    case Qt::CheckStateRole:
        if (column == COL_SELECT)
            return m_rows.GetCheck(row) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::BackgroundRole:
        // The "#" column is drawn like the header; the others take the row's
        // colour, which the alternating colouring and the search set.
        return QBrush(ToColor(column == COL_NUMBER ? kFixedCellColour : m_rows.GetRowColour(row)));
    case Qt::ForegroundRole:
        // The backgrounds are fixed light colours, so the text must not follow
        // a dark desktop theme into white.
        return QBrush(Qt::black);
    case Qt::TextAlignmentRole:
        if (column == COL_NUMBER)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        if (column == COL_INDEX || column == COL_COUNT)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default: return {};
    }
}

bool WordGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole || index.column() != COL_SELECT)
        return false;
    const int row = TableRow(index);
    if (!m_rows.IsCellEditable(row, COL_SELECT))
        return false;
    m_rows.SetCheck(row, value.toInt() == Qt::Checked);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

QVariant WordGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= WordRows::kColumnCount)
        return {};
    switch (role) {
    case Qt::DisplayRole: return ToQString(m_rows.GetItemText(0, section));
    case Qt::BackgroundRole: return QBrush(ToColor(kFixedCellColour));
    case Qt::ForegroundRole: return QBrush(Qt::black);
    default: return {};
    }
}

Qt::ItemFlags WordGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The "#" column is a fixed column: it is never part of a selection.
    if (index.column() == COL_NUMBER)
        return Qt::ItemIsEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == COL_SELECT && m_rows.IsCellEditable(TableRow(index), COL_SELECT))
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

void WordGridModel::RowsChanged(int firstRow, int lastRow, const QList<int>& roles)
{
    const int rows = rowCount();
    if (rows == 0)
        return;
    const int first = std::clamp(firstRow, 1, rows) - 1;
    const int last = std::clamp(lastRow, 1, rows) - 1;
    if (first > last)
        return;
    emit dataChanged(index(first, 0), index(last, WordRows::kColumnCount - 1), roles);
}
