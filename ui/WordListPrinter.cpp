/*
 * Paints a word table page by page with a QPainter, each word on a line of fixed height. All
 * measurements come from one layout computed for the device, and both the page count and the
 * position of each row follow from its number of rows per page. Since any page's first row can be
 * calculated, a chosen page range starts directly at its first page. Asking for the rows per page
 * builds the same layout, so the answer agrees with what is printed on a device set up alike.
 */
#include "ui/WordListPrinter.h"

#include "core/GridColumn.h"
#include "core/WordRows.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <array>

namespace {

// The printed columns and their shares of the line, as in the grid (the
// check marks are left out: they are a working state, not part of the list).
struct PrintedColumn {
    int column;
    int weight;
    Qt::Alignment alignment;
};
constexpr std::array<PrintedColumn, 4> kColumns = {{
    {COL_NUMBER, 7, Qt::AlignRight},
    {COL_WORD, 35, Qt::AlignLeft},
    {COL_TRANSLATION, 35, Qt::AlignLeft},
    {COL_COUNT, 10, Qt::AlignRight},
}};

// Takes the colour as 0xRRGGBB; bits above the lowest 24 are ignored.
QColor ToColor(std::uint32_t rgb)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Everything the pages share, measured once for the device.
struct PageLayout {
    // Measures the font against the device, so that the sizes are in the device's own units and
    // fit its resolution.
    explicit PageLayout(QPagedPaintDevice& device) : body(QStringLiteral("Sans Serif"), 10), bold(body)
    {
        bold.setBold(true);
        const QFontMetricsF metrics(body, &device);
        lineHeight = metrics.height() * 1.35;
        padding = metrics.averageCharWidth() * 0.6;
        width = device.width();
        height = device.height();
        titleHeight = lineHeight * 1.5;
        footerHeight = lineHeight * 1.5;
        // Title, column titles and footer take 1.5 + 1 + 1.5 = 4 line heights, so a page 50 lines
        // high holds 46 words. The minimum of 1 keeps the page count from dividing by zero on a
        // tiny page.
        rowsPerPage = std::max(1, static_cast<int>((height - titleHeight - lineHeight - footerHeight) / lineHeight));
        int weights = 0;
        for (const PrintedColumn& c : kColumns)
            weights += c.weight;
        qreal x = 0;
        for (std::size_t i = 0; i < kColumns.size(); ++i) {
            left[i] = x;
            widths[i] = width * kColumns[i].weight / weights;
            x += widths[i];
        }
    }

    // Has to stay declared before bold, which is initialised as a copy of it.
    QFont body;
    QFont bold;
    qreal lineHeight = 0;
    qreal padding = 0;
    qreal width = 0;
    qreal height = 0;
    qreal titleHeight = 0;
    qreal footerHeight = 0;
    int rowsPerPage = 1;
    std::array<qreal, kColumns.size()> left{};
    std::array<qreal, kColumns.size()> widths{};
};

// Measures with the painter's current font, so the caller sets bold or body first; otherwise texts
// would be shortened to the wrong width. The cells come in the order of kColumns.
void PaintLine(QPainter& painter, const PageLayout& layout, qreal y, const std::array<QString, kColumns.size()>& cells)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        const QRectF cell(layout.left[i] + layout.padding, y, layout.widths[i] - 2 * layout.padding, layout.lineHeight);
        painter.drawText(cell, static_cast<int>(kColumns[i].alignment | Qt::AlignVCenter),
                         metrics.elidedText(cells[i], Qt::ElideRight, cell.width()));
    }
}

QString CellText(const WordRows& rows, int row, int column)
{
    return QString::fromStdString(rows.GetItemText(row, column));
}

} // namespace

int WordRowsPerPage(QPagedPaintDevice& device)
{
    return PageLayout(device).rowsPerPage;
}

int PrintWordRows(QPrinter& printer, const WordRows& rows, const QString& title)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return -1;
    const PageLayout layout(printer);
    const int wordRows = rows.GetRowCount() - 1;
    // Rounds up: 93 words at 46 a page give (93 + 45) / 46 = 3 pages. An empty list still gets one
    // page with its titles.
    const int pageCount = std::max(1, (wordRows + layout.rowsPerPage - 1) / layout.rowsPerPage);

    // A page range chosen in the print dialog limits the pages; without one
    // (both 0) every page prints.
    int firstPage = 1;
    int lastPage = pageCount;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        // A range beyond the end is pulled back: of 5 pages, 3 to 9 prints 3 to 5, and 8 to 9
        // prints page 5.
        firstPage = std::min(printer.fromPage(), pageCount);
        lastPage = std::clamp(printer.toPage() > 0 ? printer.toPage() : pageCount, firstPage, pageCount);
    }

    std::array<QString, kColumns.size()> titles;
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        titles[i] = CellText(rows, 0, kColumns[i].column);

    const QColor headerColour = ToColor(kFixedCellColour);
    const QPen gridPen(QColor(120, 160, 210), 0);
    int printed = 0;
    for (int page = firstPage; page <= lastPage; ++page) {
        // The painter begins on a fresh page, so a new one is requested only between pages. If
        // that fails, the pages painted so far are still counted and returned.
        if (printed > 0 && !printer.newPage())
            break;
        ++printed;

        painter.setPen(Qt::black);
        painter.setFont(layout.bold);
        painter.drawText(QRectF(0, 0, layout.width, layout.titleHeight), Qt::AlignLeft | Qt::AlignVCenter, title);

        qreal y = layout.titleHeight;
        painter.fillRect(QRectF(0, y, layout.width, layout.lineHeight), headerColour);
        PaintLine(painter, layout, y, titles);
        y += layout.lineHeight;

        painter.setFont(layout.body);
        // Word rows start at 1, after the titles. With 46 a page, page 2 covers rows 47 to 92.
        const int first = (page - 1) * layout.rowsPerPage + 1;
        const int last = std::min(wordRows, first + layout.rowsPerPage - 1);
        std::array<QString, kColumns.size()> cells;
        for (int row = first; row <= last; ++row) {
            // The "#" cell keeps the header colour, the rest the row's own, so
            // a highlighted search result prints highlighted.
            painter.fillRect(QRectF(0, y, layout.widths[0], layout.lineHeight), headerColour);
            painter.fillRect(QRectF(layout.widths[0], y, layout.width - layout.widths[0], layout.lineHeight),
                             ToColor(rows.GetRowColour(row)));
            for (std::size_t i = 0; i < kColumns.size(); ++i)
                cells[i] = CellText(rows, row, kColumns[i].column);
            PaintLine(painter, layout, y, cells);
            y += layout.lineHeight;
        }
        painter.setPen(gridPen);
        // y is now just below the last word, so on a short page the closing line follows the list,
        // not the footer.
        painter.drawLine(QPointF(0, y), QPointF(layout.width, y));

        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, layout.height - layout.footerHeight, layout.width, layout.footerHeight),
                         Qt::AlignHCenter | Qt::AlignVCenter,
                         QCoreApplication::translate("WordListPrinter", "Page %1 of %2").arg(page).arg(pageCount));
    }
    painter.end();
    return printed;
}
