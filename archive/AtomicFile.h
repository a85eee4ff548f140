#pragma once

#include "archive/ArchiveOutput.h"
#include "archive/FileResult.h"

#include <functional>
#include <string>

// Replaces a file only once its new content is completely on disk: the bytes go
// to a temporary file in the same folder, which is renamed over the target at
// the end. On any failure the old file is untouched and the temporary file is
// removed.
//
// write receives the output to fill and returns false (or throws an
// ArchiveException) to abandon the file. wrapOutput, when given, lets tests put
// a failing device between the writer and the file.
using OutputWrapper = std::function<ArchiveOutput&(ArchiveOutput& file)>;

FileResult WriteFileAtomically(const std::string& path,
                               const std::function<void(ArchiveOutput&)>& write,
                               const OutputWrapper& wrapOutput = {});

// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& bytes);
