#pragma once

#include "import/ImportLimits.h"
#include "import/ImportResult.h"

#include <cstdint>
#include <string>
#include <string_view>

class ProgressSink;

// Turns a book file into plain UTF-8 text. The reader is chosen by the
// file's content (zip archive, PDF header, byte-order mark, markup) and by
// its name's extension only where the content does not tell. The bytes are
// taken by value: a valid UTF-8 text becomes the result's text without a
// copy. fileName names the file in messages; it need not exist.
ImportResult ImportBytes(std::string bytes, std::string_view fileName, ProgressSink& progress,
                         const ImportLimits& limits = {});

// Makes an imported text what the analysis takes (valid UTF-8 in NFC) with
// no more passes over it than the import's own check leaves to do; the byte
// sequences replaced by U+FFFD, on the way and before.
std::size_t PrepareForAnalysis(ImportedText& imported);

// Reads the file at path (refusing one larger than limits.maxInputBytes
// before reading it) and imports it as ImportBytes does.
ImportResult ImportFile(const std::string& path, ProgressSink& progress, const ImportLimits& limits = {});

// The English line that tells what was read, such as
// Read "Le Petit Prince.epub": EPUB, 27 chapters, 91,204 characters
// or, for a result that is not Ok, its message.
std::string FormatImportSummary(const ImportResult& result);

// The format's name as the summary shows it: "EPUB", "PDF", "text", ...
const char* BookFormatName(BookFormat format);
// The word for the format's units ("chapter", "page", "cue"), singular or
// plural; empty for a format without units.
std::string UnitName(BookFormat format, std::uint64_t count);
// 91204 as "91,204".
std::string FormatCount(std::uint64_t count);
