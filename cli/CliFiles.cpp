#include "cli/CliFiles.h"

#include "archive/ArchiveError.h"
#include "archive/FileIdentity.h"
#include "archive/FileInput.h"
#include "archive/PhaseTimer.h"
#include "core/WordDataList.h"
#include "persist/AnalysisFile.h"

#include <cstdio>
#include <optional>
#include <unistd.h>

namespace CliFiles {

namespace {

std::string WithReason(std::string what, const std::string& reason)
{
    if (!reason.empty())
        what += " (" + reason + ")";
    return what;
}

std::string FormatSize(std::uint64_t bytes)
{
    char text[32];
    if (bytes >= (std::uint64_t{1} << 30))
        std::snprintf(text, sizeof text, "%.1f GiB", static_cast<double>(bytes) / (1u << 30));
    else
        std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(bytes) / (1u << 20));
    return text;
}

// The identity of what the command reads, for the same-file check.
std::optional<FileIdentity> InputIdentity(const std::string& path, const CliContext& context)
{
    return path == "-" ? FileIdentity::OfDescriptor(context.inputFd) : FileIdentity::OfPath(path);
}

} // namespace

void ReportError(CliContext& context, const std::string& name, const std::string& what)
{
    context.err.Write(std::string(kProgram) + ": " + name + ": " + what + "\n");
}

std::string DescribeFailure(const FileResult& result, bool writing)
{
    switch (result.status) {
    case FileResult::Status::Ok: return {};
    case FileResult::Status::Damaged:
        if (result.archiveError)
            return std::string("unexpected file format (") + ArchiveErrorKindName(*result.archiveError) + ")";
        return "unexpected file format";
    case FileResult::Status::CannotOpen:
        return WithReason(writing ? "cannot create file" : "cannot open file", result.SystemReason());
    case FileResult::Status::WriteFailed: return WithReason("cannot write file", result.SystemReason());
    case FileResult::Status::TooLarge:
        return "the file is larger than " + FormatSize(result.limit) + ", the most " + kProgram +
               " reads on this machine";
    case FileResult::Status::NotAFile: return "is a folder or a device, not a file";
    case FileResult::Status::HardLinked:
        return "the file has " + std::to_string(result.links) +
               " names (hard links), and replacing it would leave the others with the old content; write to "
               "another name, or remove the other links first";
    case FileResult::Status::SameFile: return "is the input file " + result.otherPath + "; choose another output";
    case FileResult::Status::OutOfMemory: return "not enough memory";
    }
    return "failed";
}

void ReportFailure(CliContext& context, const FileResult& result, bool writing)
{
    ReportError(context, result.path, DescribeFailure(result, writing));
}

std::string InputName(const std::string& path)
{
    return path == "-" ? "standard input" : path;
}

FileResult ReadInputBytes(const std::string& path, CliContext& context, std::string& bytes, std::uint64_t limit)
{
    const PhaseTimer timer("read");
    if (limit == 0)
        limit = FileInput::DefaultLimit();
    return path == "-" ? FileInput::ReadDescriptor(context.inputFd, InputName(path), bytes, limit)
                       : FileInput::ReadFile(path, bytes, FileInput::Accept::Streams, limit);
}

bool LoadAnalysis(const std::string& path, WordDataList& list, CliContext& context)
{
    std::string bytes;
    FileResult result = ReadInputBytes(path, context, bytes);
    if (result.ok()) {
        result = AnalysisFile::LoadBytes(std::move(bytes), InputName(path), list);
    }
    if (result.ok())
        return true;
    ReportFailure(context, result, false);
    return false;
}

bool OutputIsAnInput(const std::string& output, const std::vector<std::string>& inputs, CliContext& context)
{
    if (output == "-")
        return false;
    const std::optional<FileIdentity> written = FileIdentity::OfPath(output);
    if (!written)
        return false;
    for (const std::string& input : inputs) {
        if (InputIdentity(input, context) == written) {
            FileResult r = FileResult::Failure(FileResult::Status::SameFile, output);
            r.otherPath = InputName(input);
            ReportFailure(context, r, true);
            return true;
        }
    }
    return false;
}

Destination OutputDestination(const std::string& output)
{
    if (output == "-")
        return Destination::Descriptor(STDOUT_FILENO, "standard output");
    return output;
}

} // namespace CliFiles
