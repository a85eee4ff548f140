#pragma once

#include "import/ImportResult.h"

#include <string>
#include <string_view>

class ImportJob;

// The readers behind ImportBytes, one per family of formats. Each returns
// the whole result; the characters count is filled in by the caller.

// Text, HTML and subtitles: everything that is characters in some encoding.
ImportResult ReadTextFile(std::string bytes, std::string_view extension, ImportJob& job);
// A zip archive: EPUB, ODT or DOCX by what it holds.
ImportResult ReadZippedBook(std::string_view bytes, ImportJob& job);
// EPUB, ODT and DOCX once the archive is open are in ZippedBooks.cpp.
ImportResult ReadPdf(std::string_view bytes, ImportJob& job);

// The text an (X)HTML document shows, or the failure to return.
struct MarkupResult {
    bool ok = false;
    std::string text;
    ImportResult failure;
};
// An EPUB chapter: parsed as XML, and again as HTML when it is not
// well-formed (many e-books are not quite).
// entry names the chapter in messages.
MarkupResult XhtmlText(std::string_view utf8, ImportJob& job, const std::string& entry);
// A web page, with the tolerant HTML parser.
MarkupResult HtmlText(std::string_view utf8, ImportJob& job);
