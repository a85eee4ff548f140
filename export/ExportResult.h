#pragma once

#include "archive/FileResult.h"

// The outcome of an export (the HTML report, the quiz list). The front ends
// say it in their own words; nothing here is a message.
struct ExportResult {
    enum class Status {
        Written,            // the file is complete
        Cancelled,          // the user stopped it; an older file is as it was
        TemplateUnreadable, // the report template could not be read (file says why)
        TemplateEmpty,      // the report template holds nothing
        CannotWrite,        // the file could not be written (file says why)
    };
    Status status = Status::Written;
    FileResult file;
    int itemCount = 0; // the words that went into the file

    bool ok() const { return status == Status::Written; }
    static ExportResult Failed(Status status, FileResult file = {})
    {
        ExportResult r;
        r.status = status;
        r.file = std::move(file);
        return r;
    }
};
