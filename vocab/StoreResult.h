#pragma once

#include <string>

// The outcome of an operation on the vocabulary store. message is for the
// user and names the file; detail is SQLite's own reason, when there is one.
struct StoreResult {
    enum class Kind {
        Ok,
        CannotOpen,     // the file or its folder cannot be opened or created
        NotAVocabulary, // not an SQLite database, or another program's one
        Damaged,        // our database, but it fails its checks
        NewerVersion,   // written by a newer Lexivore: open, but read-only
        ReadOnly,       // a change asked of a store that is open read-only
        Busy,           // another program kept the store locked too long
        WriteFailed,    // the disk refused the change (full, I/O error)
        BadInput,       // a word, language code or import line that cannot be used
        Failed,         // any other failure SQLite reports
    };
    Kind kind = Kind::Ok;
    std::string message;
    std::string detail;

    bool ok() const { return kind == Kind::Ok; }
    // The message with the detail in brackets, as a line for the user.
    std::string Describe() const { return detail.empty() ? message : message + " (" + detail + ")"; }

    static StoreResult Success() { return {}; }
    static StoreResult Error(Kind kind, std::string message, std::string detail = {})
    {
        StoreResult r;
        r.kind = kind;
        r.message = std::move(message);
        r.detail = std::move(detail);
        return r;
    }
};
