#include "archive/FileInput.h"

#include "archive/MemoryPages.h"
#include "archive/Parallel.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileInput {

namespace {

constexpr std::uint64_t kHardLimit = std::uint64_t{4} << 30;

FileResult TooLarge(const std::string& name, std::uint64_t limit)
{
    FileResult r = FileResult::Failure(FileResult::Status::TooLarge, name);
    r.limit = limit;
    return r;
}

// A stream's bytes arrive in blocks of their own until its end, and only
// then are they joined into one buffer of their exact size. Growing one
// buffer by doubling would hold the old buffer and its copy at once, twice
// the limit for an endless stream before it is refused; this way a stream
// never holds more than the limit and one block.
constexpr std::size_t kStreamBlock = std::size_t{1} << 20;

// A block mapped from the system directly, so that it goes back to the
// system the moment it is freed, and a stream being joined does not hold its
// blocks and its buffer at once.
class StreamBlock {
public:
    StreamBlock()
    {
        void* data = ::mmap(nullptr, kStreamBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (data == MAP_FAILED)
            throw std::bad_alloc();
        m_data = static_cast<char*>(data);
    }
    ~StreamBlock() { Free(); }
    StreamBlock(StreamBlock&& other) noexcept : m_data(std::exchange(other.m_data, nullptr)), m_used(other.m_used) {}
    StreamBlock& operator=(StreamBlock&&) = delete;
    StreamBlock(const StreamBlock&) = delete;
    StreamBlock& operator=(const StreamBlock&) = delete;

    char* Data() const { return m_data; }
    std::size_t Used() const { return m_used; }
    std::size_t Room() const { return kStreamBlock - m_used; }
    void Filled(std::size_t n) { m_used += n; }
    void Free()
    {
        if (m_data)
            ::munmap(m_data, kStreamBlock);
        m_data = nullptr;
    }

private:
    char* m_data = nullptr;
    std::size_t m_used = 0;
};

// Reads until the end, after the bytes already in bytes, and gives up as
// soon as more than limit bytes have arrived.
FileResult ReadStream(int fd, const std::string& name, std::string& bytes, std::uint64_t limit)
{
    std::vector<StreamBlock> blocks;
    std::uint64_t total = bytes.size();
    for (;;) {
        if (total > limit) {
            bytes.clear();
            bytes.shrink_to_fit();
            return TooLarge(name, limit);
        }
        if (blocks.empty() || blocks.back().Room() == 0)
            blocks.emplace_back();
        StreamBlock& block = blocks.back();
        // One byte beyond the limit is enough to know it was crossed.
        const auto room = static_cast<std::size_t>(std::min<std::uint64_t>(block.Room(), limit + 1 - total));
        const ssize_t n = ::read(fd, block.Data() + block.Used(), room);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            bytes.clear();
            return FileResult::Failure(FileResult::Status::CannotOpen, name, error);
        }
        if (n == 0)
            break;
        block.Filled(static_cast<std::size_t>(n));
        total += static_cast<std::uint64_t>(n);
    }
    if (total == bytes.size())
        return FileResult::Success();
    // Not faulted in ahead as a file's buffer is: each block is freed as
    // soon as it is copied, so the pages of the buffer and of the blocks are
    // never all there at once.
    std::string joined;
    joined.reserve(static_cast<std::size_t>(total));
    joined.append(bytes);
    bytes.clear();
    bytes.shrink_to_fit();
    for (StreamBlock& block : blocks) {
        joined.append(block.Data(), block.Used());
        block.Free();
    }
    bytes = std::move(joined);
    return FileResult::Success();
}

// A file this large is read in pieces on several threads: the copies out of
// the system's cache and the page faults of the buffer then run side by side.
constexpr std::uint64_t kParallelReadMinimum = std::uint64_t{2} << 20;

// Reads [0, size) of fd into data in pieces at once; got is how much was read
// before the first piece that met the end (a file that shrank). Returns the
// first error, or 0.
int ReadInPieces(int fd, char* data, std::size_t size, std::size_t& got)
{
    const unsigned pieces = Parallel::PiecesFor(size, std::size_t{1} << 20);
    std::vector<std::size_t> read(pieces, 0);
    std::vector<int> errors(pieces, 0);
    const std::size_t step = size / pieces + 1;
    Parallel::For(pieces, [&](unsigned p) {
        const std::size_t from = std::min(size, p * step);
        const std::size_t to = std::min(size, from + step);
        std::size_t at = from;
        while (at < to) {
            const ssize_t n = ::pread(fd, data + at, to - at, static_cast<off_t>(at));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                errors[p] = errno;
                break;
            }
            if (n == 0)
                break;
            at += static_cast<std::size_t>(n);
        }
        read[p] = at - from;
    });
    got = 0;
    for (unsigned p = 0; p < pieces; ++p) {
        if (errors[p] != 0)
            return errors[p];
        got += read[p];
        if (got < std::min(size, (p + 1) * step))
            break;
    }
    return 0;
}

