/*
 * A wrapping layout built on one walk over the items, DoLayout. heightForWidth runs it to measure
 * and setGeometry to place, so the height promised and the lines drawn follow the same rules.
 * Empty items, such as hidden widgets, take no room but keep their index. The layout owns its
 * items until takeAt hands one over.
 */
#include "ui/FlowLayout.h"

#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent), m_spacing(spacing)
{
}

FlowLayout::~FlowLayout()
{
    // takeAt removes the item before it is deleted, and its null on an empty list ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

// Qt walks a layout by raising the index until it gets null, so an index past the end is a normal
// call.
QLayoutItem* FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const
{
    return DoLayout(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::sizeHint() const
{
    // Everything on one line.
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        // Spacing goes between items only: widths 50 and 40 with spacing 6 give 96.
        width += item->sizeHint().width() + (width > 0 ? m_spacing : 0);
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

QSize FlowLayout::minimumSize() const
{
    // As narrow as the widest item, each on a line of its own.
    QSize size;
    for (const QLayoutItem* item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize().expandedTo(item->sizeHint()));
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    DoLayout(rect, true);
}

int FlowLayout::DoLayout(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    QList<QLayoutItem*> line;
    // A line is placed only when it is complete, because its items share a height known only then.
    auto placeLine = [&] {
        if (!apply)
            return;
        int left = area.x();
        for (QLayoutItem* item : line) {
            const int width = std::min(item->sizeHint().width(), area.width());
            item->setGeometry(QRect(left, y, width, lineHeight));
            left += width + m_spacing;
        }
    };
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // x already includes the spacing after the previous item. In an area 100 wide with spacing
        // 6, items of 50 and 40 end at 96; the next would start at 102 and so wraps. The first
        // item of a line is accepted at any width, and placeLine narrows it to the area.
        if (!line.isEmpty() && x + hint.width() > area.x() + area.width()) {
            placeLine();
            line.clear();
            y += lineHeight + m_spacing;
            x = area.x();
            lineHeight = 0;
        }
        line.append(item);
        x += hint.width() + m_spacing;
        lineHeight = std::max(lineHeight, hint.height());
    }
    // The loop places a line only when another follows, so the last one is left for here.
    placeLine();
    const QMargins margins = contentsMargins();
    // y started below the top margin, so that margin is already counted: margins of 9 around one
    // line of 20 give 38.
    return y + lineHeight - rect.y() + margins.bottom();
}
