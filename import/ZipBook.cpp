#include "import/ZipBook.h"

#include "archive/ZipLibrary.h"
#include "import/ImportJob.h"

#include <utility>
#include <vector>

namespace {

constexpr std::size_t kReadChunk = std::size_t{64} << 10;
// Bytes unpacked between two looks at the cancel button.
constexpr std::uint64_t kCancelEvery = std::uint64_t{1} << 20;
// Below this an entry may pack as well as it likes: the ratio limit is for
// entries that would take real memory.
constexpr std::uint64_t kRatioFreeBytes = std::uint64_t{1} << 20;

struct FileCloser {
    void operator()(zip_file_t* file) const { ZipLibrary::Loaded().zip_fclose(file); }
};

std::string ZipErrorText(zip_error_t* error)
{
    const char* text = ZipLibrary::Loaded().zip_error_strerror(error);
    return text ? text : "unknown zip error";
}

} // namespace

ZipBook::~ZipBook()
{
    if (m_archive)
        ZipLibrary::Loaded().zip_discard(m_archive);
}

ZipBook::ZipBook(ZipBook&& other) noexcept : m_archive(std::exchange(other.m_archive, nullptr))
{
}

ZipBook& ZipBook::operator=(ZipBook&& other) noexcept
{
    if (this != &other) {
        if (m_archive)
            ZipLibrary::Loaded().zip_discard(m_archive);
        m_archive = std::exchange(other.m_archive, nullptr);
    }
    return *this;
}

std::optional<ZipBook> ZipBook::Open(std::string_view bytes, ImportJob& job, ImportResult& failure)
{
    if (std::string why; !ZipLibrary::Get(&why)) {
        failure = job.Fail(ImportResult::Status::Unsupported,
                           "the zip library cannot be loaded (" + why + "); install the libzip4 package");
        return std::nullopt;
    }
    zip_error_t error;
    ZipLibrary::Loaded().zip_error_init(&error);
    zip_source_t* source = ZipLibrary::Loaded().zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        failure =
            job.Fail(ImportResult::Status::Damaged, "the zip archive cannot be opened (" + ZipErrorText(&error) + ")");
        ZipLibrary::Loaded().zip_error_fini(&error);
        return std::nullopt;
    }
    zip_t* archive = ZipLibrary::Loaded().zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive) {
        ZipLibrary::Loaded().zip_source_free(source);
        std::string reason = "the zip archive is broken (" + ZipErrorText(&error) + ")";
        ZipLibrary::Loaded().zip_error_fini(&error);
        failure = job.Fail(ImportResult::Status::Damaged, std::move(reason));
        return std::nullopt;
    }
    ZipLibrary::Loaded().zip_error_fini(&error);
    ZipBook book;
    book.m_archive = archive;
    const std::uint64_t entries = book.EntryCount();
    if (entries > job.Limits().maxEntries) {
        failure =
            job.Fail(ImportResult::Status::LimitExceeded, "its zip archive holds " + std::to_string(entries) + " files",
                     std::to_string(job.Limits().maxEntries) + " files");
        return std::nullopt;
    }
    return book;
}

std::uint64_t ZipBook::EntryCount() const
{
    const zip_int64_t n = ZipLibrary::Loaded().zip_get_num_entries(m_archive, 0);
    return n > 0 ? static_cast<std::uint64_t>(n) : 0;
}

std::string ZipBook::EntryName(std::uint64_t index) const
{
    const char* name = ZipLibrary::Loaded().zip_get_name(m_archive, index, ZIP_FL_ENC_GUESS);
    return name ? name : "";
}

