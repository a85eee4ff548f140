#include "archive/MemoryPages.h"

#include "archive/Parallel.h"

#include <algorithm>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace MemoryPages {

namespace {

// Below this, the page faults cost less than asking the system for help.
// A megabyte touched page by page took 0.96 ms here, populated at once 0.48.
constexpr std::size_t kWorthPreparing = std::size_t{512} << 10;
constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::uintptr_t PageSize()
{
    static const auto size = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE) > 0 ? ::sysconf(_SC_PAGESIZE) : 4096);
    return size;
}

// The whole pages inside [data, data + size).
bool InnerPages(const void* data, std::size_t size, std::uintptr_t& from, std::uintptr_t& to)
{
    const std::uintptr_t page = PageSize();
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    from = (begin + page - 1) & ~(page - 1);
    to = (begin + size) & ~(page - 1);
    return to > from;
}

} // namespace

void PrepareToFill(void* data, std::size_t size)
{
    std::uintptr_t from = 0;
    std::uintptr_t to = 0;
    if (size < kWorthPreparing || !InnerPages(data, size, from, to))
        return;
#ifdef MADV_HUGEPAGE
    (void)::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#endif
#ifdef MADV_POPULATE_WRITE
    // In pieces of whole huge pages, one piece per thread.
    const std::size_t length = to - from;
    const unsigned pieces = Parallel::PiecesFor(length, std::size_t{8} << 20);
    const std::size_t step = (length / pieces + kHugePage - 1) & ~(kHugePage - 1);
    Parallel::For(pieces, [&](unsigned p) {
        const std::size_t begin = p * step;
        if (begin >= length)
            return;
        const std::size_t end = p + 1 == pieces ? length : std::min(length, begin + step);
        (void)::madvise(reinterpret_cast<void*>(from + begin), end - begin, MADV_POPULATE_WRITE);
    });
#endif
}

void ResizeForFill(std::string& text, std::size_t size)
{
    text.clear();
    text.reserve(size);
    PrepareToFill(text.data(), size);
    // The caller writes every byte (or cuts the string short before reading
    // any it did not write), so the bytes are not set first: for a book that
    // would be one more pass over all its memory, on one thread.
    text.resize_and_overwrite(size, [](char*, std::size_t n) { return n; });
}

void Release(const void* data, std::size_t size)
{
    std::uintptr_t from = 0;
    std::uintptr_t to = 0;
    if (InnerPages(data, size, from, to))
        (void)::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

} // namespace MemoryPages
