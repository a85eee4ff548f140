#pragma once

#include <cstdint>
#include <string>

// The outcome of an operation on the vocabulary store. The kind says what
// the caller may do next; problem and the parts beside it are what a front
// end words in the user's language. message is the same in English, naming
// the file, for logs and for results made without parts; detail is SQLite's
// or the system's own reason, when there is one.
struct StoreResult {
    enum class Kind {
        Ok,
        CannotOpen,     // the file or its folder cannot be opened or created
        NotAVocabulary, // not an SQLite database, or another program's one
        Damaged,        // our database, but it fails its checks
        NewerVersion,   // written by a newer Lexivore: open, but read-only
        ReadOnly,       // a change asked of a store that is open read-only
        Busy,           // another program holds the store, and the wait for it was given up
        WriteFailed,    // the disk refused the change (full, I/O error)
        BadInput,       // a word, language code or import line that cannot be used
        Failed,         // any other failure SQLite reports
    };
    // What exactly went wrong; the parts each one uses are named beside it.
    enum class Problem {
        None,                 // no parts: only message says it
        NotOpen,              // no store is open
        IsAFolder,            // path is a folder
        NotAFile,             // path is a pipe, a device or a socket: nothing SQLite can read
        CannotCreateFolder,   // the folder of path cannot be made
        CannotOpen,           // path cannot be opened
        InUse,                // another program holds path locked
        WaitStopped,          // the wait for another program's change to path was stopped
        WriteProtected,       // the file path is write-protected
        OperationFailed,      // operation could not be done in path
        Damaged,              // path fails SQLite's checks
        NoFormatNumber,       // path is ours but has no format number
        MissingTable,         // path lacks the table subject
        MissingColumn,        // path's table subject lacks column
        NotAVocabulary,       // path is no SQLite database of ours
        OtherProgramsStore,   // path is another program's database
        NewerVersion,         // path has format version, this program knows knownVersion
        OpenedForReading,     // a change asked of path, opened for reading only
        ChangeWriteProtected, // a change asked of path, whose file is write-protected
        ChangeFolderReadOnly, // a change asked of path, whose folder is write-protected
        ChangeNewerVersion,   // a change asked of path, written by a newer version
        BadLanguage,          // subject is not a language code
        WordNotText,          // a word is not UTF-8
        EmptyWord,            // a word is empty
        WordTooLong,          // a word is longer than limit characters
        WordHasControl,       // a word holds the control character subject ("U+0000")
        TranslationNotText,   // the translation of the word subject is not UTF-8
        DocumentUnnamed,      // a document without a name in UTF-8
        LineNotText,          // line of the list path is not UTF-8
        LineWithoutWord,      // line of the list path has no word
        LineUnknownStatus,    // line of the list path names the unknown status subject
        LineTooLong,          // line of the list path is longer than limit characters
        LineWordTooLong,      // the word on line of the list path is longer than limit characters
        LineWordHasControl,   // the word on line of the list path holds the control character subject
        BackupFailed,         // no copy of the vocabulary path could be written to subject
    };
    // What OperationFailed could not do.
    enum class Operation { Read, CreateTables, StoreWords, RemoveWords, StoreTranslation, RecordDocument };

    Kind kind = Kind::Ok;
    std::string message;
    std::string detail;
    Problem problem = Problem::None;
    Operation operation = Operation::Read;
    std::string path;    // the store, or the word list being read
    std::string subject; // the word, language code, status or table concerned
    std::string column;  // MissingColumn
    std::uint64_t line = 0;
    std::uint64_t limit = 0; // the length cap that WordTooLong, LineTooLong and LineWordTooLong name
    std::int64_t version = 0;
    std::int64_t knownVersion = 0;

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
    // The same with the parts: problem, and path for the problems that name
    // a file.
    static StoreResult Error(Kind kind, Problem problem, std::string path, std::string message, std::string detail = {})
    {
        StoreResult r = Error(kind, std::move(message), std::move(detail));
        r.problem = problem;
        r.path = std::move(path);
        return r;
    }
};
