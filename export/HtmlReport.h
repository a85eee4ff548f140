#pragma once

#include "archive/AtomicFile.h"
#include "export/ExportOptions.h"
#include "export/ExportResult.h"

#include <ctime>
#include <string>

class ProgressSink;
class WordRows;

// Everything the report takes from outside the rows: where its files are and
// the texts that fill the template.
struct HtmlReportInputs {
    std::string templatePath;           // the installed lv_template.html
    Destination output = std::string(); // where the report goes
    std::string documentTitle;          // the analysis document's title, in the program's code page
    std::string mainSiteHost;           // the maker's web site, host name without a scheme
    // "[time_stamp]" as ReportTimeStamp writes it; empty: the local time now.
    std::string timeStamp;
};

// Writes the word rows, in their current order and with their texts, into the
// report template and the result to in.output. A cancel is reported through
// progress.ReportCancelled(), and an earlier report stays as it was then and
// on every other failure.
ExportResult ExportHtml(const WordRows& rows, const ExportOptions& options, const HtmlReportInputs& in,
                        ProgressSink& progress);

// "%H:%M:%S - %B %d, %Y" with English month names, whatever the locale:
// "09:05:03 - March 07, 2024".
std::string ReportTimeStamp(const std::tm& time);
// The same for the local time now.
std::string ReportTimeStampNow();
