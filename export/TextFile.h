#pragma once

#include <functional>
#include <string>

// Whole-file text reading and writing for the pages the program reads and
// writes (the report template, the report, the word context page). Inside the
// program text is in its code page; files are UTF-8.

// Shows a message to the user ("Could not open file ...").
using ShowMessageFn = std::function<void(const std::string&)>;

// The file's text in the program's code page: UTF-8 is converted, anything
// else is taken as code-page text already. Line ends ("\n" or "\r\n") are
// removed and the lines joined with nothing between them. When the file cannot
// be opened, shows "Could not open file <path>" and returns "".
std::string ReadTextFile(const std::string& path, const ShowMessageFn& showMessage);

// Writes code-page text as UTF-8 with "\r\n" line ends, replacing the file only
// once the new text is completely on disk. Returns 1 when written; otherwise
// shows "Could not open file <path>" and returns 0, leaving an older file as
// it was.
int WriteTextFile(const std::string& path, const std::string& text, const ShowMessageFn& showMessage);

// The same for text that is UTF-8 already (WrapContextPage's document).
int WriteUtf8TextFile(const std::string& path, const std::string& utf8, const ShowMessageFn& showMessage);
