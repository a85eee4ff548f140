#include "archive/AtomicFile.h"

#include "archive/ArchiveError.h"
#include "archive/FileOutput.h"
#include "archive/PhaseTimer.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

bool FileOutput::Write(const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            m_error = errno;
            return false;
        }
        if (n == 0) {
            m_error = EIO;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
        m_written += static_cast<std::uint64_t>(n);
    }
    constexpr std::uint64_t kWritebackStep = std::uint64_t{8} << 20;
    if (m_writeback && m_written - m_flushed >= kWritebackStep) {
        // Only a hint: where the system cannot, the final sync does it all.
        (void)::sync_file_range(m_fd, static_cast<off_t>(m_flushed), static_cast<off_t>(m_written - m_flushed),
                                SYNC_FILE_RANGE_WRITE);
        m_flushed = m_written;
    }
    return true;
}

std::string FileResult::SystemReason() const
{
    return systemError ? std::strerror(systemError) : std::string();
}

namespace {

constexpr std::string_view kTempMarker = ".lexivore-";

// ------------------------------------------------ cleanup on interruption

// The temporary files being written right now. A signal handler may only make
// async-signal-safe calls, so the paths are prepared here in advance and the
// handler does nothing but unlink them.
struct PendingTemp {
    std::atomic<int> state{0}; // 0 free, 1 being filled, 2 armed
    char path[PATH_MAX];
};
constexpr int kPendingSlots = 16;
PendingTemp g_pending[kPendingSlots];

constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction g_previous[sizeof kCleanupSignals / sizeof kCleanupSignals[0]];

void RemovePendingTemps(int signal, siginfo_t* info, void* context)
{
    for (PendingTemp& slot : g_pending)
        if (slot.state.load() == 2)
            ::unlink(slot.path);
    for (std::size_t i = 0; i < std::size(kCleanupSignals); ++i) {
        if (kCleanupSignals[i] != signal)
            continue;
        const struct sigaction& previous = g_previous[i];
        if (previous.sa_flags & SA_SIGINFO) {
            previous.sa_sigaction(signal, info, context);
            return;
        }
        if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
            previous.sa_handler(signal);
            return;
        }
    }
    // The signal's own effect (ending the process) follows as if we had never
    // been in the way.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void InstallCleanupHandlers()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (std::size_t i = 0; i < std::size(kCleanupSignals); ++i) {
            struct sigaction current {};
            ::sigaction(kCleanupSignals[i], nullptr, &current);
            // A signal the process ignores (nohup) stays ignored.
            if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN)
                continue;
            g_previous[i] = current;
            struct sigaction ours {};
            ours.sa_sigaction = &RemovePendingTemps;
            ours.sa_flags = SA_SIGINFO | SA_RESTART;
            sigemptyset(&ours.sa_mask);
            ::sigaction(kCleanupSignals[i], &ours, nullptr);
        }
    });
}

// Holds one temporary path in the table for as long as it exists.
class PendingTempGuard {
public:
    explicit PendingTempGuard(const std::string& path)
    {
        if (path.size() >= PATH_MAX)
            return;
        for (PendingTemp& slot : g_pending) {
            int expected = 0;
            if (slot.state.compare_exchange_strong(expected, 1)) {
                std::memcpy(slot.path, path.c_str(), path.size() + 1);
                slot.state.store(2);
                m_slot = &slot;
                return;
            }
        }
        // More saves at once than slots: this one is only cleaned up by the
        // next save into its folder.
    }
    ~PendingTempGuard() { Release(); }
    void Release()
    {
        if (m_slot)
            m_slot->state.store(0);
        m_slot = nullptr;
    }

private:
    PendingTemp* m_slot = nullptr;
};

// ------------------------------------------------------------ the target

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows a chain of symbolic links that ends at a name that does not exist
// yet (a link to a file still to be made): the file is created where the link
// points, and the link stays a link.
bool FollowDanglingLinks(std::string& path, int& error)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno == ENOENT)
                return true;
            error = errno;
            return false;
        }
        if (!S_ISLNK(st.st_mode))
            return true;
        std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0) {
            error = errno;
            return false;
        }
        std::string next(target.data(), static_cast<std::size_t>(n));
        path = next.starts_with('/') ? next : FolderOf(path) + "/" + next;
    }
    error = ELOOP;
    return false;
}

