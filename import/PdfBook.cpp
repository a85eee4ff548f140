// PDF: the text layer, page by page, read by Poppler in a process of its own
// (PdfReaderMain.cpp). One page of a hostile PDF can keep Poppler's reading
// order busy for minutes and Poppler cannot be interrupted, but a process
// can: it is stopped on Cancel, when one page takes too long (the page is
// then read again in the order its text is drawn, which costs what the page
// is long), and when the whole document does.
#include "import/BookReaders.h"

#include "import/ImportJob.h"
#include "import/PdfModule.h"
#include "import/PdfReaderPipe.h"
#include "import/Utf8Text.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Status = ImportResult::Status;

// How often a page under way is looked at: Cancel and the budgets act within
// this, and an idle wait costs nothing.
constexpr int kTickMilliseconds = 50;
// Pages assumed for the reading process's own limit of processor time while
// the count is not known: more than any book has.
constexpr int kMostPages = 10000;

// The reading process: beside the program (a build tree) or where the
// installation puts it, relative to the program's folder, so an installation
// under any prefix finds its own. Empty, with the place looked at last in
// missing, when there is none.
std::string ReaderProgram(std::string& missing)
{
    const std::string folder = PdfReaderPipe::ProgramFolder();
    const std::string installed =
        folder + LEXIVORE_PDF_MODULE_FROM_PROGRAM "/" + std::string(PdfReaderPipe::kProgramName);
    for (const std::string& candidate : {folder + PdfReaderPipe::kProgramName, installed})
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    missing = installed;
    return {};
}

// 1 second, 0.5 seconds, 60 seconds.
std::string FormatSeconds(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return std::string(text) + (seconds == 1.0 ? " second" : " seconds");
}

bool HasText(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n\f") != std::string::npos;
}

// One reading process, with the PDF as its standard input and a pipe from
// its standard output; stopped and reaped when it goes out of scope.
class ReaderProcess {
public:
    ReaderProcess() = default;
    ReaderProcess(const ReaderProcess&) = delete;
    ReaderProcess& operator=(const ReaderProcess&) = delete;
    ~ReaderProcess()
    {
        Stop();
        if (m_output >= 0)
            ::close(m_output);
    }

    // 0, or the errno of what failed.
    int Start(const std::string& program, int input, int firstPage, int rawPage, double cpuSeconds,
              std::uint64_t memoryBytes)
    {
        int pipe[2];
        if (::pipe2(pipe, O_CLOEXEC) != 0)
            return errno;
        // The reader's limits act through signals, whatever this program
        // does with them.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t signals;
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attributes, &signals);
        for (const int signal : {SIGXCPU, SIGPIPE, SIGABRT})
            sigaddset(&signals, signal);
        posix_spawnattr_setsigdefault(&attributes, &signals);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        const std::string arguments[] = {std::to_string(firstPage), std::to_string(rawPage),
                                         std::to_string(static_cast<long long>(std::ceil(cpuSeconds))),
                                         std::to_string(memoryBytes)};
        char* argv[] = {const_cast<char*>(PdfReaderPipe::kProgramName), const_cast<char*>(arguments[0].c_str()),
                        const_cast<char*>(arguments[1].c_str()),        const_cast<char*>(arguments[2].c_str()),
                        const_cast<char*>(arguments[3].c_str()),        nullptr};
        const int error = ::posix_spawn(&m_pid, program.c_str(), &actions, &attributes, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        ::close(pipe[1]);
        if (error != 0) {
            m_pid = -1;
            ::close(pipe[0]);
            return error;
        }
        m_output = pipe[0];
        if (::clock_getcpuclockid(m_pid, &m_clock) != 0)
            m_clock = -1;
        return 0;
    }

    int Output() const { return m_output; }

    // The processor time it has used so far.
    double CpuSeconds() const
    {
        timespec used{};
        if (m_clock == -1 || ::clock_gettime(m_clock, &used) != 0)
            return m_lastCpu;
        m_lastCpu = static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
        return m_lastCpu;
    }

    // Waits for its end, once its output has ended; the wait status.
    int Wait()
    {
        int status = 0;
        CpuSeconds();
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
        return status;
    }

    void Stop()
    {
        if (m_pid <= 0)
            return;
        CpuSeconds();
        ::kill(m_pid, SIGKILL);
        Wait();
    }

private:
    pid_t m_pid = -1;
    int m_output = -1;
    clockid_t m_clock = -1;
    mutable double m_lastCpu = 0;
};

// The PDF as a file in memory, for the reading processes' standard input.
class InputFile {
public:
    explicit InputFile(std::string_view bytes) : m_fd(::memfd_create("lexivore-pdf", MFD_CLOEXEC))
    {
        for (std::size_t done = 0; m_fd >= 0 && done < bytes.size();) {
            const ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                m_error = errno != 0 ? errno : EIO;
                ::close(m_fd);
                m_fd = -1;
                return;
            }
            done += static_cast<std::size_t>(n);
        }
        if (m_fd < 0 && m_error == 0)
            m_error = errno;
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int Fd() const { return m_fd; }
    int Error() const { return m_error; }

private:
    int m_fd;
    int m_error = 0;
};

