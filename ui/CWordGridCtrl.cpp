#include "ui/CWordGridCtrl.h"

#include "ui/WordGridModel.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include <absl/container/flat_hash_map.h>

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace {

// Draws the "#" column in the colours of a fixed cell (the palette's button
// colours, as the header has them) and gives the translation a frameless
// line editor whose Enter commits and moves down, as in a spreadsheet.
class WordGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setObjectName(QStringLiteral("translationEditor"));
            line->setFrame(false);
        }
        return editor;
    }

    // The check box is drawn from the palette's text and field colours: the
    // style's own box can all but vanish in a dark theme.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() != COL_SELECT) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        const QWidget* widget = cell.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &cell, widget);
        const bool checked = cell.checkState == Qt::Checked;
        cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

        // The box is a field of its own: its tick in the field's text colour,
        // its frame halfway to the field, or in the highlight's text colour
        // on a selected row, so that it stands out from either.
        const bool selected = cell.state & QStyle::State_Selected;
        const QColor ink = cell.palette.color(QPalette::Text);
        const QColor field = cell.palette.color(QPalette::Base);
        const QColor border =
            selected ? cell.palette.color(QPalette::HighlightedText)
                     : QColor((ink.red() * 3 + field.red() * 2) / 5, (ink.green() * 3 + field.green() * 2) / 5,
                              (ink.blue() * 3 + field.blue() * 2) / 5);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        const QRectF frame = QRectF(box).adjusted(1.5, 1.5, -1.5, -1.5);
        painter->setPen(QPen(border, 1.2));
        painter->setBrush(field);
        painter->drawRoundedRect(frame, 2, 2);
        if (checked) {
            painter->setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const QPointF tick[] = {frame.topLeft() + QPointF(frame.width() * 0.2, frame.height() * 0.52),
                                    frame.topLeft() + QPointF(frame.width() * 0.42, frame.height() * 0.75),
                                    frame.topLeft() + QPointF(frame.width() * 0.8, frame.height() * 0.25)};
            painter->drawPolyline(tick, 3);
        }
        painter->restore();
    }

signals:
    void committedWithEnter();

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() == COL_NUMBER) {
            option->backgroundBrush = option->palette.button();
            option->palette.setBrush(QPalette::Text, option->palette.buttonText());
        }
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Handled here rather than by the base class, which closes the editor
        // only later and then leaves the current row where it was.
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                if (auto* editor = qobject_cast<QWidget*>(object)) {
                    emit commitData(editor);
                    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                    emit committedWithEnter();
                    return true;
                }
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }
};

} // namespace

CWordGridCtrl::CWordGridCtrl(QWidget* parent) : QTableView(parent)
{
    setObjectName("CWordGridCtrl");
    m_model = new WordGridModel(m_rows, this);
    setModel(m_model);
    auto* delegate = new WordGridDelegate(this);
    setItemDelegate(delegate);
    connect(delegate, &WordGridDelegate::committedWithEnter, this, &CWordGridCtrl::MoveDown);

    // Whole rows are selected, several at a time with Shift and Ctrl. Only
    // the translation is edited in place; edit() sends every keyboard
    // trigger there, whichever cell of the row is current.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setSortingEnabled(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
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
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) { HeaderClick(column); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && index.column() != COL_TRANSLATION)
            emit cellDoubleClicked(WordGridModel::TableRow(index), index.column());
    });
    connect(m_model, &WordGridModel::checkRequested, this,
            [this](int row, bool checked) { emit ticksRequested({row}, checked); });
    connect(m_model, &WordGridModel::translationRequested, this, &CWordGridCtrl::translationRequested);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &CWordGridCtrl::selectionSummaryChanged);
    connect(m_model, &QAbstractItemModel::modelReset, this, &CWordGridCtrl::selectionSummaryChanged);
}

CWordGridCtrl::~CWordGridCtrl() = default;

