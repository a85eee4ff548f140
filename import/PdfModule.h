#pragma once

// Poppler is a module of its own, loaded by the PDF reading process
// (PdfReaderMain.cpp) and never by the programs: Poppler and the libraries it
// brings (fonts, images, NSS) would cost every start several milliseconds,
// and one page of a hostile PDF can keep Poppler busy for minutes, where only
// another process can be stopped. The reader and the module speak through
// this C interface.

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

struct LexivorePdfCalls {
    void* context;
    // How many pages the document has; called once, before any page.
    void (*pageCount)(void* context, int pages);
    // One page's text layer in UTF-8 (null for a page Poppler cannot make);
    // a non-zero return stops the reading.
    int (*page)(void* context, int index, const char* utf8, size_t size);
    // The first page to read (0 for all of them), and the one page to read
    // in the order its content stream draws the text instead of the reading
    // order (-1 for none): for a page whose reading order took too long.
    int firstPage;
    int rawPage;
};

enum LexivorePdfOutcome {
    kLexivorePdfRead = 0,
    kLexivorePdfDamaged = 1, // Poppler cannot open it
    kLexivorePdfLocked = 2,  // a password protects it
    kLexivorePdfStopped = 3, // a call asked to stop
    kLexivorePdfNoMemory = 4,
};

// Reads the pages of the PDF in bytes from calls->firstPage on, in order.
typedef int (*LexivorePdfRead)(const char* bytes, size_t size, const struct LexivorePdfCalls* calls);
#define LEXIVORE_PDF_READ_SYMBOL "lexivore_pdf_read"
#define LEXIVORE_PDF_MODULE_NAME "liblexivore-pdf.so"

#ifdef __cplusplus
}
#endif
