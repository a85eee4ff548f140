#pragma once

#include "archive/FileResult.h"

#include <cstdint>
#include <string>

// Reads whole files into memory, never more than a limit: a 50 GB sparse
// file, /dev/zero or an endless pipe is refused with TooLarge instead of
// filling the machine's memory until the process dies. A stream holds no
// more than the limit and one block of 1 MiB before it is refused.
namespace FileInput {

// The most a file may hold: 4 GiB, or less where the machine has less than
// three times that in memory, as the analysis of a text needs about three
// times its size; under an address-space limit (ulimit -v), a quarter of it,
// which leaves room for the program itself beside the text and its copy.
std::uint64_t DefaultLimit();

enum class Accept {
    RegularFiles, // a document: a pipe or device is refused (NotAFile), never waited on
    Streams,      // also pipes and character devices (standard input, /dev/stdin)
};

// Reads path into bytes (cleared first).
FileResult ReadFile(const std::string& path, std::string& bytes, Accept accept = Accept::RegularFiles,
                    std::uint64_t limit = DefaultLimit());
// The same for an open descriptor (standard input); name is used in the result.
FileResult ReadDescriptor(int fd, const std::string& name, std::string& bytes, std::uint64_t limit = DefaultLimit());

} // namespace FileInput
