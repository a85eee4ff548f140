#pragma once

#include <string>

// The ways a stored archive can be damaged, plus a failing medium when writing.
enum class ArchiveErrorKind {
    EndOfFile,     // reading needs more bytes than are left
    BadIndex,      // an object or class index that was never handed out
    BadClass,      // a class name of 64 bytes or more, or one nobody registered
    BadSchema,     // a schema the class (or its reader) does not accept
    WriteFailed,   // the output refused bytes (full disk, I/O error)
    TrailingBytes, // bytes left over after the last object: two files run together, or junk
    DuplicateKey,  // a map that names the same key twice
};

const char* ArchiveErrorKindName(ArchiveErrorKind kind);

// Thrown inside the archive layer only: a read or write is one operation that
// ends at the first error, and the owner of the archive (the analysis file, the
// quiz list) catches it and turns it into a result for its caller.
class ArchiveException {
public:
    ArchiveException(ArchiveErrorKind kind, std::string message) : m_kind(kind), m_message(std::move(message)) {}
    ArchiveErrorKind Kind() const { return m_kind; }
    const std::string& Message() const { return m_message; }

private:
    ArchiveErrorKind m_kind;
    std::string m_message;
};
