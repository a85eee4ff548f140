#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

// Which file a name or a descriptor stands for, links followed, so that an
// output that would overwrite an input is caught before anything is written,
// whatever names the two go by.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;

    // None when nothing exists there (yet).
    static std::optional<FileIdentity> OfPath(const std::string& path);
    static std::optional<FileIdentity> OfDescriptor(int fd);
};