std::optional<std::uint64_t> ZipBook::Find(std::string_view name) const
{
    const std::string key(name);
    zip_int64_t index = ZipLibrary::Loaded().zip_name_locate(m_archive, key.c_str(), ZIP_FL_ENC_GUESS);
    if (index < 0)
        index = ZipLibrary::Loaded().zip_name_locate(m_archive, key.c_str(), ZIP_FL_NOCASE | ZIP_FL_ENC_GUESS);
    if (index < 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(index);
}

std::string ZipBook::Peek(std::uint64_t index, std::size_t max) const
{
    std::unique_ptr<zip_file_t, FileCloser> file(ZipLibrary::Loaded().zip_fopen_index(m_archive, index, 0));
    if (!file)
        return {};
    std::string out(max, '\0');
    const zip_int64_t n = ZipLibrary::Loaded().zip_fread(file.get(), out.data(), max);
    out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return out;
}

std::optional<ImportResult> ZipBook::Read(std::uint64_t index, std::string& out, ImportJob& job)
{
    using Status = ImportResult::Status;
    const std::string name = EntryName(index);
    zip_stat_t stat;
    ZipLibrary::Loaded().zip_stat_init(&stat);
    if (ZipLibrary::Loaded().zip_stat_index(m_archive, index, 0, &stat) != 0)
        return job.Fail(Status::Damaged, "the entry " + name + " cannot be read");
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
        return job.Fail(Status::Encrypted, "its file " + name + " is encrypted with a password");
    const std::uint64_t declared = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
    const std::uint64_t packed = (stat.valid & ZIP_STAT_COMP_SIZE) ? stat.comp_size : 0;
    const std::uint64_t ratio = job.Limits().maxEntryRatio;
    // Both limits are checked against the header first, so that an honest
    // bomb is refused before a byte of it is unpacked, and then against what
    // actually comes out, so that a lying header gains nothing.
    const std::uint64_t ratioCap =
        packed > (UINT64_MAX - kRatioFreeBytes) / (ratio ? ratio : 1) ? UINT64_MAX : kRatioFreeBytes + packed * ratio;
    const auto tooMuch = [&](std::uint64_t size) -> std::optional<ImportResult> {
        if (size > job.UnpackedLeft())
            return job.Fail(Status::LimitExceeded,
                            "its file " + name + " would unpack to " + FormatByteSize(size) +
                                (job.UnpackedLeft() < job.UnpackedAllowance() ? " more" : ""),
                            job.UnpackedLimitText());
        if (size > ratioCap)
            return job.Fail(Status::LimitExceeded,
                            "its file " + name + " would unpack to " + FormatByteSize(size) + " from " +
                                FormatByteSize(packed),
                            std::to_string(ratio) + " times the packed size");
        return std::nullopt;
    };
    if (auto refused = tooMuch(declared))
        return refused;

    std::unique_ptr<zip_file_t, FileCloser> file(ZipLibrary::Loaded().zip_fopen_index(m_archive, index, 0));
    if (!file) {
        zip_error_t* error = ZipLibrary::Loaded().zip_get_error(m_archive);
        if (ZipLibrary::Loaded().zip_error_code_zip(error) == ZIP_ER_ENCRNOTSUPP ||
            ZipLibrary::Loaded().zip_error_code_zip(error) == ZIP_ER_NOPASSWD)
            return job.Fail(Status::Encrypted, "its file " + name + " is encrypted with a password");
        if (ZipLibrary::Loaded().zip_error_code_zip(error) == ZIP_ER_COMPNOTSUPP)
            return job.Fail(Status::Damaged, "its file " + name + " is packed by a method Lexivore does not know");
        return job.Fail(Status::Damaged, "its file " + name + " cannot be unpacked (" + ZipErrorText(error) + ")");
    }
    out.clear();
    // Grown as the bytes come, never reserved from the header alone.
    std::vector<char> chunk(kReadChunk);
    std::uint64_t sinceCheck = 0;
    for (;;) {
        const zip_int64_t n = ZipLibrary::Loaded().zip_fread(file.get(), chunk.data(), chunk.size());
        if (n < 0) {
            zip_error_t* error = ZipLibrary::Loaded().zip_file_get_error(file.get());
            return job.Fail(Status::Damaged, "its file " + name + " is damaged (" + ZipErrorText(error) + ")");
        }
        if (n == 0)
            break;
        const std::uint64_t got = static_cast<std::uint64_t>(n);
        if (out.size() + got > declared)
            return job.Fail(Status::Damaged, "its file " + name + " unpacks to more than its header says");
        if (auto refused = tooMuch(out.size() + got))
            return refused;
        out.append(chunk.data(), static_cast<std::size_t>(got));
        sinceCheck += got;
        if (sinceCheck >= kCancelEvery) {
            sinceCheck = 0;
            job.BytesDone(out.size(), declared);
            if (job.CancelRequested())
                return job.Cancelled();
        }
    }
    job.TakeUnpacked(out.size());
    return std::nullopt;
}
