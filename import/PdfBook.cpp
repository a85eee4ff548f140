// PDF: the text layer, page by page, read by the PDF module.
#include "import/BookReaders.h"

#include "import/ImportJob.h"
#include "import/PdfModule.h"
#include "import/Utf8Text.h"

#include <climits>
#include <mutex>
#include <new>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

namespace {

using Status = ImportResult::Status;

// The folder of the running program, with its final slash.
std::string ProgramFolder()
{
    std::string path(PATH_MAX, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0)
        return {};
    path.resize(static_cast<std::size_t>(n));
    return path.substr(0, path.rfind('/') + 1);
}

struct LoadedModule {
    LexivorePdfRead read = nullptr;
    std::string failure; // why it could not be loaded
};

// Loaded once: beside the program (a build tree) or where the installation
// puts it, relative to the program's folder, so an installation under any
// prefix finds its own.
const LoadedModule& Module()
{
    static LoadedModule module;
    static std::once_flag once;
    std::call_once(once, [] {
        const std::string folder = ProgramFolder();
        const std::string installed = folder + LEXIVORE_PDF_MODULE_FROM_PROGRAM "/" LEXIVORE_PDF_MODULE_NAME;
        for (const std::string& candidate : {folder + LEXIVORE_PDF_MODULE_NAME, installed}) {
            if (::access(candidate.c_str(), F_OK) != 0)
                continue;
            void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!handle) {
                module.failure = ::dlerror();
                continue;
            }
            module.read = reinterpret_cast<LexivorePdfRead>(::dlsym(handle, LEXIVORE_PDF_READ_SYMBOL));
            if (module.read)
                return;
            module.failure = candidate + " has no " LEXIVORE_PDF_READ_SYMBOL;
        }
        if (module.failure.empty())
            module.failure = installed + " is missing";
    });
    return module;
}

bool HasText(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n\f") != std::string::npos;
}

struct Reading {
    ImportJob& job;
    ImportedText imported;
    ImportResult failure;
    bool failed = false;
    bool outOfMemory = false;
    int pages = 0;
};

void PageCount(void* context, int pages)
{
    auto& reading = *static_cast<Reading*>(context);
    reading.pages = pages;
    reading.job.SetUnits(pages);
}

int TakePage(Reading& reading, int index, const char* utf8, std::size_t size)
{
    ImportJob& job = reading.job;
    if (job.CancelRequested())
        return 1;
    if (utf8) {
        const std::string_view whole(utf8, size);
        if (!job.TakeUnpacked(whole.size() + 1)) {
            reading.failure =
                job.Fail(Status::LimitExceeded, "its text grows past " + FormatByteSize(job.UnpackedAllowance()),
                         job.UnpackedLimitText());
            reading.failed = true;
            return 1;
        }
        // Poppler ends a page with a form feed; a line break will do.
        std::string_view text = whole;
        while (!text.empty() &&
               (text.back() == '\n' || text.back() == '\f' || text.back() == '\r' || text.back() == ' '))
            text.remove_suffix(1);
        ImportedText& imported = reading.imported;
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
    ++reading.imported.units;
    job.SetPosition(index + 1);
    return 0;
}

// Nothing may cross the module's C interface, not even running out of memory.
int Page(void* context, int index, const char* utf8, std::size_t size)
{
    auto& reading = *static_cast<Reading*>(context);
    try {
        return TakePage(reading, index, utf8, size);
    } catch (const std::bad_alloc&) {
        reading.outOfMemory = true;
        return 1;
    }
}

} // namespace

ImportResult ReadPdf(std::string_view bytes, ImportJob& job)
{
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        return job.Fail(Status::TooLarge, "it holds " + FormatByteSize(bytes.size()), FormatByteSize(INT_MAX));
    const LoadedModule& module = Module();
    if (!module.read)
        return job.Fail(Status::Unsupported, "the PDF reader of this installation cannot be loaded (" + module.failure +
                                                 "); install Lexivore again");

    Reading reading{job, {}, {}, false, false, 0};
    reading.imported.format = BookFormat::Pdf;
    const LexivorePdfCalls calls{&reading, PageCount, Page};
    switch (module.read(bytes.data(), bytes.size(), &calls)) {
    case kLexivorePdfRead: break;
    case kLexivorePdfLocked: return job.Fail(Status::Encrypted, "the PDF is locked with a password");
    case kLexivorePdfStopped:
        if (reading.outOfMemory)
            throw std::bad_alloc();
        return reading.failed ? reading.failure : job.Cancelled();
    case kLexivorePdfNoMemory: throw std::bad_alloc();
    default: return job.Fail(Status::Damaged, "it starts like a PDF but Poppler cannot open it");
    }
    if (!HasText(reading.imported.text))
        return job.Fail(Status::NoText, reading.pages == 0
                                            ? std::string("the PDF has no pages")
                                            : "it looks like a scanned PDF, pages of pictures without a text layer; "
                                              "run it through text recognition (OCR) first");
    return job.Succeed(std::move(reading.imported));
}