struct Reading {
    ImportJob& job;
    ImportedText imported;
    int pages = 0;
    int nextPage = 0;     // the first page not yet taken
    bool counted = false; // the process under way has loaded the document
};

// Why one reading process ended.
struct RunEnd {
    enum Kind {
        Ended,       // it said how: outcome
        PageTooSlow, // nextPage ran past the page budget
        TooSlow,     // the document ran past its budget
        Cancelled,   // the user cancelled
        Refused,     // failure says why (the text grew too large)
        NoModule,    // the module cannot be loaded: why
        Died,        // it ended without a word: status
        CannotStart, // error
    } kind = Ended;
    int outcome = kLexivorePdfRead;
    int status = 0;
    int error = 0;
    std::string why;
    ImportResult failure;
};

void TakeText(Reading& reading, std::string_view whole)
{
    // Poppler ends a page with a form feed; a line break will do.
    std::string_view text = whole;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\f' || text.back() == '\r' || text.back() == ' '))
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

std::int32_t IntAt(const std::string& bytes, std::size_t at)
{
    std::int32_t value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// Takes the whole records at the start of pending, leaving a partial one.
// True while the process may go on.
bool TakeRecords(Reading& reading, std::string& pending, RunEnd& end, bool& ended)
{
    ImportJob& job = reading.job;
    constexpr std::size_t kInt = sizeof(std::int32_t);
    std::size_t at = 0;
    for (;;) {
        const std::size_t left = pending.size() - at;
        if (left < 1 + kInt)
            break;
        const char kind = pending[at];
        const std::int32_t value = IntAt(pending, at + 1);
        if (kind == PdfReaderPipe::kPagesRecord) {
            reading.counted = true;
            if (reading.pages == 0 && value > 0) {
                reading.pages = value;
                job.SetUnits(value);
            }
            at += 1 + kInt;
        } else if (kind == PdfReaderPipe::kEndRecord) {
            end.kind = RunEnd::Ended;
            end.outcome = value;
            ended = true;
            at += 1 + kInt;
        } else if (kind == PdfReaderPipe::kNoModuleRecord) {
            if (value < 0 || left < 1 + kInt + static_cast<std::size_t>(value))
                break;
            end.kind = RunEnd::NoModule;
            end.why = pending.substr(at + 1 + kInt, static_cast<std::size_t>(value));
            ended = true;
            at += 1 + kInt + static_cast<std::size_t>(value);
        } else if (kind == PdfReaderPipe::kPageRecord) {
            if (left < 1 + 2 * kInt)
                break;
            const std::int32_t size = IntAt(pending, at + 1 + kInt);
            const std::size_t length = size > 0 ? static_cast<std::size_t>(size) : 0;
            // Refused as soon as its size is known, before it is gathered.
            if (size >= 0 && length + 1 > job.UnpackedLeft()) {
                job.TakeUnpacked(length + 1);
                end.kind = RunEnd::Refused;
                end.failure =
                    job.Fail(Status::LimitExceeded, "its text grows past " + FormatByteSize(job.UnpackedAllowance()),
                             job.UnpackedLimitText());
                return false;
            }
            if (left < 1 + 2 * kInt + length)
                break;
            if (size >= 0) {
                job.TakeUnpacked(length + 1);
                TakeText(reading, std::string_view(pending).substr(at + 1 + 2 * kInt, length));
            }
            ++reading.imported.units;
            reading.nextPage = value + 1;
            job.SetPosition(value + 1);
            at += 1 + 2 * kInt + length;
        } else {
            end.kind = RunEnd::Died;
            ended = true;
            break;
        }
        if (ended)
            break;
    }
    pending.erase(0, at);
    return !ended;
}

// Runs one reading process to its end, taking its pages as they come and
// looking at Cancel and the budgets between them and while one is read.
RunEnd RunReader(Reading& reading, ReaderProcess& process, double spentBefore)
{
    ImportJob& job = reading.job;
    const ImportLimits& limits = job.Limits();
    RunEnd end;
    std::string pending;
    // A page's budget starts once the document is loaded: opening a large
    // or damaged file may take longer than any one page, and is paid for by
    // the document's budget.
    double pageStarted = 0;
    reading.counted = false;
    bool ended = false;
    for (;;) {
        pollfd output{process.Output(), POLLIN, 0};
        const int ready = ::poll(&output, 1, kTickMilliseconds);
        if (ready < 0 && errno != EINTR) {
            end.kind = RunEnd::CannotStart;
            end.error = errno;
            return end;
        }
        if (ready > 0) {
            char buffer[1 << 16];
            const ssize_t n = ::read(process.Output(), buffer, sizeof buffer);
            if (n < 0 && errno != EINTR && errno != EAGAIN) {
                end.kind = RunEnd::CannotStart;
                end.error = errno;
                return end;
            }
            if (n == 0) {
                const int status = process.Wait();
                if (ended)
                    return end;
                // The soft limit of processor time ends it with SIGXCPU, the
                // hard one with SIGKILL.
                if (WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL)) {
                    end.kind = RunEnd::TooSlow;
                    return end;
                }
                end.kind = RunEnd::Died;
                end.status = status;
                return end;
            }
            if (n > 0 && !ended) {
                const int before = reading.nextPage;
                const bool counted = reading.counted;
                pending.append(buffer, static_cast<std::size_t>(n));
                if (!TakeRecords(reading, pending, end, ended) && !ended)
                    return end;
                if (reading.nextPage != before || reading.counted != counted)
                    pageStarted = process.CpuSeconds();
            }
        }
        if (job.CancelRequested()) {
            end.kind = RunEnd::Cancelled;
            return end;
        }
        if (ended)
            continue; // only the end of its output is still to come
        const double used = process.CpuSeconds();
        if (spentBefore + used > limits.PdfSeconds(reading.pages)) {
            end.kind = RunEnd::TooSlow;
            return end;
        }
        if (reading.counted && used - pageStarted > limits.maxPdfPageSeconds) {
            end.kind = RunEnd::PageTooSlow;
            return end;
        }
    }
}

std::string DeathOf(int status)
{
    if (WIFSIGNALED(status))
        return "Poppler stopped on it with signal " + std::to_string(WTERMSIG(status)) + " (" +
               ::strsignal(WTERMSIG(status)) + ")";
    return "the PDF reader ended with status " + std::to_string(WEXITSTATUS(status));
}

ImportResult CannotLoad(const ImportJob& job, const std::string& why)
{
    return job.Fail(Status::Unsupported,
                    "the PDF reader of this installation cannot be loaded (" + why + "); install Lexivore again");
}

} // namespace

