#pragma once

#include <QString>

class QPagedPaintDevice;
class QPrinter;
class WordRows;

// Paints the word rows as the grid shows them, in its order: "#", word,
// translation and count, the column titles at the top of every page and the
// page number at the foot. Pages are laid out row by row with one line per
// word, so a list of tens of thousands of words prints without first being
// built into one huge document.
//
// Returns the number of pages painted, or -1 when the device could not be
// painted on (a PDF file that cannot be created, a printer gone away).
int PrintWordRows(QPrinter& printer, const WordRows& rows, const QString& title);

// The number of word rows that fit on one page of the device.
int WordRowsPerPage(QPagedPaintDevice& device);