void CWordGridCtrl::InitColumns()
{
    // The titles come from the model; a reset makes the header read them
    // again.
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

void CWordGridCtrl::KeepTitlesReadable(std::vector<int>& widths, const std::vector<int>& minimums)
{
    const std::size_t n = std::min(widths.size(), minimums.size());
    std::int64_t needed = 0;
    std::int64_t spare = 0;
    for (std::size_t c = 0; c < n; ++c) {
        if (widths[c] < minimums[c])
            needed += minimums[c] - widths[c];
        else
            spare += widths[c] - minimums[c];
    }
    if (needed == 0 || spare == 0)
        return;
    const std::int64_t taken = std::min(needed, spare);
    // Taken from the wide columns first, in proportion to their surplus.
    std::int64_t left = taken;
    for (std::size_t c = 0; c < n && left > 0; ++c) {
        if (widths[c] <= minimums[c])
            continue;
        const std::int64_t surplus = widths[c] - minimums[c];
        const std::int64_t share = std::min({surplus, left, (surplus * taken + spare - 1) / spare});
        widths[c] -= static_cast<int>(share);
        left -= share;
    }
    // Given to the narrow columns in order, each up to its minimum.
    std::int64_t given = taken - left;
    for (std::size_t c = 0; c < n && given > 0; ++c) {
        if (widths[c] >= minimums[c])
            continue;
        const std::int64_t share = std::min<std::int64_t>(minimums[c] - widths[c], given);
        widths[c] += static_cast<int>(share);
        given -= share;
    }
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
    // A narrow window still shows whole titles ("occurrences", "selection"),
    // at the cost of the word and translation columns' spare room.
    std::vector<int> titles;
    for (std::size_t c = 0; c < widths.size(); ++c)
        titles.push_back(horizontalHeader()->sectionSizeHint(static_cast<int>(c)));
    KeepTitlesReadable(widths, titles);
    for (std::size_t c = 0; c < widths.size(); ++c)
        setColumnWidth(static_cast<int>(c), widths[c]);
    return 0;
}

int CWordGridCtrl::Refill(const WordMap& words, WordRows::Marks marks)
{
    m_model->BeginReset();
    const int filled = m_rows.Refill(words, marks);
    m_model->EndReset();
    SyncSortIndicator();
    return filled;
}

int CWordGridCtrl::RefillInPlace(const WordMap& words)
{
    const int scroll = verticalScrollBar()->value();
    const int current = CurrentRow();
    const int column = CursorColumn();
    const int filled = Refill(words, WordRows::Marks::KeepByWord);
    verticalScrollBar()->setValue(scroll);
    if (current > 0 && filled > 0) {
        // The row that took the place of the current one, or the last.
        const int row = std::min(current, filled);
        const QModelIndex index = m_model->index(row - 1, column);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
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

void CWordGridCtrl::SetCheck(int row, bool checked)
{
    m_rows.SetCheck(row, checked);
    m_model->RowsChanged(row, row, {Qt::CheckStateRole});
    emit selectionSummaryChanged();
}

void CWordGridCtrl::SetTranslation(int row, const std::string& translation)
{
    m_rows.SetTranslation(row, translation);
    m_model->RowsChanged(row, row, {Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole});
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

void CWordGridCtrl::GoToRow(int row, bool centre)
{
    if (row < 1 || row >= m_rows.GetRowCount())
        return;
    SelectRows({row}, centre);
}

void CWordGridCtrl::SelectRows(const std::vector<int>& rows, bool centre)
{
    QItemSelection selection;
    int first = 0;
    for (const int row : rows) {
        if (row < 1 || row >= m_rows.GetRowCount())
            continue;
        if (first == 0)
            first = row;
        selection.select(m_model->index(row - 1, 0), m_model->index(row - 1, WordRows::kColumnCount - 1));
    }
    if (first == 0) {
        selectionModel()->clearSelection();
        return;
    }
    const int column = CursorColumn();
    selectionModel()->setCurrentIndex(m_model->index(first - 1, column), QItemSelectionModel::NoUpdate);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    const QModelIndex index = m_model->index(first - 1, column);
    // A row already well inside the screen stays where it is; one at an
    // edge or beyond it comes to the middle.
    const int margin = centre ? 3 * RowHeight() : 0;
    const bool shown = viewport()->rect().adjusted(0, margin, 0, -margin).contains(visualRect(index));
    scrollTo(index, centre && !shown ? QAbstractItemView::PositionAtCenter : QAbstractItemView::EnsureVisible);
}

int CWordGridCtrl::GetSelectedRow() const
{
    int smallest = m_rows.GetRowCount();
    for (const QItemSelectionRange& range : selectionModel()->selection())
        smallest = std::min(smallest, range.top() + 1);
    return smallest;
}

std::vector<int> CWordGridCtrl::SelectedRows() const
{
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int r = range.top(); r <= range.bottom(); ++r)
            rows.push_back(r + 1);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

int CWordGridCtrl::CurrentRow() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? WordGridModel::TableRow(index) : 0;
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

QPoint CWordGridCtrl::CurrentRowMenuPosition() const
{
    const QRect cell = CurrentWordCell();
    return cell.isEmpty() ? mapToGlobal(rect().center()) : cell.bottomLeft();
}

QRect CWordGridCtrl::CurrentWordCell() const
{
    const int row = CurrentRow();
    if (row > 0) {
        const QRect cell = visualRect(m_model->index(row - 1, COL_WORD));
        if (cell.isValid() && viewport()->rect().intersects(cell))
            return QRect(viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    return {};
}

void CWordGridCtrl::EnsureVisible(int row, int column)
{
    if (row < 1 || row >= m_rows.GetRowCount())
        return;
    scrollTo(m_model->index(row - 1, std::clamp(column, 0, WordRows::kColumnCount - 1)));
}

void CWordGridCtrl::EditTranslation(int row)
{
    if (row < 1 || row >= m_rows.GetRowCount())
        return;
    const QModelIndex index = m_model->index(row - 1, COL_TRANSLATION);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
    setFocus(Qt::OtherFocusReason);
    QTableView::edit(index, QAbstractItemView::EditKeyPressed, nullptr);
}

bool CWordGridCtrl::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!index.isValid())
        return QTableView::edit(index, trigger, event);
    switch (trigger) {
    case QAbstractItemView::DoubleClicked:
        // A double-click on any other cell opens the word's details.
        if (index.column() != COL_TRANSLATION)
            return false;
        break;
    case QAbstractItemView::EditKeyPressed:
    case QAbstractItemView::AnyKeyPressed:
        // Typing on a row goes to its translation, wherever the current cell
        // is; the editor takes the key that opened it.
        if (index.column() != COL_TRANSLATION) {
            const QModelIndex translation = m_model->index(index.row(), COL_TRANSLATION);
            if (!(translation.flags() & Qt::ItemIsEditable))
                return false;
            selectionModel()->setCurrentIndex(translation, QItemSelectionModel::NoUpdate);
            return QTableView::edit(translation, trigger, event);
        }
        break;
    default: break;
    }
    return QTableView::edit(index, trigger, event);
}

int CWordGridCtrl::CursorColumn() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() && index.column() != COL_NUMBER ? index.column() : COL_WORD;
}

QModelIndex CWordGridCtrl::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const int rows = m_model->rowCount();
    if (rows == 0)
        return QTableView::moveCursor(cursorAction, modifiers);
    // The grid is a list of words: Home and End go to its first and last
    // word, with Ctrl or without, rather than to the ends of one row.
    if (cursorAction == MoveHome || cursorAction == MoveEnd)
        return m_model->index(cursorAction == MoveHome ? 0 : rows - 1, CursorColumn());
    // A cursor on "#" would select nothing, and the commands would find no
    // row to act on.
    const QModelIndex next = QTableView::moveCursor(cursorAction, modifiers);
    if (next.isValid() && next.column() == COL_NUMBER)
        return m_model->index(next.row(), CursorColumn());
    return next;
}

void CWordGridCtrl::mousePressEvent(QMouseEvent* event)
{
    OverWord(event, [this](QMouseEvent* over) { QTableView::mousePressEvent(over); });
}

void CWordGridCtrl::mouseMoveEvent(QMouseEvent* event)
{
    OverWord(event, [this](QMouseEvent* over) { QTableView::mouseMoveEvent(over); });
}

void CWordGridCtrl::OverWord(QMouseEvent* event, const std::function<void(QMouseEvent*)>& handle)
{
    // "#" is a fixed column, never part of a selection: a press there would
    // put the cursor on it and leave nothing highlighted.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || index.column() != COL_NUMBER) {
        handle(event);
        return;
    }
    const QRect word = visualRect(m_model->index(index.row(), COL_WORD));
    const QPointF position(word.center().x(), event->position().y());
    QMouseEvent over(event->type(), position, mapToGlobal(position), event->button(), event->buttons(),
                     event->modifiers(), event->pointingDevice());
    handle(&over);
    event->setAccepted(over.isAccepted());
}

QItemSelectionModel::SelectionFlags CWordGridCtrl::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    // Qt moves the cursor alone when Ctrl is held with a moving key, which
    // leaves the highlighted row behind; here Ctrl+End selects the last word
    // as End does, and Ctrl+Shift extends as Shift does.
    if (event && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (key->modifiers() & Qt::ControlModifier) {
                const QKeyEvent plain(key->type(), key->key(), key->modifiers() & ~Qt::ControlModifier, key->text());
                return QTableView::selectionCommand(index, &plain);
            }
            break;
        default: break;
        }
    }
    return QTableView::selectionCommand(index, event);
}

