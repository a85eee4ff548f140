#pragma once

#include "cli/CliOutput.h"

#include <cstdio>

class ProfileStore;

// Where a command reads and writes. main points it at the process's own
// streams; the tests point it at memory and files of their own.
struct CliContext {
    CliOutput& out;
    CliOutput& err;
    int inputFd = 0; // what "-" reads
    // Set when standard error is a terminal: only then is a progress bar
    // drawn, so that logs and pipes stay free of carriage returns.
    std::FILE* progressTerminal = nullptr;
    // The user's saved settings, which the exports and the context page
    // follow. Only ever read: the command line changes nothing the desktop
    // program will find at its next start. None: the first-run defaults.
    ProfileStore* settings = nullptr;
};
