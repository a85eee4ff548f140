#pragma once

#include "cli/ExportOverrides.h"
#include "cli/ImportOptions.h"
#include "cli/RowOptions.h"

#include <optional>
#include <string>
#include <vector>

// What the command line asks for, checked before any file is touched: a
// command with its file and the options that command accepts, or help, or
// the version, or a usage error with its reason.
//
// File names are the argument bytes exactly as the system passed them, never
// decoded: a name that is not valid UTF-8 still opens and saves as itself.
struct CliRequest {
    enum class Action { Run, Help, Version, UsageError };

    Action action = Action::UsageError;
    // "analyze", "language", "stats", "words", "sentences", "export-html",
    // "export-fly", "context", "known", "coverage", "export-anki"; for Help,
    // the command
    // whose help is asked for (empty: all of them)
    std::string command;
    std::string subcommand;                  // known ACTION: add, remove, mark, list, import, export
    std::string path;                        // INPUT or FILE ("-": standard input)
    std::optional<std::string> outputPath;   // -o ("-": standard output)
    std::optional<std::string> templatePath; // export-html --template
    std::string word;                        // context WORD, as given (UTF-8)
    std::optional<int> fromLanguage;         // context --from, an index into the language table
    std::optional<int> toLanguage;           // context --to
    RowOptions rows;                         // --sort: words and the exports
    ExportOverrides exportOverrides;         // the exports' --min, --max, ...
    bool json = false;                       // words --json
    std::vector<std::string> words;          // known add, remove, mark: WORD..., as given (UTF-8)
    std::optional<std::string> language;     // --lang CODE of the vocabulary commands (none: the document's)
    std::optional<std::string> status;       // --status S[,S] of known list, mark, export and export-anki
    bool showStatus = false;                 // words --status
    bool hideKnown = false;                  // words --hide-known
    std::optional<std::string> storePath;    // --store
    std::optional<std::string> deck;         // export-anki --deck
    std::vector<std::string> dictionaryFolders; // --dictionaries DIR, each one given
    ImportOptions importOptions;             // known import's --format, --word-field, ...
    std::string error;                       // for UsageError

    bool ReadsStandardInput() const { return path == "-"; }
    bool WritesStandardOutput() const { return outputPath && *outputPath == "-"; }
};

// arguments as main received them, the program's name first.
CliRequest ParseCliRequest(const std::vector<std::string>& arguments);
