#pragma once

#include "archive/ArchiveError.h"

#include <cstdint>
#include <optional>
#include <string>

// The outcome of reading or writing one of the program's files: what went
// wrong and the parts a message is made of. The front ends (the desktop's
// message boxes, the command line's standard error) turn it into words, each
// with one function of its own, so no layer below them builds a sentence.
struct FileResult {
    enum class Status {
        Ok,
        CannotOpen,  // the file could not be opened or created; systemError says why
        Damaged,     // the archive inside is damaged; archiveError says how
        WriteFailed, // the medium refused the bytes (full disk, I/O error)
        TooLarge,    // larger than limit bytes, the most the program reads
        NotAFile,    // a folder, socket or block device where a file was expected
        HardLinked,  // a replace would cut the file off from its other links
        SameFile,    // the output would overwrite an input (otherPath)
        OutOfMemory, // the machine had no memory left for the work
    };
    Status status = Status::Ok;
    std::optional<ArchiveErrorKind> archiveError;
    std::string path;        // the file concerned, as the system names it
    int systemError = 0;     // errno of the call that failed, 0 for none
    std::string detail;      // the archive's account of the damage
    std::uint64_t limit = 0; // TooLarge: the limit that was crossed
    std::uint64_t links = 0; // HardLinked: how many names the file has
    std::string otherPath;   // SameFile: the input it would overwrite

    bool ok() const { return status == Status::Ok; }
    static FileResult Success() { return {}; }
    static FileResult Failure(Status status, std::string path, int systemError = 0)
    {
        FileResult r;
        r.status = status;
        r.path = std::move(path);
        r.systemError = systemError;
        return r;
    }
    // The system's wording of systemError ("No space left on device"), or ""
    // when there is none.
    std::string SystemReason() const;
};
