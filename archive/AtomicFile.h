#pragma once

#include "archive/ArchiveOutput.h"
#include "archive/FileResult.h"

#include <functional>
#include <string>

// Replaces a file only once its new content is completely on disk: the bytes go
// to a temporary file in the same folder, which is renamed over the target at
// the end. On any failure the old file is untouched and the temporary file is
// removed, also when the process is interrupted (SIGINT, SIGTERM, SIGHUP).
//
// What stands at the path decides how it is written:
//  - a symbolic link: its target is replaced and the link stays;
//  - a regular file: it keeps its owner and group (where the process may set
//    them), its mode and its extended attributes; a file with more than one
//    hard link is refused (HardLinked), since the rename would leave the other
//    names holding the old content;
//  - a character device or a named pipe (/dev/stdout, a FIFO the user made):
//    the bytes are written into it directly, as there is nothing to replace;
//  - a folder, socket or block device: refused (NotAFile).
//
// write receives the output to fill and throws an ArchiveException to abandon
// the file. wrapOutput, when given, lets tests put a failing device between the
// writer and the file.
using OutputWrapper = std::function<ArchiveOutput&(ArchiveOutput& file)>;

// Where a written file goes: a path, or an open descriptor (standard output,
// for "-o -") that is written as it is, with a name for messages.
struct Destination {
    Destination(std::string filePath) : path(std::move(filePath)) {}
    Destination(const char* filePath) : path(filePath) {}
    static Destination Descriptor(int descriptor, std::string name)
    {
        Destination d(std::move(name));
        d.fd = descriptor;
        return d;
    }
    bool IsDescriptor() const { return fd >= 0; }

    std::string path;
    int fd = -1;
};

FileResult WriteFileAtomically(const std::string& path, const std::function<void(ArchiveOutput&)>& write,
                               const OutputWrapper& wrapOutput = {});

// Writes the bytes that write produces to an open descriptor (standard
// output); name is used in the result.
FileResult WriteToDescriptor(int fd, const std::string& name, const std::function<void(ArchiveOutput&)>& write,
                             const OutputWrapper& wrapOutput = {});

// Either of the two above, as the destination says.
FileResult WriteDestination(const Destination& destination, const std::function<void(ArchiveOutput&)>& write,
                            const OutputWrapper& wrapOutput = {});

// The temporary name a save of path uses while it writes, with "XXXXXX" where
// the random part goes. Hidden, and marked with the program's name and the
// process id, so that a later save can tell the leftovers of a crashed one.
std::string TemporaryPathFor(const std::string& path, long pid);