struct Target {
    enum class Kind { NewFile, Replace, Direct };
    Kind kind = Kind::NewFile;
    std::string path; // where the bytes end up, links followed
    struct stat old {};
};

FileResult ResolveTarget(const std::string& path, Target& target)
{
    target.path = path;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT)
            return FileResult::Failure(FileResult::Status::CannotOpen, path, errno);
        int error = 0;
        if (!FollowDanglingLinks(target.path, error))
            return FileResult::Failure(FileResult::Status::CannotOpen, path, error);
        target.kind = Target::Kind::NewFile;
        return FileResult::Success();
    }
    target.old = st;
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) {
        target.kind = Target::Kind::Direct;
        return FileResult::Success();
    }
    if (!S_ISREG(st.st_mode))
        return FileResult::Failure(FileResult::Status::NotAFile, path, S_ISDIR(st.st_mode) ? EISDIR : 0);
    if (st.st_nlink > 1) {
        FileResult r = FileResult::Failure(FileResult::Status::HardLinked, path);
        r.links = st.st_nlink;
        return r;
    }
    // The rename would replace a file that the user has write-protected; such
    // a file is refused exactly as one that cannot be opened for writing.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return FileResult::Failure(FileResult::Status::CannotOpen, path, errno);
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return FileResult::Failure(FileResult::Status::CannotOpen, path, errno);
    target.path = resolved;
    std::free(resolved);
    target.kind = Target::Kind::Replace;
    return FileResult::Success();
}

// ------------------------------------------------------ temporary files

// Removes what crashed saves of this same file left behind: temporary files of
// ours whose process is gone. Files of other users and of running saves stay.
void RemoveStaleTemps(const std::string& target)
{
    const std::string folder = FolderOf(target);
    const std::string name = NameOf(target);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const uid_t me = ::geteuid();
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(dir)) {
        // ".<name>.lexivore-<pid>.XXXXXX", the name cut short near the limit.
        const std::string_view entryName = entry->d_name;
        const std::size_t marker = entryName.rfind(kTempMarker);
        if (!entryName.starts_with('.') || marker == std::string_view::npos || marker < 2)
            continue;
        const std::string_view namePart = entryName.substr(1, marker - 1);
        const bool cut = entryName.size() == NAME_MAX;
        if (!(namePart == name || (cut && std::string_view(name).starts_with(namePart))))
            continue;
        const std::string_view rest = entryName.substr(marker + kTempMarker.size());
        const std::size_t dot = rest.find('.');
        if (dot == std::string_view::npos || dot == 0 || rest.size() - dot - 1 != 6)
            continue;
        long pid = 0;
        bool digits = true;
        for (char c : rest.substr(0, dot)) {
            if (c < '0' || c > '9' || pid > 1'000'000'000) {
                digits = false;
                break;
            }
            pid = pid * 10 + (c - '0');
        }
        if (!digits || pid == self || pid <= 0)
            continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        const std::string full = folder + "/" + std::string(entryName);
        struct stat st {};
        if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == me)
            ::unlink(full.c_str());
    }
    ::closedir(dir);
}

// The old file's owner, group, mode and extended attributes for the new one.
// Whatever the process is not allowed to set is left as the system made it.
void CopyAttributes(int fd, const Target& target)
{
    if (target.kind != Target::Kind::Replace) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
        return;
    }
    if (::fchown(fd, target.old.st_uid, target.old.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), target.old.st_gid);
    // After the owner: changing the owner clears the set-id bits.
    ::fchmod(fd, target.old.st_mode & 07777);

    const char* source = target.path.c_str();
    const ssize_t size = ::listxattr(source, nullptr, 0);
    if (size <= 0)
        return;
    std::vector<char> names(static_cast<std::size_t>(size));
    const ssize_t got = ::listxattr(source, names.data(), names.size());
    if (got <= 0)
        return;
    std::vector<char> value;
    for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
        const char* name = names.data() + at;
        at += std::strlen(name) + 1;
        const ssize_t length = ::getxattr(source, name, nullptr, 0);
        if (length < 0)
            continue;
        value.resize(static_cast<std::size_t>(length));
        const ssize_t read = ::getxattr(source, name, value.data(), value.size());
        if (read >= 0)
            (void)::fsetxattr(fd, name, value.data(), static_cast<std::size_t>(read), 0);
    }
}

