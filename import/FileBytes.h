#pragma once

#include <cstdint>
#include <string>

// A whole file read into memory, or why it could not be.
struct FileBytes {
    enum class Status {
        Ok,
        CannotOpen, // reason says why (the system's words)
        TooLarge,   // larger than the cap; size is what it holds (at least)
    };
    Status status = Status::Ok;
    std::string bytes;
    std::string reason;
    std::uint64_t size = 0;
};

// Reads the file at path, refusing one larger than maxBytes before reading
// it. A regular file is read in one go; a pipe or a character device (such
// as /dev/stdin) is read until its end or until it passes maxBytes. Folders,
// sockets and block devices are refused.
FileBytes ReadFileBytes(const std::string& path, std::uint64_t maxBytes);
