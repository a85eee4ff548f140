#include "export/QuizListExport.h"

#include "archive/Archive.h"
#include "core/WordRows.h"
#include "export/QuizList.h"

namespace {

// The program's name as the description shows it. The settings layer owns the
// product identity but sits above this one, so the name is repeated here.
constexpr char kProductName[] = "Lexivore";

} // namespace

std::string MakeQuizListDescription(std::time_t when)
{
    std::string description = std::string("This Q&A-list was created with ") + kProductName + " on ";
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr)
        return description;
    // Long enough for any locale's long form; one that still does not fit
    // leaves the date out rather than cut it.
    char buffer[256];
    const std::size_t length = std::strftime(buffer, sizeof buffer, "%c", &local);
    description.append(buffer, length);
    return description;
}

ExportResult WriteQuizList(const Destination& destination, const WordRows& rows, const ExportOptions& options,
                           const std::string& versionStamp, std::time_t when, const OutputWrapper& wrapOutput)
{
    QuizList list([&versionStamp] { return versionStamp; });
    list.FillFromGrid(rows, options);
    list.m_description = MakeQuizListDescription(when);

    FileResult written = WriteDestination(
        destination,
        [&list](ArchiveOutput& out) {
            // With nothing to ask, no list is written at all: the file is
            // left with 0 bytes rather than a list of no items.
            if (list.m_items.empty())
                return;
            Archive ar(out);
            list.Serialize(ar);
            ar.Flush();
        },
        wrapOutput);
    if (!written.ok())
        return ExportResult::Failed(ExportResult::Status::CannotWrite, std::move(written));
    ExportResult result;
    result.itemCount = static_cast<int>(list.m_items.size());
    return result;
}

FileResult ReadQuizList(std::span<const std::uint8_t> bytes, QuizList& list)
{
    list.m_items.clear();
    if (bytes.empty())
        return FileResult::Success();
    // A quiz list holds nothing but quiz items.
    static const ClassRegistry registry{&QuizItem::classInfo};
    try {
        Archive ar(bytes, registry);
        list.Serialize(ar);
        if (ar.Remaining() > 0)
            throw ArchiveException(ArchiveErrorKind::TrailingBytes,
                                   std::to_string(ar.Remaining()) + " bytes after the end of the list");
    } catch (const ArchiveException& e) {
        list.m_items.clear();
        list.m_otherItems.clear();
        FileResult r = FileResult::Failure(FileResult::Status::Damaged, {});
        r.archiveError = e.Kind();
        r.detail = e.Message();
        return r;
    }
    return FileResult::Success();
}

bool LooksLikeQuizList(std::span<const std::uint8_t> bytes)
{
    return Archive::LeadingClassName(bytes, false) == QuizItem::classInfo.name;
}