void CWordGridCtrl::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab and Shift+Tab in the editor go on to the translation of the next
    // or the previous word, ready for typing.
    if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem) {
        const int row = CurrentRow();
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        const int next = hint == QAbstractItemDelegate::EditNextItem ? row + 1 : row - 1;
        if (next >= 1 && next < m_rows.GetRowCount())
            EditTranslation(next);
        return;
    }
    QTableView::closeEditor(editor, hint);
}

void CWordGridCtrl::MoveDown()
{
    const int row = CurrentRow();
    if (row >= 1 && row + 1 < m_rows.GetRowCount()) {
        const QModelIndex index = m_model->index(row, CursorColumn());
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    }
}

void CWordGridCtrl::ToggleTicksOfSelection()
{
    std::vector<int> rows = SelectedRows();
    if (rows.empty() && CurrentRow() > 0)
        rows.push_back(CurrentRow());
    if (rows.empty())
        return;
    // Like a list of check boxes: the rows are ticked unless all of them
    // already are.
    const bool allTicked = std::all_of(rows.begin(), rows.end(), [this](int row) { return m_rows.GetCheck(row); });
    emit ticksRequested(rows, !allTicked);
}

void CWordGridCtrl::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (state() != QAbstractItemView::EditingState) {
        if (event->key() == Qt::Key_Space && modifiers == Qt::NoModifier) {
            ToggleTicksOfSelection();
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Delete && modifiers == Qt::NoModifier) {
            emit deleteRequested();
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
            emit menuKeyPressed();
            event->accept();
            return;
        }
        if (event->matches(QKeySequence::Copy)) {
            emit copyRequested();
            event->accept();
            return;
        }
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
            if (const int row = CurrentRow(); row > 0)
                EditTranslation(row);
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void CWordGridCtrl::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // A keyboard user arriving in the grid finds a row to act on: the first
    // selected one, or the first of the list. A click picks its own row.
    if (event->reason() != Qt::MouseFocusReason && !currentIndex().isValid() && m_model->rowCount() > 0) {
        const std::vector<int> selected = SelectedRows();
        const int row = selected.empty() ? 1 : selected.front();
        selectionModel()->setCurrentIndex(m_model->index(row - 1, COL_WORD),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void CWordGridCtrl::KeepSelectionAcross(const std::function<void()>& reorder)
{
    std::vector<std::string> selected;
    for (const int row : SelectedRows())
        selected.push_back(m_rows.GetWord(row));
    const std::string current = CurrentRow() > 0 ? m_rows.GetWord(CurrentRow()) : std::string();
    const int column = CursorColumn();

    m_model->BeginReset();
    reorder();
    m_model->EndReset();

    // Nothing to follow: the new order is shown from its start.
    if (selected.empty() && current.empty()) {
        scrollToTop();
        return;
    }
    absl::flat_hash_map<std::string_view, int> rowOf;
    rowOf.reserve(static_cast<std::size_t>(m_rows.GetRowCount()));
    for (int row = 1; row < m_rows.GetRowCount(); ++row)
        rowOf.emplace(m_rows.GetWord(row), row);
    QItemSelection selection;
    for (const std::string& word : selected)
        if (const auto it = rowOf.find(word); it != rowOf.end())
            selection.select(m_model->index(it->second - 1, 0),
                             m_model->index(it->second - 1, WordRows::kColumnCount - 1));
    const auto it = rowOf.find(current);
    if (it != rowOf.end()) {
        const QModelIndex index = m_model->index(it->second - 1, column);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        scrollTo(index, QAbstractItemView::PositionAtCenter);
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (it == rowOf.end() && !selection.isEmpty())
        scrollTo(selection.first().topLeft(), QAbstractItemView::PositionAtCenter);
}

bool CWordGridCtrl::HeaderClick(int column)
{
    const std::vector<GridColumn>& columns = WordColumns();
    const bool sortable = column >= 0 && column < static_cast<int>(columns.size()) &&
                          columns[static_cast<std::size_t>(column)].sortKind != SortKind::None;
    bool sorted = false;
    if (sortable)
        KeepSelectionAcross([&] { sorted = m_rows.HeaderClick(column); });
    // The header flips its arrow on every click by itself; put it back to the
    // table's real sort state, also after a click on a column that does not
    // sort.
    SyncSortIndicator();
    viewport()->update();
    return sorted;
}

void CWordGridCtrl::Resort()
{
    if (m_rows.GetSortColumn() < 0)
        return;
    KeepSelectionAcross([this] { m_rows.SortItems(m_rows.GetSortColumn(), m_rows.GetSortAscending()); });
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

#include "CWordGridCtrl.moc"
