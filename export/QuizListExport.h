#pragma once

#include "archive/AtomicFile.h"
#include "archive/FileResult.h"
#include "export/ExportOptions.h"

#include <cstdint>
#include <ctime>
#include <span>
#include <string>

class WordList;
class WordRows;

// The outcome of writing a quiz list, and how many items went into it.
struct QuizListResult : FileResult {
    int itemCount = 0;
};

// "This Q&A-list was created with Lexivore on " and the local date and time
// of when in the long form of the current locale.
std::string MakeQuizListDescription(std::time_t when);

// Writes the rows that pass the options' limits to path as a .fly quiz list.
// versionStamp is recorded as the list's first stamp and when dates the
// description. When no row yields an item the file is left with 0 bytes, so an
// old list under that name is emptied. The file is replaced only once it is
// complete: on any failure an old file keeps its content. On success the
// caller remembers GetFolderOfPath(path) as the last quiz export folder.
QuizListResult WriteQuizList(const std::string& path, const WordRows& rows, const ExportOptions& options,
                             const std::string& versionStamp, std::time_t when = std::time(nullptr),
                             const OutputWrapper& wrapOutput = {});

// Reads the bytes of a .fly file into list by the rules Recallio applies. A
// 0-byte file, as the export leaves when nothing passed, is an empty list. On
// any error the list holds no items.
FileResult ReadQuizList(std::span<const std::uint8_t> bytes, WordList& list);