ImportResult ReadPdf(std::string_view bytes, ImportJob& job)
{
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        return job.Fail(Status::TooLarge, "it holds " + FormatByteSize(bytes.size()), FormatByteSize(INT_MAX));
    std::string missing;
    const std::string program = ReaderProgram(missing);
    if (program.empty())
        return CannotLoad(job, missing + " is missing");
    const InputFile input(bytes);
    if (input.Fd() < 0)
        return job.Fail(Status::CannotOpen,
                        std::string("it cannot be handed to the PDF reader: ") + std::strerror(input.Error()));

    const ImportLimits& limits = job.Limits();
    Reading reading{job, {}, 0, 0};
    reading.imported.format = BookFormat::Pdf;
    double spent = 0; // by the reading processes that have ended
    int rawPage = -1;
    for (;;) {
        ReaderProcess process;
        // The process's own limit backs up the budget watched here, should
        // this side stop looking; before the pages are counted, for as many
        // as a PDF may have.
        const double budget = limits.PdfSeconds(reading.pages > 0 ? reading.pages : kMostPages);
        if (const int error = process.Start(program, input.Fd(), reading.nextPage, rawPage, budget - spent + 1,
                                            limits.maxPdfMemoryBytes))
            return job.Fail(Status::CannotOpen,
                            std::string("the PDF reader cannot be started: ") + std::strerror(error));
        const RunEnd end = RunReader(reading, process, spent);
        process.Stop();
        spent += process.CpuSeconds();
        switch (end.kind) {
        case RunEnd::Ended: break;
        case RunEnd::PageTooSlow:
            if (rawPage != reading.nextPage) {
                rawPage = reading.nextPage;
                continue;
            }
            return job.Fail(Status::TooSlow, "page " + std::to_string(rawPage + 1) + " takes more than " +
                                                 FormatSeconds(limits.maxPdfPageSeconds) +
                                                 " to read even in the order its text is drawn");
        case RunEnd::TooSlow:
            return job.Fail(Status::TooSlow,
                            "its pages take more than " + FormatSeconds(limits.PdfSeconds(reading.pages)) + " to read");
        case RunEnd::Cancelled: return job.Cancelled();
        case RunEnd::Refused: return end.failure;
        case RunEnd::NoModule: return CannotLoad(job, end.why);
        case RunEnd::Died:
            return job.Fail(Status::Damaged, DeathOf(end.status) + " on page " + std::to_string(reading.nextPage + 1));
        case RunEnd::CannotStart:
            return job.Fail(Status::CannotOpen,
                            std::string("the PDF reader cannot be heard: ") + std::strerror(end.error));
        }
        switch (end.outcome) {
        case kLexivorePdfRead: break;
        case kLexivorePdfLocked: return job.Fail(Status::Encrypted, "the PDF is locked with a password");
        case kLexivorePdfNoMemory:
            return job.Fail(Status::LimitExceeded, "Poppler asks for more memory to read it",
                            FormatByteSize(limits.maxPdfMemoryBytes) + " of memory for reading a PDF");
        default: return job.Fail(Status::Damaged, "it starts like a PDF but Poppler cannot open it");
        }
        break;
    }
    if (!HasText(reading.imported.text))
        return job.Fail(Status::NoText, reading.pages == 0
                                            ? std::string("the PDF has no pages")
                                            : "it looks like a scanned PDF, pages of pictures without a text layer; "
                                              "run it through text recognition (OCR) first");
    return job.Succeed(std::move(reading.imported));
}
