#include "import/FileBytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kStreamChunk = std::size_t{1} << 20;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

FileBytes Failure(FileBytes::Status status, std::string reason, std::uint64_t size = 0)
{
    FileBytes result;
    result.status = status;
    result.reason = std::move(reason);
    result.size = size;
    return result;
}

} // namespace

FileBytes ReadFileBytes(const std::string& path, std::uint64_t maxBytes)
{
    using Status = FileBytes::Status;
    // A pipe blocks here until its writer comes, as it does for any reader.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0)
        return Failure(Status::CannotOpen, std::strerror(errno));
    struct stat st;
    if (::fstat(fd.Get(), &st) != 0)
        return Failure(Status::CannotOpen, std::strerror(errno));
    if (S_ISDIR(st.st_mode))
        return Failure(Status::CannotOpen, "it is a folder, not a file");
    const bool regular = S_ISREG(st.st_mode);
    if (!regular && !S_ISFIFO(st.st_mode) && !S_ISCHR(st.st_mode))
        return Failure(Status::CannotOpen, "it is not a file that can be read");
    if (regular && static_cast<std::uint64_t>(st.st_size) > maxBytes)
        return Failure(Status::TooLarge, {}, static_cast<std::uint64_t>(st.st_size));

    FileBytes result;
    // One byte more than the size, so that the end shows in the same read
    // (and a file that grew while it was read is noticed).
    std::size_t capacity = regular ? static_cast<std::size_t>(st.st_size) + 1 : kStreamChunk;
    result.bytes.resize(capacity);
    std::size_t size = 0;
    for (;;) {
        if (size == result.bytes.size()) {
            if (size > maxBytes)
                return Failure(Status::TooLarge, {}, size);
            result.bytes.resize(std::min<std::uint64_t>(size + std::max(size, kStreamChunk), maxBytes + 1));
        }
        const ssize_t n = ::read(fd.Get(), result.bytes.data() + size, result.bytes.size() - size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Failure(Status::CannotOpen, std::strerror(errno));
        }
        if (n == 0)
            break;
        size += static_cast<std::size_t>(n);
        if (size > maxBytes)
            return Failure(Status::TooLarge, {}, size);
    }
    result.bytes.resize(size);
    result.size = size;
    return result;
}
