/*
 * Answers Qt's questions about the word table straight from the rows, and sends edits out as
 * signals without touching the rows itself. Table row 0 holds the titles, so an index is shifted
 * by one on the way in and shifted back when changed rows are announced. A translation cell that
 * is empty in the table can borrow a dictionary suggestion, which then serves as its text for
 * display and for editing. Whoever applies an edit has to call RowsChanged afterwards, or the view
 * is not told of the new value.
 */
#include "ui/WordGridModel.h"

#include "core/GridColumn.h"
#include "core/WordRows.h"
#include "ui/StatusLabels.h"
#include "ui/TranslationSuggestions.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace {

QString ToQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

WordGridModel::WordGridModel(WordRows& rows, QObject* parent) : QAbstractTableModel(parent), m_rows(rows)
{
}

// A valid parent is a cell, and the cells of a flat table have no children, so the answer is 0.
// The subtraction drops the title row.
int WordGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.GetRowCount() - 1;
}

int WordGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : WordRows::kColumnCount;
}

// A shown suggestion answers first, for the five roles it affects. Other roles, such as the
// alignment, leave the inner switch and get the ordinary answer further down.
QVariant WordGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = TableRow(index);
    const int column = index.column();
    if (column == COL_TRANSLATION) {
        const std::string* dictionary = nullptr;
        if (const std::string* suggestion = ShownSuggestion(row, &dictionary)) {
            switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole: return ToQString(*suggestion);
            case Qt::ToolTipRole:
                return tr("Suggested by %1; Ctrl+Return or typing makes it yours").arg(ToQString(*dictionary));
            case Qt::FontRole: {
                QFont font;
                font.setItalic(true);
                return font;
            }
            // The placeholder colour is the palette's own muted text, made
            // to be read on its base colour in a light and a dark theme.
            case Qt::ForegroundRole: return QGuiApplication::palette().brush(QPalette::PlaceholderText);
            default: break;
            }
        }
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        // The select cell shows its box only.
        if (column == COL_SELECT)
            return {};
        // Tooltips share the code of the display text, so the columns without one have to be
        // turned away here.
        if (role == Qt::ToolTipRole && column != COL_WORD && column != COL_TRANSLATION)
            return {};
        if (column == COL_STATUS)
            return StatusLabels::RowLabel(m_rows.GetStatus(row));
        return ToQString(m_rows.GetItemText(row, column));
    // A translation cell gets here only when no suggestion is shown, so the editor then starts
    // from the stored translation, which may be empty.
    case Qt::EditRole:
        if (column == COL_TRANSLATION)
            return ToQString(m_rows.GetTranslation(row));
        return {};
    case Qt::CheckStateRole:
        if (column == COL_SELECT)
            return m_rows.GetCheck(row) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        if (column == COL_NUMBER)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        if (column == COL_INDEX || column == COL_COUNT)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default: return {};
    }
}

// True means that the request went out, not that the value has changed: dataChanged is left to
// RowsChanged. A cell the rows table does not call editable is refused, the same test that flags
// makes.
bool WordGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    const int row = TableRow(index);
    if (role == Qt::CheckStateRole && index.column() == COL_SELECT && m_rows.IsCellEditable(row, COL_SELECT)) {
        emit checkRequested(row, value.toInt() == Qt::Checked);
        return true;
    }
    if (role == Qt::EditRole && index.column() == COL_TRANSLATION && m_rows.IsCellEditable(row, COL_TRANSLATION)) {
        emit translationRequested(row, value.toString());
        return true;
    }
    return false;
}

// The titles of the rows table's columns, which the table keeps in English
// for the exports; the grid shows them in the user's language.
[[maybe_unused]] constexpr const char* kColumnTitles[] = {
    QT_TRANSLATE_NOOP("WordGridModel", "select"), QT_TRANSLATE_NOOP("WordGridModel", "index"),
    QT_TRANSLATE_NOOP("WordGridModel", "word"),   QT_TRANSLATE_NOOP("WordGridModel", "translation"),
    QT_TRANSLATE_NOOP("WordGridModel", "count"),  QT_TRANSLATE_NOOP("WordGridModel", "status"),
};

// The English title in table row 0 is also the key for tr, so it has to match an entry of
// kColumnTitles letter for letter to be translated.
QVariant WordGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= WordRows::kColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return tr(m_rows.GetItemText(0, section).c_str());
    return {};
}

Qt::ItemFlags WordGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The "#" column is a fixed column: it is never part of a selection.
    if (index.column() == COL_NUMBER)
        return Qt::ItemIsEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int row = TableRow(index);
    if (index.column() == COL_SELECT && m_rows.IsCellEditable(row, COL_SELECT))
        flags |= Qt::ItemIsUserCheckable;
    if (index.column() == COL_TRANSLATION && m_rows.IsCellEditable(row, COL_TRANSLATION))
        flags |= Qt::ItemIsEditable;
    return flags;
}

// A stored translation always wins over a suggestion. The dictionary pointer is written only when
// a suggestion is found, so a caller may read it only after a result that is not null.
const std::string* WordGridModel::ShownSuggestion(int row, const std::string** dictionary) const
{
    if (!m_suggestions || m_suggestions->IsEmpty() || !m_rows.GetTranslation(row).empty())
        return nullptr;
    const TranslationSuggestions::Suggestion* suggestion = m_suggestions->Find(m_rows.GetWord(row));
    if (!suggestion)
        return nullptr;
    if (dictionary)
        *dictionary = &suggestion->dictionary;
    return &suggestion->text;
}

// Names just the roles that data answers from a suggestion. An empty table has no last row to
// point at, hence the check.
void WordGridModel::SuggestionsChanged()
{
    if (const int rows = rowCount(); rows > 0)
        emit dataChanged(index(0, COL_TRANSLATION), index(rows - 1, COL_TRANSLATION),
                         {Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole, Qt::FontRole, Qt::ForegroundRole});
}

void WordGridModel::RowsChanged(int firstRow, int lastRow, const QList<int>& roles)
{
    const int rows = rowCount();
    // Has to come before the clamps: with no rows their upper bound would be 0, below the lower
    // bound of 1, which std::clamp does not allow.
    if (rows == 0)
        return;
    // Table rows become model rows, cut to what exists. With 10 words, rows 0 to 99 are clamped to
    // 1 and 10 and announced as model rows 0 to 9.
    const int first = std::clamp(firstRow, 1, rows) - 1;
    const int last = std::clamp(lastRow, 1, rows) - 1;
    if (first > last)
        return;
    emit dataChanged(index(first, 0), index(last, WordRows::kColumnCount - 1), roles);
}
