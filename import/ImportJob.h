#pragma once

#include "import/ImportLimits.h"
#include "import/ImportResult.h"

#include <cstdint>
#include <string>

class ProgressSink;

// One import under way: the progress display it drives, its limits and how
// much it has unpacked so far, and the file name its messages carry. Every
// reader gets it and fails through it, so that every message is worded alike.
class ImportJob {
public:
    ImportJob(ProgressSink& progress, const ImportLimits& limits, std::string fileName, std::uint64_t inputBytes);

    const ImportLimits& Limits() const { return m_limits; }
    const std::string& FileName() const { return m_fileName; }

    // The bar runs from 0 to units (chapters, pages, or hundredths).
    void SetUnits(int units);
    void SetPosition(int position);
    // For a reader of one long document (a text, a page, an office file):
    // the bar shows the share of bytes done by the step under way, which
    // reports them with BytesDone. Readers of many units leave it off.
    void ShowBytes();
    void BytesDone(std::uint64_t done, std::uint64_t total);
    // Lets the display handle its events and tells whether the user has
    // cancelled. Cheap enough to call once per chunk of a few hundred KiB.
    bool CancelRequested();

    // What may still be unpacked, and taking some of it: false once the
    // allowance is spent.
    std::uint64_t UnpackedLeft() const { return m_allowance - m_unpacked; }
    std::uint64_t UnpackedAllowance() const { return m_allowance; }
    bool TakeUnpacked(std::uint64_t bytes);

    ImportResult Fail(ImportResult::Status status, std::string reason, std::string limit = {}) const;
    ImportResult Succeed(ImportedText imported) const;
    ImportResult Cancelled() const;
    // The unpacked-size limit in words, for LimitExceeded messages.
    std::string UnpackedLimitText() const;

private:
    ProgressSink& m_progress;
    const ImportLimits& m_limits;
    std::string m_fileName;
    std::uint64_t m_allowance;
    std::uint64_t m_unpacked = 0;
    bool m_showBytes = false;
};

// 1073741824 as "1 GiB", 1500 as "1.5 KiB", 12 as "12 bytes".
std::string FormatByteSize(std::uint64_t bytes);
// The English message of a result's status and parts.
std::string ImportMessage(ImportResult::Status status, const std::string& fileName, const std::string& reason,
                          const std::string& limit);
