#pragma once

// The PDF reading process (PdfReaderMain.cpp) and the import that starts it
// (PdfBook.cpp). The import gives the PDF as standard input, a file that the
// reader reads from its start, and the arguments
//
//     lexivore-pdf-reader FIRST_PAGE RAW_PAGE CPU_SECONDS MEMORY_BYTES
//
// (the module's firstPage and rawPage, then the reader's own limits of
// processor time and address space; MEMORY_BYTES 0 sets none). The reader
// writes records to standard output: a kind byte, then native 32-bit
// integers, as both sides are built together.
//
//     kPagesRecord  pages                the page count, before any page
//     kPageRecord   index size text      one page's text; size -1 for a page
//                                        Poppler cannot make, and no text
//     kEndRecord    outcome              a LexivorePdfOutcome, the last record
//     kNoModuleRecord size text          why the module cannot be loaded
//
// A reader that ends without kEndRecord was stopped by a limit or a signal.

#include <climits>
#include <cstdint>
#include <string>

#include <unistd.h>

namespace PdfReaderPipe {

inline constexpr char kProgramName[] = "lexivore-pdf-reader";

inline constexpr char kPagesRecord = 'C';
inline constexpr char kPageRecord = 'P';
inline constexpr char kEndRecord = 'E';
inline constexpr char kNoModuleRecord = 'U';

// The folder of the running program, with its final slash: where the import
// looks for the reader, and the reader for the module.
inline std::string ProgramFolder()
{
    std::string path(PATH_MAX, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0)
        return {};
    path.resize(static_cast<std::size_t>(n));
    return path.substr(0, path.rfind('/') + 1);
}

} // namespace PdfReaderPipe
