/*
 * Owns one read-only mapping of a whole regular file, made by Open and undone by Close, which the
 * destructor, move assignment and a repeated Open all go through. Views from Bytes() end with the
 * mapping.
 */
#include "dictionary/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

MappedFile::~MappedFile()
{
    Close();
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)), m_error(other.m_error)
{
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept
{
    if (this != &other) {
        Close();
        // The source is left empty, so that only one object unmaps the pages.
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_error = other.m_error;
    }
    return *this;
}

void MappedFile::Close()
{
    if (m_data)
        ::munmap(m_data, m_size);
    m_data = nullptr;
    m_size = 0;
}

bool MappedFile::Open(const std::string& path)
{
    Close();
    m_error = 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        m_error = errno;
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        m_error = S_ISREG(info.st_mode) ? errno : EINVAL;
        ::close(fd);
        return false;
    }
    // mmap refuses a length of zero, so an empty file keeps the null pointer left by Close().
    if (info.st_size > 0) {
        void* data = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (data == MAP_FAILED) {
            m_error = errno;
            ::close(fd);
            return false;
        }
        // The mapping outlives the descriptor, which is closed below.
        m_data = data;
        m_size = static_cast<std::size_t>(info.st_size);
    }
    ::close(fd);
    return true;
}
