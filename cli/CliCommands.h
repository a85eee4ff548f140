#pragma once

#include "cli/CliContext.h"
#include "cli/CliRequest.h"

#include <string>
#include <vector>

class WordDataList;

// The commands of lexivore-cli. Each returns the exit status.
namespace CliCommands {

inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 1;
inline constexpr int kExitFile = 2;     // unreadable, damaged or unwritable file, or no memory for it
inline constexpr int kExitTooShort = 3; // a text too short to analyse

// Parses the arguments (program name first) and runs what they ask for.
int Run(const std::vector<std::string>& arguments, CliContext& context);
int Run(const CliRequest& request, CliContext& context);

int Analyze(const CliRequest& request, CliContext& context);
// CODE<TAB>declared|detected|unsure for a text, a book or a saved analysis.
int Language(const CliRequest& request, CliContext& context);
int Stats(const CliRequest& request, CliContext& context);
int Words(const CliRequest& request, CliContext& context);
int Sentences(const CliRequest& request, CliContext& context);
int ExportReport(const CliRequest& request, CliContext& context); // export-html
int ExportFly(const CliRequest& request, CliContext& context);    // export-fly
int Context(const CliRequest& request, CliContext& context);
// The learner's vocabulary: known ACTION, coverage, export-anki (words with
// --status or --hide-known goes there too).
int Known(const CliRequest& request, CliContext& context);
int Coverage(const CliRequest& request, CliContext& context);
int ExportAnki(const CliRequest& request, CliContext& context);

// The three statistics lines, as the view's Statistics group shows them.
std::string FormatStatistics(const WordDataList& list);

} // namespace CliCommands
