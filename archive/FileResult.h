#pragma once

#include "archive/ArchiveError.h"

#include <optional>
#include <string>

// The outcome of reading or writing one of the program's files.
struct FileResult {
    enum class Status {
        Ok,
        CannotOpen,  // the file could not be opened or created
        Damaged,     // the archive inside is damaged; archiveError says how
        WriteFailed, // the medium refused the bytes (full disk, I/O error)
    };
    Status status = Status::Ok;
    std::optional<ArchiveErrorKind> archiveError;
    std::string message; // for the user, naming the file
    std::string detail;  // the system's reason, when there is one

    bool ok() const { return status == Status::Ok; }
    static FileResult Success() { return {}; }
};
