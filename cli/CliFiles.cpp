/*
 * Reads the inputs of a command and words what went wrong with a file. A path of "-" stands for
 * the context's input descriptor or for standard output, and InputName and OutputName give it a
 * readable name. Failures travel as a FileResult: ReadInputBytes returns one, while LoadAnalysis
 * and OutputIsAnInput hand a failed one to ReportFailure, which has DescribeFailure word it and
 * writes it as one line to the context's err.
 */
#include "cli/CliFiles.h"

#include "messages/DamageNames.h"

#include "archive/ArchiveError.h"
#include "archive/FileIdentity.h"
#include "archive/FileInput.h"
#include "archive/PhaseTimer.h"
#include "core/WordDataList.h"
#include "persist/AnalysisFile.h"
#include "platform/MessageText.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>
#include <optional>
#include <unistd.h>

namespace CliFiles {

namespace {

struct CliFileMessages {
    Q_DECLARE_TR_FUNCTIONS(CliFileMessages)
};

// An empty reason gives the bare text, without a pair of empty parentheses.
std::string WithReason(const QString& what, const std::string& reason)
{
    if (reason.empty())
        return MessageText::Fill(what);
    //: A failure and the system's reason for it, such as "cannot open file (Permission denied)".
    return MessageText::Fill(CliFileMessages::tr("%1 (%2)"), {MessageText::Fill(what), reason});
}

// Binary units with one decimal, written as the default locale does: 1572864 bytes are "1.5 MiB"
// in English.
std::string FormatSize(std::uint64_t bytes)
{
    return QLocale().formattedDataSize(static_cast<qint64>(bytes), 1, QLocale::DataSizeIecFormat).toStdString();
}

// The identity of what the command reads, for the same-file check.
std::optional<FileIdentity> InputIdentity(const std::string& path, const CliContext& context)
{
    // The descriptor is asked for "-", so a redirected file is recognised too: in "suggest - -o
    // a.cool < a.cool" standard input has the identity of a.cool.
    return path == "-" ? FileIdentity::OfDescriptor(context.inputFd) : FileIdentity::OfPath(path);
}

} // namespace

void ReportError(CliContext& context, const std::string& name, const std::string& what)
{
    context.err.Write(std::string(kProgram) + ": " + name + ": " + what + "\n");
}

// The flag writing changes only the words for CannotOpen: "cannot create file" instead of "cannot
// open file".
std::string DescribeFailure(const FileResult& result, bool writing)
{
    // There is no default case, so a compiler can warn when a new status is left out here; the
    // return after the switch serves a value outside the listed ones.
    switch (result.status) {
    case FileResult::Status::Ok: return {};
    case FileResult::Status::Damaged:
        if (result.archiveError)
            //: %1 says how the file is damaged, such as "end of file".
            return MessageText::Fill(CliFileMessages::tr("unexpected file format (%1)"),
                                     {DamageName(*result.archiveError)});
        return MessageText::Fill(CliFileMessages::tr("unexpected file format"));
    case FileResult::Status::CannotOpen:
        return WithReason(writing ? CliFileMessages::tr("cannot create file") : CliFileMessages::tr("cannot open file"),
                          result.SystemReason());
    case FileResult::Status::WriteFailed:
        return WithReason(CliFileMessages::tr("cannot write file"), result.SystemReason());
    case FileResult::Status::TooLarge:
        return MessageText::Fill(CliFileMessages::tr("the file is larger than %1, the most %2 reads on this machine"),
                                 {FormatSize(result.limit), kProgram});
    case FileResult::Status::NotAFile:
        return MessageText::Fill(CliFileMessages::tr("is a folder or a device, not a file"));
    case FileResult::Status::HardLinked:
        return MessageText::Fill(
            CliFileMessages::tr("the file has %n names (hard links), and replacing it would leave the "
                                "others with the old content; write to another name, or remove the other "
                                "links first",
                                nullptr, MessageText::Count(result.links)));
    case FileResult::Status::SameFile:
        return MessageText::Fill(CliFileMessages::tr("is the input file %1; choose another output"),
                                 {result.otherPath});
    case FileResult::Status::OutOfMemory: return MessageText::Fill(CliFileMessages::tr("not enough memory"));
    }
    return MessageText::Fill(CliFileMessages::tr("failed"));
}

void ReportFailure(CliContext& context, const FileResult& result, bool writing)
{
    ReportError(context, result.path, DescribeFailure(result, writing));
}

std::string InputName(const std::string& path)
{
    return path == "-" ? MessageText::Fill(CliFileMessages::tr("standard input")) : path;
}

std::string OutputName(const std::string& path)
{
    return path == "-" ? MessageText::Fill(CliFileMessages::tr("standard output")) : path;
}

FileResult ReadInputBytes(const std::string& path, CliContext& context, std::string& bytes, std::uint64_t limit)
{
    // The timer lives until the return and so spans the whole read.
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
        // Runs only when the bytes have arrived, and replaces the result of the read, so that the
        // one test below covers both failures. The bytes are moved because nothing here needs them
        // again.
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
    // Without an identity for the output there is nothing to compare. The return also matters for
    // the loop: two empty optionals are equal, so an input without an identity would otherwise
    // count as the same file.
    if (!written)
        return false;
    for (const std::string& input : inputs) {
        if (InputIdentity(input, context) == written) {
            FileResult r = FileResult::Failure(FileResult::Status::SameFile, output);
            r.otherPath = InputName(input);
            ReportFailure(context, r, true);
            // The first match is enough, so one line is reported even when several inputs are that
            // file.
            return true;
        }
    }
    return false;
}

Destination OutputDestination(const std::string& output)
{
    if (output == "-")
        return Destination::Descriptor(STDOUT_FILENO, OutputName(output));
    return output;
}

} // namespace CliFiles
