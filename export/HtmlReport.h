#pragma once

#include "export/ExportOptions.h"
#include "export/TextFile.h"

#include <ctime>
#include <string>

class ProgressSink;
class WordRows;

// Everything the report takes from outside the rows: where its files are, the
// texts that fill the template, and how to tell the user about a problem.
struct HtmlReportInputs {
    std::string templatePath; // the installed lv_template.html
    std::string outputPath;   // lv_report.html, replaced by each export
    std::string documentTitle; // the analysis document's title, in the program's code page
    std::string mainSiteHost;  // the maker's web site, host name without a scheme
    // "[time_stamp]" as ReportTimeStamp writes it; empty: the local time now.
    std::string timeStamp;
    ShowMessageFn showMessage; // "Could not open file ..."
};

// Writes the word rows, in their current order and with their texts, into the
// report template and the result to in.outputPath. Returns "" once the report
// is written and "-1" when there is none to open: the template is missing
// (after its message) or empty, the user cancelled (reported through
// progress.ReportCancelled(); an earlier report stays as it was), or the report
// could not be written (after its message).
std::string ExportHtml(const WordRows& rows, const ExportOptions& options, const HtmlReportInputs& in,
                       ProgressSink& progress);

// "%H:%M:%S - %B %d, %Y" with English month names, whatever the locale:
// "09:05:03 - March 07, 2024".
std::string ReportTimeStamp(const std::tm& time);
// The same for the local time now.
std::string ReportTimeStampNow();
