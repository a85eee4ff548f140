#pragma once

#include "archive/AtomicFile.h"
#include "archive/FileResult.h"

#include <string>

// Whole-file text reading and writing for the pages the program reads and
// writes (the report template, the report, the word context page). The files
// are UTF-8, as the program's text is.

// The file's text: UTF-8, or else Windows-1252 converted. Line ends ("\n" or
// "\r\n") are removed and the lines joined with nothing between them.
FileResult ReadTextFile(const std::string& path, std::string& text);

// Writes the text with "\r\n" line ends, replacing the file only once the new
// text is completely on disk; on failure an older file stays as it was.
FileResult WriteTextFile(const Destination& destination, const std::string& text);
