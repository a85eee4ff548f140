#include "persist/AnalysisFile.h"

#include "archive/Archive.h"
#include "core/CodePage.h"

#include <cerrno>
#include <cstring>

namespace AnalysisFile {

std::string ApplyCoolSuffix(const std::string& path)
{
    if (path.ends_with(".cool"))
        return path;
    return path + ".cool";
}

FileResult LoadBytes(std::span<const std::uint8_t> bytes, const std::string& name, WordDataList& list)
{
    list.Clear();
    if (bytes.empty())
        return FileResult::Success();
    // Only word entries may be created by name inside an analysis.
    static const ClassRegistry registry{&WordData::classInfo};
    try {
        Archive ar(bytes, registry, &CodePage::FromUtf16Text);
        list.Serialize(ar);
    } catch (const ArchiveException& e) {
        list.Clear();
        FileResult r;
        r.status = FileResult::Status::Damaged;
        r.archiveError = e.Kind();
        r.message = "Unexpected file format in " + name + " (" + ArchiveErrorKindName(e.Kind()) + ")";
        r.detail = e.Message();
        return r;
    }
    return FileResult::Success();
}

FileResult Load(const std::string& path, WordDataList& list)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        const int error = errno;
        list.Clear();
        FileResult r;
        r.status = FileResult::Status::CannotOpen;
        r.message = "Cannot open file " + path;
        r.detail = std::strerror(error);
        return r;
    }
    return LoadBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, path, list);
}

void Write(ArchiveOutput& output, WordDataList& list)
{
    Archive ar(output);
    list.Serialize(ar);
    ar.Flush();
}

FileResult Save(const std::string& path, WordDataList& list, std::string* savedPath,
                const OutputWrapper& wrapOutput)
{
    const std::string target = ApplyCoolSuffix(path);
    if (savedPath)
        *savedPath = target;
    return WriteFileAtomically(
        target, [&list](ArchiveOutput& out) { Write(out, list); }, wrapOutput);
}

} // namespace AnalysisFile
