#pragma once

#include "archive/AtomicFile.h"
#include "archive/FileResult.h"

#include <string>

// Whole-file text reading and writing for the pages the program reads and
// writes (the report template, the report, the word context page). Inside the
// program text is in its code page; files are UTF-8.

// The file's text in the program's code page: UTF-8 is converted, anything
// else is taken as code-page text already. Line ends ("\n" or "\r\n") are
// removed and the lines joined with nothing between them.
FileResult ReadTextFile(const std::string& path, std::string& text);

// Writes code-page text as UTF-8 with "\r\n" line ends, replacing the file only
// once the new text is completely on disk; on failure an older file stays as
// it was.
FileResult WriteTextFile(const Destination& destination, const std::string& text);

// The same for text that is UTF-8 already (WrapContextPage's document).
FileResult WriteUtf8TextFile(const Destination& destination, const std::string& utf8);
