#pragma once

#include "import/ImportResult.h"

#include <optional>
#include <string>
#include <string_view>

class ImportJob;
struct XmlOutcome;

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
    std::string language; // as the <html> element declares it, not yet a program code
    ImportResult failure;
};
// An EPUB chapter: parsed as XML, and again as HTML when it is not
// well-formed (many e-books are not quite).
// entry names the chapter in messages.
MarkupResult XhtmlText(std::string_view utf8, ImportJob& job, const std::string& entry);
// A web page, with the tolerant HTML parser.
MarkupResult HtmlText(std::string_view utf8, ImportJob& job);
// The failure to return for a parse that did not end well, naming the
// archive entry (empty for the file itself) and the limit of XML or HTML.
std::optional<ImportResult> XmlFailure(const XmlOutcome& outcome, const std::string& entry, ImportJob& job, bool html);
