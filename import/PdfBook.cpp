// PDF: the text layer, page by page, with Poppler.
#include "import/BookReaders.h"

#include "import/ImportJob.h"
#include "import/Utf8Text.h"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

#include <climits>
#include <memory>
#include <mutex>

namespace {

using Status = ImportResult::Status;

// Poppler reports every oddity of a damaged file on standard error; the
// import reports what matters itself.
void Quiet(const std::string&, void*)
{
}

void QuietenPoppler()
{
    static std::once_flag once;
    std::call_once(once, [] { poppler::set_debug_error_function(Quiet, nullptr); });
}

bool HasText(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n\f") != std::string::npos;
}

} // namespace

ImportResult ReadPdf(std::string_view bytes, ImportJob& job)
{
    QuietenPoppler();
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        return job.Fail(Status::TooLarge, "it holds " + FormatByteSize(bytes.size()), FormatByteSize(INT_MAX));
    std::unique_ptr<poppler::document> document(
        poppler::document::load_from_raw_data(bytes.data(), static_cast<int>(bytes.size())));
    if (!document)
        return job.Fail(Status::Damaged, "it starts like a PDF but Poppler cannot open it");
    if (document->is_locked())
        return job.Fail(Status::Encrypted, "the PDF is locked with a password");

    const int pages = document->pages();
    job.SetUnits(pages);
    ImportedText imported;
    imported.format = BookFormat::Pdf;
    for (int i = 0; i < pages; ++i) {
        if (job.CancelRequested())
            return job.Cancelled();
        std::unique_ptr<poppler::page> page(document->create_page(i));
        if (page) {
            // Poppler's reading order: columns one after the other, as
            // pdftotext gives them without -layout.
            const poppler::byte_array utf8 =
                page->text(poppler::rectf(), poppler::page::non_raw_non_physical_layout).to_utf8();
            const std::string_view whole(utf8.data(), utf8.size());
            if (!job.TakeUnpacked(whole.size() + 1))
                return job.Fail(Status::LimitExceeded, "its text grows past " + FormatByteSize(job.UnpackedAllowance()),
                                job.UnpackedLimitText());
            // Poppler ends a page with a form feed; a line break will do.
            std::string_view text = whole;
            while (!text.empty() &&
                   (text.back() == '\n' || text.back() == '\f' || text.back() == '\r' || text.back() == ' '))
                text.remove_suffix(1);
            const Utf8Scan scan = ScanUtf8(text);
            if (scan.Valid()) {
                imported.text.append(text);
            } else {
                imported.text += RepairUtf8(text);
                imported.replaced += scan.bad;
            }
            if (!imported.text.empty() && imported.text.back() != '\n')
                imported.text += '\n';
        }
        ++imported.units;
        job.SetPosition(i + 1);
    }
    if (!HasText(imported.text))
        return job.Fail(Status::NoText,
                        pages == 0 ? std::string("the PDF has no pages")
                                   : "it looks like a scanned PDF, pages of pictures without a text layer; run it "
                                     "through text recognition (OCR) first");
    return job.Succeed(std::move(imported));
}
