#include "archive/AtomicFile.h"

#include "archive/ArchiveError.h"
#include "archive/FileOutput.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <fcntl.h>
#include <sys/stat.h>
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
    }
    return true;
}

namespace {

std::string CannotCreateMessage(const std::string& path)
{
    return "Sorry, file " + path + " could not be opened ";
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The temporary file's name: the target's with a random suffix. A target name
// near the file system's limit leaves no room for the suffix, and the save
// would fail although the target itself can be created, so such a name is cut
// short first; the temporary file only lives until the rename.
std::string TemporaryPathFor(const std::string& path)
{
    constexpr std::string_view kSuffix = ".XXXXXX";
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::string temp = path;
    if (temp.size() - nameStart + kSuffix.size() > NAME_MAX)
        temp.resize(nameStart + NAME_MAX - kSuffix.size());
    temp += kSuffix;
    return temp;
}

} // namespace

FileResult WriteFileAtomically(const std::string& path,
                               const std::function<void(ArchiveOutput&)>& write,
                               const OutputWrapper& wrapOutput)
{
    // The rename would replace a file that the user has write-protected; such
    // a file is refused exactly as one that cannot be opened for writing.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) {
        FileResult r;
        r.status = FileResult::Status::CannotOpen;
        r.detail = std::strerror(errno);
        r.message = CannotCreateMessage(path);
        return r;
    }
    // A file in the same folder, so that the final rename never crosses file
    // systems and is atomic.
    std::string temp = TemporaryPathFor(path);
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        FileResult r;
        r.status = FileResult::Status::CannotOpen;
        r.detail = std::strerror(errno);
        r.message = CannotCreateMessage(path);
        return r;
    }
    // Keep the permissions of the file being replaced; a new file gets the
    // usual ones for the user's umask.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }

    FileResult result;
    auto fail = [&](FileResult::Status status, const std::string& message, int error = 0) {
        result.status = status;
        result.message = message;
        if (error)
            result.detail = std::strerror(error);
    };
    FileOutput file(fd);
    try {
        ArchiveOutput& out = wrapOutput ? wrapOutput(file) : file;
        write(out);
        if (::fsync(fd) != 0)
            fail(FileResult::Status::WriteFailed, "Could not write file " + path, errno);
    } catch (const ArchiveException& e) {
        if (e.Kind() == ArchiveErrorKind::WriteFailed) {
            fail(FileResult::Status::WriteFailed, "Could not write file " + path,
                 file.LastError() ? file.LastError() : EIO);
        } else {
            fail(FileResult::Status::Damaged, "Could not write file " + path + ": " + e.Message());
            result.archiveError = e.Kind();
        }
    } catch (...) {
        // Out of memory or the like: the old file must survive it all the same.
        fail(FileResult::Status::WriteFailed, "Could not write file " + path, ENOMEM);
    }
    if (::close(fd) != 0 && result.ok())
        fail(FileResult::Status::WriteFailed, "Could not write file " + path, errno);

    if (result.ok() && ::rename(temp.c_str(), path.c_str()) != 0)
        fail(FileResult::Status::CannotOpen, CannotCreateMessage(path), errno);
    if (!result.ok()) {
        ::unlink(temp.c_str());
        return result;
    }
    // Make the rename itself durable.
    const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return result;
}

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    // Non-blocking, so that a named pipe given as a document cannot hang the
    // program before it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        errno = folder ? EISDIR : EINVAL;
        return false;
    }
    bytes.clear();
    if (st.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}
