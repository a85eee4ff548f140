#pragma once

#include "import/ImportResult.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class ImportJob;
struct zip;

// A zip archive read from memory with libzip, entry by entry, within the
// job's limits. Nothing in it is ever written to disk.
class ZipBook {
public:
    ~ZipBook();
    ZipBook(ZipBook&&) noexcept;
    ZipBook& operator=(ZipBook&&) noexcept;

    // Opens the archive in bytes, which must outlive it; a failure is the
    // result to return (Damaged, or LimitExceeded for too many entries).
    static std::optional<ZipBook> Open(std::string_view bytes, ImportJob& job, ImportResult& failure);

    std::uint64_t EntryCount() const;
    std::string EntryName(std::uint64_t index) const;
    // The entry's index by its exact name, falling back to a match that
    // ignores case (archives made on Windows); nothing when it is absent.
    std::optional<std::uint64_t> Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name).has_value(); }

    // Unpacks one entry into out in bounded chunks, counting every byte
    // against the job's limits before it is kept: a size or ratio past them,
    // an entry that unpacks to more than its header says, a damaged or
    // encrypted entry, or a cancel gives the result to return.
    std::optional<ImportResult> Read(std::uint64_t index, std::string& out, ImportJob& job);
    // The first bytes of an entry (its mimetype, say), at most max of them.
    std::string Peek(std::uint64_t index, std::size_t max) const;

private:
    ZipBook() = default;

    zip* m_archive = nullptr;
};
