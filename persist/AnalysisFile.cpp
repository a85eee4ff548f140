#include "persist/AnalysisFile.h"

#include "archive/Archive.h"

#include "archive/ArchiveError.h"
#include "archive/PhaseTimer.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include <sys/stat.h>

namespace {

// Gathers the archive's small chunks into large writes: a saved book is tens
// of megabytes, and one system call per few kilobytes costs more than the
// archiving itself. Sits next to the file, beneath any device a caller puts in
// between, so such a device still sees the archive's own chunks.
class BatchingOutput : public ArchiveOutput {
public:
    static constexpr std::size_t kBatchSize = std::size_t{1} << 20;

    explicit BatchingOutput(ArchiveOutput& file) : m_file(file) { m_batch.reserve(kBatchSize); }

    bool Write(const std::uint8_t* data, std::size_t size) override
    {
        if (m_batch.size() + size > kBatchSize && !Drain())
            return false;
        if (size >= kBatchSize)
            return m_file.Write(data, size);
        m_batch.insert(m_batch.end(), data, data + size);
        return true;
    }

    // Sends what is still gathered; a refusal fails the save like any other.
    void Finish()
    {
        if (!Drain())
            throw ArchiveException(ArchiveErrorKind::WriteFailed, "the file could not be written");
    }

private:
    bool Drain()
    {
        if (m_batch.empty())
            return true;
        const bool written = m_file.Write(m_batch.data(), m_batch.size());
        m_batch.clear();
        return written;
    }

    ArchiveOutput& m_file;
    std::vector<std::uint8_t> m_batch;
};

} // namespace

namespace AnalysisFile {

std::string ApplyCoolSuffix(const std::string& path)
{
    if (path.ends_with(".cool"))
        return path;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)))
        return path;
    return path + ".cool";
}

namespace {

// Only word entries may be created by name inside an analysis.
const ClassRegistry& Registry()
{
    static const ClassRegistry registry{&WordData::classInfo};
    return registry;
}

// Reads the archive into list; make builds it (over borrowed or owned bytes).
template <typename MakeArchive>
FileResult LoadFrom(bool empty, const std::string& name, WordDataList& list, const MakeArchive& make)
{
    list.Clear();
    if (empty)
        return FileResult::Success();
    const PhaseTimer timer("load");
    try {
        Archive ar = make();
        list.Serialize(ar);
        // Two analyses run together, or junk after one, would otherwise open
        // as the first with nonsense statistics.
        if (ar.Remaining() > 0)
            throw ArchiveException(ArchiveErrorKind::TrailingBytes,
                                   std::to_string(ar.Remaining()) + " bytes after the end of the analysis");
    } catch (const ArchiveException& e) {
        list.Clear();
        FileResult r = FileResult::Failure(FileResult::Status::Damaged, name);
        r.archiveError = e.Kind();
        r.detail = e.Message();
        return r;
    } catch (const std::bad_alloc&) {
        list.Clear();
        return FileResult::Failure(FileResult::Status::OutOfMemory, name, ENOMEM);
    }
    return FileResult::Success();
}

} // namespace

FileResult LoadBytes(std::span<const std::uint8_t> bytes, const std::string& name, WordDataList& list)
{
    return LoadFrom(bytes.empty(), name, list, [&] { return Archive(bytes, Registry()); });
}

FileResult LoadBytes(std::string&& bytes, const std::string& name, WordDataList& list)
{
    const bool empty = bytes.empty();
    return LoadFrom(empty, name, list, [&] { return Archive(std::move(bytes), Registry()); });
}

bool LooksLikeAnalysis(std::span<const std::uint8_t> bytes)
{
    if (Archive::LeadingClassName(bytes, true) == WordData::classInfo.name)
        return true;
    // An analysis without words begins with a zero count, which no text
    // does; only then is the whole of it worth reading.
    if (bytes.size() < 2 || bytes[0] != 0 || bytes[1] != 0)
        return false;
    WordDataList probe;
    return LoadBytes(bytes, {}, probe).ok();
}

FileResult Load(const std::string& path, WordDataList& list, FileInput::Accept accept)
{
    list.Clear();
    std::string bytes;
    FileResult read = FileInput::ReadFile(path, bytes, accept);
    if (!read.ok())
        return read;
    return LoadBytes(std::move(bytes), path, list);
}

void Write(ArchiveOutput& output, WordDataList& list)
{
    Archive ar(output);
    list.Serialize(ar);
    ar.Flush();
}

FileResult Save(const std::string& path, WordDataList& list, std::string* savedPath, const OutputWrapper& wrapOutput)
{
    const PhaseTimer timer("save");
    const std::string target = ApplyCoolSuffix(path);
    if (savedPath)
        *savedPath = target;
    if (!wrapOutput) {
        // Nothing between the archive and the file: the archive sends large
        // chunks itself, most of them straight from the text's memory.
        return WriteFileAtomically(target, [&](ArchiveOutput& out) {
            Archive ar(out, BatchingOutput::kBatchSize);
            list.Serialize(ar);
            ar.Flush();
        });
    }
    std::unique_ptr<BatchingOutput> batching;
    return WriteFileAtomically(
        target,
        [&](ArchiveOutput& out) {
            Write(out, list);
            batching->Finish();
        },
        [&](ArchiveOutput& file) -> ArchiveOutput& {
            batching = std::make_unique<BatchingOutput>(file);
            return wrapOutput ? wrapOutput(*batching) : *batching;
        });
}

FileResult SaveTo(int fd, const std::string& name, WordDataList& list)
{
    std::unique_ptr<BatchingOutput> batching;
    return WriteToDescriptor(
        fd, name,
        [&](ArchiveOutput& out) {
            Write(out, list);
            batching->Finish();
        },
        [&](ArchiveOutput& file) -> ArchiveOutput& {
            batching = std::make_unique<BatchingOutput>(file);
            return *batching;
        });
}

} // namespace AnalysisFile
