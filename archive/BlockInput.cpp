#include "archive/BlockInput.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

BlockInput::~BlockInput()
{
    if (m_owned && m_fd >= 0)
        ::close(m_fd);
}

FileResult BlockInput::Open(const std::string& path)
{
    // A stream is what the user asked for: it waits for its writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return FileResult::Failure(FileResult::Status::CannotOpen, path, errno);
    m_fd = fd;
    m_owned = true;
    m_name = path;
    return Check();
}

FileResult BlockInput::Adopt(int fd, const std::string& name)
{
    m_fd = fd;
    m_owned = false;
    m_name = name;
    return Check();
}

FileResult BlockInput::Check()
{
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        return FileResult::Failure(FileResult::Status::CannotOpen, m_name, errno);
    const bool stream = S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode) || S_ISSOCK(st.st_mode);
    if (!S_ISREG(st.st_mode) && !stream)
        return FileResult::Failure(FileResult::Status::NotAFile, m_name, S_ISDIR(st.st_mode) ? EISDIR : 0);
    m_size = S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : 0;
    return FileResult::Success();
}

FileResult BlockInput::Next(std::string& block, std::size_t capacity)
{
    block.resize(capacity);
    std::size_t got = 0;
    // A pipe hands over what its writer wrote so far; the block is filled
    // up all the same, so that a list piped in costs as few blocks as a file.
    while (got < capacity) {
        const ssize_t n = ::read(m_fd, block.data() + got, capacity - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            block.clear();
            return FileResult::Failure(FileResult::Status::CannotOpen, m_name, error);
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    block.resize(got);
    return FileResult::Success();
}