// Runs write against an open descriptor and says how it went.
FileResult WriteInto(int fd, const std::string& path, const std::function<void(ArchiveOutput&)>& write,
                     const OutputWrapper& wrapOutput, bool writeback = false)
{
    FileOutput file(fd, writeback);
    auto failed = [&](FileResult::Status status, int error) { return FileResult::Failure(status, path, error); };
    try {
        ArchiveOutput& out = wrapOutput ? wrapOutput(file) : file;
        write(out);
    } catch (const ArchiveException& e) {
        if (e.Kind() == ArchiveErrorKind::WriteFailed)
            return failed(FileResult::Status::WriteFailed, file.LastError() ? file.LastError() : EIO);
        FileResult r = failed(FileResult::Status::Damaged, 0);
        r.archiveError = e.Kind();
        r.detail = e.Message();
        return r;
    } catch (const std::bad_alloc&) {
        return failed(FileResult::Status::OutOfMemory, ENOMEM);
    }
    return FileResult::Success();
}

} // namespace

std::string TemporaryPathFor(const std::string& path, long pid)
{
    const std::string folder = FolderOf(path);
    const std::string suffix = std::string(kTempMarker) + std::to_string(pid) + ".XXXXXX";
    std::string name = NameOf(path);
    // A target name near the file system's limit leaves no room for the
    // marker, and the save would fail although the target itself can be
    // created, so the name is cut short; the temporary file only lives until
    // the rename.
    if (1 + name.size() + suffix.size() > NAME_MAX)
        name.resize(NAME_MAX - 1 - suffix.size());
    return (path.find('/') == std::string::npos ? std::string() : folder + "/") + "." + name + suffix;
}

FileResult WriteToDescriptor(int fd, const std::string& name, const std::function<void(ArchiveOutput&)>& write,
                             const OutputWrapper& wrapOutput)
{
    return WriteInto(fd, name, write, wrapOutput);
}

FileResult WriteDestination(const Destination& destination, const std::function<void(ArchiveOutput&)>& write,
                            const OutputWrapper& wrapOutput)
{
    if (destination.IsDescriptor())
        return WriteToDescriptor(destination.fd, destination.path, write, wrapOutput);
    return WriteFileAtomically(destination.path, write, wrapOutput);
}

FileResult WriteFileAtomically(const std::string& path, const std::function<void(ArchiveOutput&)>& write,
                               const OutputWrapper& wrapOutput)
{
    Target target;
    if (FileResult r = ResolveTarget(path, target); !r.ok())
        return r;

    if (target.kind == Target::Kind::Direct) {
        // Nothing to replace: a device or a pipe takes the bytes as they come.
        const int fd = ::open(target.path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            return FileResult::Failure(FileResult::Status::CannotOpen, path, errno);
        FileResult result = WriteInto(fd, path, write, wrapOutput);
        if (::close(fd) != 0 && result.ok() && errno != EINTR)
            result = FileResult::Failure(FileResult::Status::WriteFailed, path, errno);
        return result;
    }

    InstallCleanupHandlers();
    RemoveStaleTemps(target.path);
    // A file in the same folder, so that the final rename never crosses file
    // systems and is atomic.
    std::string temp = TemporaryPathFor(target.path, static_cast<long>(::getpid()));
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return FileResult::Failure(FileResult::Status::CannotOpen, path, errno);
    PendingTempGuard pending(temp);
    CopyAttributes(fd, target);

    FileResult result = WriteInto(fd, path, write, wrapOutput, true);
    PhaseTimer sync("fsync");
    if (result.ok() && ::fsync(fd) != 0)
        result = FileResult::Failure(FileResult::Status::WriteFailed, path, errno);
    if (::close(fd) != 0 && result.ok() && errno != EINTR)
        result = FileResult::Failure(FileResult::Status::WriteFailed, path, errno);
    if (result.ok() && ::rename(temp.c_str(), target.path.c_str()) != 0)
        result = FileResult::Failure(FileResult::Status::CannotOpen, path, errno);
    if (!result.ok()) {
        ::unlink(temp.c_str());
        return result;
    }
    pending.Release();
    sync.Stop();
    // Make the rename itself durable.
    const int dir = ::open(FolderOf(target.path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return result;
}
