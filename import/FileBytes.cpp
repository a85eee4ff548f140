#include "import/FileBytes.h"

#include "archive/FileInput.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

    // The reading itself is the one every file of the program gets: a
    // regular file in one go, a stream in blocks that never pass the cap by
    // more than one block.
    FileBytes result;
    const FileResult read = FileInput::ReadDescriptor(fd.Get(), path, result.bytes, maxBytes);
    switch (read.status) {
    case FileResult::Status::Ok: break;
    case FileResult::Status::TooLarge:
        // A file that grew past the cap holds at least its size; a stream
        // holds more than the cap, how much more is not known.
        return Failure(Status::TooLarge, {}, regular ? static_cast<std::uint64_t>(st.st_size) : maxBytes + 1);
    default: return Failure(Status::CannotOpen, std::strerror(read.systemError != 0 ? read.systemError : EIO));
    }
    result.size = result.bytes.size();
    return result;
}
