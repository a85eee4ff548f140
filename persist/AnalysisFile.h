#pragma once

#include "archive/ArchiveOutput.h"
#include "archive/AtomicFile.h"
#include "archive/FileInput.h"
#include "archive/FileResult.h"
#include "core/WordDataList.h"

#include <cstdint>
#include <span>
#include <string>

// The .cool analysis file: exactly the archive of the word data list, with no
// header of its own.
namespace AnalysisFile {

// "notes" -> "notes.cool"; the suffix is compared case-sensitively. A device
// or a named pipe (/dev/stdout, /dev/null) keeps its own name.
std::string ApplyCoolSuffix(const std::string& path);

// Reads path into list, which is cleared first. A 0-byte file is an empty
// analysis. On any error the list is cleared again.
FileResult Load(const std::string& path, WordDataList& list,
                FileInput::Accept accept = FileInput::Accept::RegularFiles);
// The same, from bytes already in memory (name is used in the result). Every
// byte must belong to the analysis: bytes after its end are damage.
FileResult LoadBytes(std::span<const std::uint8_t> bytes, const std::string& name, WordDataList& list);
// The same from bytes handed over: their memory is given back to the system
// as the analysis is read, so a large file is not held twice.
FileResult LoadBytes(std::string&& bytes, const std::string& name, WordDataList& list);
// True when bytes begin the way every non-empty analysis begins.
bool LooksLikeAnalysis(std::span<const std::uint8_t> bytes);

// Writes list to path with the suffix rule applied (the path written is
// returned in savedPath). The old file is replaced only when everything was
// written.
FileResult Save(const std::string& path, WordDataList& list, std::string* savedPath = nullptr,
                const OutputWrapper& wrapOutput = {});

// Writes the analysis to an open descriptor (standard output).
FileResult SaveTo(int fd, const std::string& name, WordDataList& list);

// Writes the archive of list to any output.
void Write(ArchiveOutput& output, WordDataList& list);

} // namespace AnalysisFile
