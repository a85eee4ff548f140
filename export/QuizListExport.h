#pragma once

#include "archive/AtomicFile.h"
#include "archive/FileResult.h"
#include "export/ExportOptions.h"
#include "export/ExportResult.h"

#include <cstdint>
#include <ctime>
#include <span>
#include <string>

class QuizList;
class WordRows;

// "This Q&A-list was created with Lexivore on " and the local date and time
// of when in the long form of the current locale.
std::string MakeQuizListDescription(std::time_t when);

// Writes the rows that pass the options' limits to path as a .fly quiz list.
// versionStamp is recorded as the list's first stamp and when dates the
// description. When no row yields an item the file is left with 0 bytes, so an
// old list under that name is emptied. The file is replaced only once it is
// complete: on any failure an old file keeps its content. On success the
// caller remembers GetFolderOfPath(path) as the last quiz export folder.
ExportResult WriteQuizList(const Destination& destination, const WordRows& rows, const ExportOptions& options,
                           const std::string& versionStamp, std::time_t when = std::time(nullptr),
                           const OutputWrapper& wrapOutput = {});

// Reads the bytes of a .fly file into list by the rules Recallio applies. A
// 0-byte file, as the export leaves when nothing passed, is an empty list. On
// any error the list holds no items. Every byte must belong to the list.
FileResult ReadQuizList(std::span<const std::uint8_t> bytes, QuizList& list);
// True when bytes begin the way every non-empty quiz list begins.
bool LooksLikeQuizList(std::span<const std::uint8_t> bytes);
