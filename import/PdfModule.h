#pragma once

// The PDF reader is a module of its own, loaded the first time a PDF is
// imported: Poppler and the libraries it brings (fonts, images, NSS) cost
// every start of the program several milliseconds otherwise, and most texts
// are no PDF. The module and the import speak through this C interface.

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
};

enum LexivorePdfOutcome {
    kLexivorePdfRead = 0,
    kLexivorePdfDamaged = 1, // Poppler cannot open it
    kLexivorePdfLocked = 2,  // a password protects it
    kLexivorePdfStopped = 3, // a call asked to stop
    kLexivorePdfNoMemory = 4,
};

// Reads every page of the PDF in bytes, in order.
typedef int (*LexivorePdfRead)(const char* bytes, size_t size, const struct LexivorePdfCalls* calls);
#define LEXIVORE_PDF_READ_SYMBOL "lexivore_pdf_read"
#define LEXIVORE_PDF_MODULE_NAME "liblexivore-pdf.so"

#ifdef __cplusplus
}
#endif
