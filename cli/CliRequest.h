#pragma once

#include "cli/RowOptions.h"

#include <optional>
#include <string>

#include <QStringList>


// What the command line asks for, checked before any file is touched: a
// command with its file and the options that command accepts, or help, or
// the version, or a usage error with its reason.
struct CliRequest {
    enum class Action { Run, Help, Version, UsageError };

    Action action = Action::UsageError;
    std::string command; // "analyze", "stats", "words", "sentences"
    std::string path;    // INPUT ("-": standard input) or FILE
    std::optional<std::string> outputPath; // analyze -o
    RowOptions rows;                       // words --sort
    bool json = false;                     // words --json
    std::string error;                     // for UsageError
};

// arguments as main received them, the program's name first.
CliRequest ParseCliRequest(const QStringList& arguments);
