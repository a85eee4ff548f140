// The PDF module: Poppler's text layer, page by page, behind a C interface.
#include "import/PdfModule.h"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

#include <climits>
#include <memory>
#include <mutex>
#include <new>
#include <string>

namespace {

// Poppler reports every oddity of a damaged file on standard error; the
// import reports what matters itself.
void Quiet(const std::string&, void*)
{
}

} // namespace

extern "C" __attribute__((visibility("default"))) int lexivore_pdf_read(const char* bytes, size_t size,
                                                                        const LexivorePdfCalls* calls)
{
    static std::once_flag once;
    std::call_once(once, [] { poppler::set_debug_error_function(Quiet, nullptr); });
    if (size > static_cast<size_t>(INT_MAX))
        return kLexivorePdfDamaged;
    try {
        std::unique_ptr<poppler::document> document(
            poppler::document::load_from_raw_data(bytes, static_cast<int>(size)));
        if (!document)
            return kLexivorePdfDamaged;
        if (document->is_locked())
            return kLexivorePdfLocked;
        const int pages = document->pages();
        calls->pageCount(calls->context, pages);
        for (int i = calls->firstPage > 0 ? calls->firstPage : 0; i < pages; ++i) {
            std::unique_ptr<poppler::page> page(document->create_page(i));
            int stop = 0;
            if (page) {
                // Poppler's reading order: columns one after the other, as
                // pdftotext gives them without -layout. Its cost grows five
                // times and more with each doubling of a page's separate
                // blocks of text, so a page can be made to take minutes; the
                // raw order costs what the content stream is long.
                const auto layout =
                    i == calls->rawPage ? poppler::page::raw_order_layout : poppler::page::non_raw_non_physical_layout;
                const poppler::byte_array utf8 = page->text(poppler::rectf(), layout).to_utf8();
                stop = calls->page(calls->context, i, utf8.data(), utf8.size());
            } else {
                stop = calls->page(calls->context, i, nullptr, 0);
            }
            if (stop)
                return kLexivorePdfStopped;
        }
        return kLexivorePdfRead;
    } catch (const std::bad_alloc&) {
        return kLexivorePdfNoMemory;
    } catch (...) {
        // Nothing may cross the C interface; a failure inside Poppler is a
        // file it cannot read.
        return kLexivorePdfDamaged;
    }
}
