/*
 * Holds what one import shares with its reader: the progress bar, the running count of unpacked
 * bytes and the wording of its outcome. The allowance is fixed at construction from the input's
 * size, and TakeUnpacked only moves the count up towards it. Fail and Succeed build the result to
 * return; neither changes the job.
 */
#include "import/ImportJob.h"

#include "core/ProgressSink.h"

#include <algorithm>
#include <cstdio>

// Progress and limits are kept by reference, so both must outlive the job. With the default
// limits, 1 MiB of input allows 64 MiB, while 100 KiB is raised to the 16 MiB minimum.
ImportJob::ImportJob(ProgressSink& progress, const ImportLimits& limits, std::string fileName, std::uint64_t inputBytes)
    : m_progress(progress), m_limits(limits), m_fileName(std::move(fileName)),
      m_allowance(limits.UnpackedAllowance(inputBytes))
{
}

void ImportJob::SetUnits(int units)
{
    // A count of zero or less becomes 1, so the bar's range is never empty.
    m_progress.SetBounds(0, units > 0 ? units : 1, 1);
}

void ImportJob::SetPosition(int position)
{
    m_progress.SetPosition(position);
}

void ImportJob::ShowBytes()
{
    m_showBytes = true;
    SetUnits(100);
}

void ImportJob::BytesDone(std::uint64_t done, std::uint64_t total)
{
    // Multiplying before dividing keeps the fraction: 1 of 3 gives 33, not 0. Capping done at
    // total holds the bar at 100.
    if (m_showBytes && total > 0)
        m_progress.SetPosition(static_cast<int>(std::min<std::uint64_t>(done, total) * 100 / total));
}

bool ImportJob::CancelRequested()
{
    m_progress.PumpMessages();
    return m_progress.WasCancelled();
}

bool ImportJob::TakeUnpacked(std::uint64_t bytes)
{
    // Comparing with what is left, rather than adding first, cannot overflow and keeps m_unpacked
    // within m_allowance, so UnpackedLeft never wraps.
    if (bytes > UnpackedLeft()) {
        // A refusal spends the remainder: with 10 bytes left, asking for 11 fails, and so does
        // asking for 1 afterwards.
        m_unpacked = m_allowance;
        return false;
    }
    m_unpacked += bytes;
    return true;
}

ImportResult ImportJob::Fail(ImportResult::Status status, std::string reason, std::string limit) const
{
    ImportResult result;
    result.status = status;
    result.fileName = m_fileName;
    result.reason = std::move(reason);
    result.limit = std::move(limit);
    // Reads the result's own strings, because the parameters have been moved from.
    result.message = ImportMessage(status, result.fileName, result.reason, result.limit);
    return result;
}

ImportResult ImportJob::Succeed(ImportedText imported) const
{
    ImportResult result;
    result.fileName = m_fileName;
    result.imported = std::move(imported);
    return result;
}

ImportResult ImportJob::Cancelled() const
{
    m_progress.ReportCancelled();
    return Fail(ImportResult::Status::Cancelled, "cancelled");
}

std::string ImportJob::UnpackedLimitText() const
{
    return FormatByteSize(m_allowance) + " of unpacked data";
}

std::string FormatByteSize(std::uint64_t bytes)
{
    static const char* const units[] = {"KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};
    if (bytes < 1024)
        return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    double value = static_cast<double>(bytes) / 1024.0;
    int unit = 0;
    // The bound keeps unit inside the table. 1536 bytes stop at 1.5 after one division.
    while (value >= 1024.0 && unit < 5) {
        value /= 1024.0;
        ++unit;
    }
    char text[32];
    // Whole numbers without a decimal: "1 GiB", not "1.0 GiB".
    if (value == static_cast<double>(static_cast<std::uint64_t>(value)))
        std::snprintf(text, sizeof text, "%llu %s", static_cast<unsigned long long>(value), units[unit]);
    else
        std::snprintf(text, sizeof text, "%.1f %s", value, units[unit]);
    return text;
}

// The full stop is added here, so a reason is passed as a fragment without one.
std::string ImportMessage(ImportResult::Status status, const std::string& fileName, const std::string& reason,
                          const std::string& limit)
{
    const std::string name = "\"" + fileName + "\"";
    using Status = ImportResult::Status;
    switch (status) {
    case Status::Ok: return {};
    case Status::CannotOpen: return "Cannot open " + name + ": " + reason + ".";
    case Status::TooLarge: return name + " is too large to import: " + reason + ", and the limit is " + limit + ".";
    case Status::Damaged: return name + " cannot be read because it is damaged: " + reason + ".";
    case Status::Encrypted:
        return name + " is protected: " + reason +
               ". Lexivore cannot read its text; remove the protection in the program that made it and import it "
               "again.";
    case Status::NoText: return name + " has no text to read: " + reason + ".";
    case Status::Unsupported:
        return "Lexivore cannot read " + name + ": " + reason +
               ". It reads EPUB, PDF, HTML, SRT and VTT subtitles, ODT, DOCX and text files.";
    case Status::Cancelled: return "The import of " + name + " was cancelled.";
    case Status::LimitExceeded:
        return name + " was not read: " + reason + ", beyond the limit of " + limit +
               ". Files made to exhaust a computer's memory look like this.";
    case Status::TooSlow:
        return name + " was not read: " + reason +
               ". This PDF takes too long to read; it may be damaged or built to slow readers down.";
    }
    return {};
}
