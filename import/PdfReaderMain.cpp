// The PDF reading process: loads the PDF module beside it, reads the PDF on
// standard input under limits of processor time and address space, and
// writes each page's text to standard output (PdfReaderPipe.h). Poppler can
// be made to work for minutes on one page, or to take gigabytes, and only a
// process of its own can be stopped in the middle of a page.
#include "import/PdfModule.h"
#include "import/PdfReaderPipe.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <dlfcn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Sanitizers reserve terabytes of address space for their shadow memory: a
// limit on it would stop the reader before it starts.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// A short write means the import has gone; the reader ends with it.
void WriteAll(const void* data, std::size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ::_exit(3);
        p += n;
        size -= static_cast<std::size_t>(n);
    }
}

void WriteRecord(char kind, std::int32_t value)
{
    char record[1 + sizeof value];
    record[0] = kind;
    std::memcpy(record + 1, &value, sizeof value);
    WriteAll(record, sizeof record);
}

void WriteText(std::string_view text)
{
    const auto size = static_cast<std::int32_t>(text.size());
    WriteAll(&size, sizeof size);
    WriteAll(text.data(), text.size());
}

long long Argument(const char* text)
{
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0')
        ::_exit(2);
    return value;
}

// Poppler's own allocator aborts when malloc fails (with errno ENOMEM, as
// nothing between them sets errno): under the limit of address space that is
// the PDF asking for more memory than it may have, which the import words as
// such, rather than a crash.
void OnAbort(int)
{
    if (errno == ENOMEM) {
        WriteRecord(PdfReaderPipe::kEndRecord, kLexivorePdfNoMemory);
        ::_exit(0);
    }
    std::signal(SIGABRT, SIG_DFL);
    std::raise(SIGABRT);
}

void SetLimits(long long cpuSeconds, long long memoryBytes)
{
    // The soft limit sends SIGXCPU, which ends the process; the hard one a
    // second later SIGKILL, should Poppler ever catch the first.
    if (cpuSeconds > 0) {
        const rlimit cpu{static_cast<rlim_t>(cpuSeconds), static_cast<rlim_t>(cpuSeconds + 1)};
        ::setrlimit(RLIMIT_CPU, &cpu);
    }
    if (memoryBytes > 0 && !kSanitized) {
        const rlimit memory{static_cast<rlim_t>(memoryBytes), static_cast<rlim_t>(memoryBytes)};
        ::setrlimit(RLIMIT_AS, &memory);
        std::signal(SIGABRT, OnAbort);
    }
}

// The PDF from the start of standard input, whoever read it before.
bool ReadInput(std::string& bytes)
{
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::pread(STDIN_FILENO, buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (bytes.size() + static_cast<std::size_t>(n) > static_cast<std::size_t>(INT_MAX))
            return false;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

void PageCount(void*, int pages)
{
    WriteRecord(PdfReaderPipe::kPagesRecord, pages);
}

int Page(void*, int index, const char* utf8, size_t size)
{
    WriteRecord(PdfReaderPipe::kPageRecord, index);
    if (!utf8) {
        const std::int32_t none = -1;
        WriteAll(&none, sizeof none);
        return 0;
    }
    // The import refuses a page past its allowance anyway; a page of 2 GiB
    // cannot be said in the record.
    if (size > static_cast<size_t>(INT_MAX))
        size = static_cast<size_t>(INT_MAX);
    WriteText(std::string_view(utf8, size));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Nobody is left to read the text when the import is gone.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (argc != 5)
        return 2;
    const long long firstPage = Argument(argv[1]);
    const long long rawPage = Argument(argv[2]);
    SetLimits(Argument(argv[3]), Argument(argv[4]));
    if (firstPage < 0 || firstPage > INT_MAX || rawPage < -1 || rawPage > INT_MAX)
        return 2;

    std::string bytes;
    if (!ReadInput(bytes))
        return 2;

    const std::string module = PdfReaderPipe::ProgramFolder() + LEXIVORE_PDF_MODULE_NAME;
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto read = handle ? reinterpret_cast<LexivorePdfRead>(::dlsym(handle, LEXIVORE_PDF_READ_SYMBOL)) : nullptr;
    if (!read) {
        const char* why = ::dlerror();
        WriteAll(&PdfReaderPipe::kNoModuleRecord, 1);
        WriteText(why ? why : module + " has no " LEXIVORE_PDF_READ_SYMBOL);
        ::_exit(0);
    }
    const LexivorePdfCalls calls{nullptr, PageCount, Page, static_cast<int>(firstPage), static_cast<int>(rawPage)};
    const int outcome = read(bytes.data(), bytes.size(), &calls);
    WriteRecord(PdfReaderPipe::kEndRecord, outcome);
    // Straight out: what Poppler holds needs no freeing, and a leak check of
    // a sanitizer build would only slow the end down.
    ::_exit(0);
}