FileResult ReadOpen(int fd, const std::string& name, std::string& bytes, std::uint64_t limit, bool streams)
{
    bytes.clear();
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return FileResult::Failure(FileResult::Status::CannotOpen, name, errno);
    const bool regular = S_ISREG(st.st_mode);
    const bool stream = S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode) || S_ISSOCK(st.st_mode);
    if (!regular && !(streams && stream))
        return FileResult::Failure(FileResult::Status::NotAFile, name, S_ISDIR(st.st_mode) ? EISDIR : 0);
    try {
        if (regular) {
            const std::uint64_t size = static_cast<std::uint64_t>(st.st_size);
            // Checked before a byte is read: a sparse file of 50 GB costs
            // nothing to refuse.
            if (size > limit)
                return TooLarge(name, limit);
            // One byte more than the size, so that the end shows in the same
            // read, and a file that grows while we read is still noticed.
            MemoryPages::ResizeForFill(bytes, static_cast<std::size_t>(size) + 1);
            std::size_t got = 0;
            if (size >= kParallelReadMinimum) {
                const int error = ReadInPieces(fd, bytes.data(), static_cast<std::size_t>(size), got);
                if (error != 0) {
                    bytes.clear();
                    return FileResult::Failure(FileResult::Status::CannotOpen, name, error);
                }
                if (got < size) {
                    // It shrank while we read: what is there is the file.
                    bytes.resize(got);
                    return FileResult::Success();
                }
                if (::lseek(fd, static_cast<off_t>(got), SEEK_SET) < 0) {
                    const int seekError = errno;
                    bytes.clear();
                    return FileResult::Failure(FileResult::Status::CannotOpen, name, seekError);
                }
            }
            while (got < bytes.size()) {
                const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
                if (n < 0) {
                    if (errno == EINTR)
                        continue;
                    const int error = errno;
                    bytes.clear();
                    return FileResult::Failure(FileResult::Status::CannotOpen, name, error);
                }
                if (n == 0) {
                    bytes.resize(got);
                    return FileResult::Success();
                }
                got += static_cast<std::size_t>(n);
            }
            // It grew: the rest is read like a pipe, within the same limit.
            return ReadStream(fd, name, bytes, limit);
        }
        return ReadStream(fd, name, bytes, limit);
    } catch (const std::bad_alloc&) {
        bytes.clear();
        bytes.shrink_to_fit();
        return FileResult::Failure(FileResult::Status::OutOfMemory, name, ENOMEM);
    } catch (const std::length_error&) {
        bytes.clear();
        return TooLarge(name, limit);
    }
}

} // namespace

std::uint64_t DefaultLimit()
{
    std::uint64_t limit = kHardLimit;
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        limit = std::min(limit, static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) / 3);
    struct rlimit address {};
    if (::getrlimit(RLIMIT_AS, &address) == 0 && address.rlim_cur != RLIM_INFINITY)
        limit = std::min(limit, static_cast<std::uint64_t>(address.rlim_cur) / 4);
    return limit;
}

FileResult ReadFile(const std::string& path, std::string& bytes, Accept accept, std::uint64_t limit)
{
    bytes.clear();
    // A document is opened without waiting, so that a named pipe given in
    // its place cannot hang the program before it is refused. Streams are
    // what the user asked for, and wait for their writer.
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | (accept == Accept::RegularFiles ? O_NONBLOCK : 0);
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0)
        return FileResult::Failure(FileResult::Status::CannotOpen, path, errno);
    FileResult result = ReadOpen(fd, path, bytes, limit, accept == Accept::Streams);
    ::close(fd);
    return result;
}

FileResult ReadDescriptor(int fd, const std::string& name, std::string& bytes, std::uint64_t limit)
{
    return ReadOpen(fd, name, bytes, limit, true);
}

} // namespace FileInput
