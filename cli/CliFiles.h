#pragma once

#include "archive/AtomicFile.h"
#include "archive/FileResult.h"
#include "cli/CliContext.h"

#include <string>
#include <vector>

class WordDataList;

// How every command reads its inputs, refuses an output that is one of them
// and reports what went wrong with a file, so that all of them word the same
// failure the same way on standard error.
namespace CliFiles {

inline constexpr char kProgram[] = "lexivore-cli";

// "lexivore-cli: NAME: WHAT" on standard error.
void ReportError(CliContext& context, const std::string& name, const std::string& what);
// A failed file operation in words, without the file's name.
std::string DescribeFailure(const FileResult& result, bool writing);
void ReportFailure(CliContext& context, const FileResult& result, bool writing);

// "standard input" for "-", otherwise the path as given.
std::string InputName(const std::string& path);

// Reads a named file, a pipe or a device, or standard input for "-", whole
// and within limit (0: the machine's default).
FileResult ReadInputBytes(const std::string& path, CliContext& context, std::string& bytes, std::uint64_t limit = 0);
// Loads a saved analysis from a file or standard input; false after
// reporting why it could not.
bool LoadAnalysis(const std::string& path, WordDataList& list, CliContext& context);

// True, after reporting it, when output is one of inputs under any name
// (links followed, "-" standing for standard input): such a command would
// destroy what it reads. Checked before anything is read or written.
bool OutputIsAnInput(const std::string& output, const std::vector<std::string>& inputs, CliContext& context);

// Where an -o value writes: standard output for "-", otherwise the file.
Destination OutputDestination(const std::string& output);

} // namespace CliFiles
