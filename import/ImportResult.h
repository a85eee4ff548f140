#pragma once

#include "import/ImportedText.h"

#include <string>

// The outcome of importing one book file: the text, or why there is none.
struct ImportResult {
    enum class Status {
        Ok,
        CannotOpen,    // the file could not be opened or read
        TooLarge,      // the file is larger than the input limit
        Damaged,       // the file is broken or not what it claims to be
        Encrypted,     // a password or DRM protects the text
        NoText,        // there is no text layer to read (a scanned PDF)
        Unsupported,   // a kind of file the import does not read
        Cancelled,     // the user cancelled
        LimitExceeded, // unpacking would cross a safety limit (zip bomb, XML too deep)
        TooSlow,       // reading takes more work than any honest file of its kind
    };
    Status status = Status::Ok;
    ImportedText imported; // filled in when status is Ok

    // The parts of the message, for a front end that words it itself.
    std::string fileName; // the file's name as shown to the user, without its folder
    std::string reason;   // what went wrong: the system's reason or the reader's finding
    std::string limit;    // the limit crossed, for TooLarge and LimitExceeded: "1 GiB of unpacked data"
    // The whole message in English, naming the file and saying what to do.
    std::string message;

    bool ok() const { return status == Status::Ok; }
};
