#pragma once

#include "ui/ProgressFactory.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>

class QWidget;
struct ImportResult;

// File > Import and a dropped file: a book of any format the import layer
// reads (EPUB, PDF, web pages, subtitles, ODT, DOCX, text in any encoding)
// becomes the text of a sample, with the progress window and its Cancel.
namespace BookImportCommands {

struct BookText {
    std::string text;         // UTF-8 in NFC, as the program keeps text
    std::size_t replaced = 0; // bytes that stood for no character
    QString summary;          // for the status bar: what was read
    // The language the file declares, as one of the program's codes; empty
    // when it declares none.
    std::string declaredLanguage;
};

// Reads the book at path. A failure is shown in a message box over window
// and gives nothing; so does a cancel, which the progress window has
// reported already, and which sets *cancelled for the status bar.
std::optional<BookText> ReadBook(QWidget* window, const QString& path, const ProgressFactory& progress,
                                 QString* cancelled = nullptr);

// The import dialog's filter: every format first, then each on its own.
QString FileFilter();

// Read "Le Petit Prince.epub": EPUB, 27 chapters, 91,204 characters
QString Summary(const ImportResult& result);
// What went wrong and what to do, naming the file.
QString FailureMessage(const ImportResult& result);

} // namespace BookImportCommands
