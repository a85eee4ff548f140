/*
 * Fills an HTML template with the word list and writes the page out. ExportHtml reads the
 * template, builds the table rows in a separate string through RowFormat, then substitutes
 * placeholders by plain text replacement. The order of those replacements matters, because
 * inserted text may itself hold placeholders or font shorthand that a later step expands. Text
 * from outside goes through EscapeReportText first, so it cannot match one. A cancel returns
 * before the output is written.
 */
#include "export/HtmlReport.h"

#include "core/GridColumn.h"
#include "core/HtmlEscape.h"
#include "core/ProgressSink.h"
#include "core/WordData.h"
#include "core/WordRows.h"
#include "export/CountLimits.h"
#include "export/FontTags.h"
#include "export/TextFile.h"

#include <algorithm>
#include <cstdio>

namespace {

// Text from the learner or the file system as it appears in the report. Besides
// the markup characters, '[' is written as a character reference: the page's
// placeholders and font tags are filled after the rows are in, and a
// translation typed as "[font1]" or "[main_url]" must stay the text it is.
std::string EscapeReportText(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        if (c == '[')
            out += "&#91;";
        else
            AppendEscapedHtml(out, c);
    }
    return out;
}

// The columns must match the cells RowFormat::Append writes, in order and in the optional
// translation. The font shorthand stays in place here; ExportHtml expands it once the cells are in
// the page.
std::string HeaderCells(bool includeTranslation)
{
    std::string cells = "<th nowrap width='10%'>[font3]#[/font3]</th>"
                        "<th nowrap>[font3]Word[/font3]</th>";
    if (includeTranslation)
        cells += "<th nowrap>[font3]Translation[/font3]</th>";
    cells += "<th nowrap width='5%'>[font3]Count[/font3]</th>";
    return cells;
}

// One row: "<tr align=right bgcolor=white>", then a cell per value, each
// "<td align=left>[font1]...[/font1]</td>" with its font tags already replaced.
// The values are put in by concatenation, never through a printf format, so a
// '%' in a word is just a character.
class RowFormat {
public:
    explicit RowFormat(bool includeTranslation) : m_includeTranslation(includeTranslation)
    {
        // Expanded once here, so each cell costs only three appends however many rows follow.
        m_cellOpen = "<td align=left>[font1]";
        m_cellClose = "[/font1]</td>";
        ReplaceFontTags(m_cellOpen);
        ReplaceFontTags(m_cellClose);
    }

    // Word and translation go in as they are, so the caller must have escaped them already.
    void Append(std::string& rows, int number, const std::string& word, const std::string& translation,
                std::int32_t count) const
    {
        rows += "\n<tr align=right bgcolor=white>";
        Cell(rows, std::to_string(number));
        Cell(rows, word);
        if (m_includeTranslation)
            Cell(rows, translation);
        Cell(rows, std::to_string(count));
        rows += "</tr>";
    }

private:
    void Cell(std::string& rows, const std::string& value) const
    {
        rows += m_cellOpen;
        rows += value;
        rows += m_cellClose;
    }

    bool m_includeTranslation;
    std::string m_cellOpen;
    std::string m_cellClose;
};

} // namespace

std::string ReportTimeStamp(const std::tm& time)
{
    // strftime's %B follows the locale; the report always says the month in
    // English.
    static constexpr const char* kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};
    // A month outside 0..11 falls back to January, which keeps the array index in range.
    const int month = time.tm_mon >= 0 && time.tm_mon < 12 ? time.tm_mon : 0;
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d - %s %02d, %d", time.tm_hour, time.tm_min, time.tm_sec,
                  kMonths[month], time.tm_mday, time.tm_year + 1900);
    return buffer;
}

std::string ReportTimeStampNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return ReportTimeStamp(local);
}

ExportResult ExportHtml(const WordRows& rows, const ExportOptions& options, const HtmlReportInputs& in,
                        ProgressSink& progress)
{
    std::string page;
    if (FileResult read = ReadTextFile(in.templatePath, page); !read.ok())
        return ExportResult::Failed(ExportResult::Status::TemplateUnreadable, std::move(read));
    // A template that was read but holds nothing gets its own status, since the read itself gave
    // no error to pass on.
    if (page.empty()) {
        FileResult empty;
        empty.path = in.templatePath;
        return ExportResult::Failed(ExportResult::Status::TemplateEmpty, std::move(empty));
    }

    const bool includeTranslation = options.includeTranslation;
    ReplaceAll(page, "[header]", "Lexivore Report > " + EscapeReportText(in.documentTitle));
    const RowFormat format(includeTranslation);
    ReplaceAll(page, "[time_stamp]", in.timeStamp.empty() ? ReportTimeStampNow() : in.timeStamp);

    // Row 0 is left out: the words are rows 1 to n.
    const int n = rows.GetRowCount() - 1;
    int limit = n;
    if (options.maxEntries > 0)
        limit = std::min(n, static_cast<int>(options.maxEntries));

    progress.Begin("Exporting to HTML...", true);
    // The added 1 keeps the step above zero for short lists, where j % step would otherwise divide
    // by zero. With 250 rows the step is 3, giving 83 advances; the total stays below 100.
    const int step = n / 100 + 1;
    progress.SetStepSize(step);
    progress.SetBounds(0, 100, 1);
    progress.SetMessage("Processing...");

    std::string body;
    int written = 0;
    for (int j = 1; j <= n; ++j) {
        // Checked before the row is filtered, so a cancel is noticed even through a long run of
        // rows that the count limits reject.
        if (j % step == 0) {
            progress.Advance();
            progress.PumpMessages();
            if (progress.WasCancelled()) {
                progress.ReportCancelled();
                progress.End();
                return ExportResult::Failed(ExportResult::Status::Cancelled);
            }
        }
        WordData entry(rows.GetWord(j), rows.GetCount(j));
        entry.m_translation = rows.GetTranslation(j);
        if (!PassesCountLimits(entry, options))
            continue;
        // An empty translation becomes a non-breaking space, so its cell still has content.
        const std::string translation =
            entry.m_translation.empty() ? std::string("&nbsp;") : EscapeReportText(entry.m_translation);
        // The number shown is the row's place in the list, so rows dropped by the count limits
        // leave gaps: 1, 2, 5.
        format.Append(body, j, EscapeReportText(entry.m_word), translation, entry.m_count);
        // Counts rows written, not rows visited: with a limit of 1000, rejected rows use up none
        // of it.
        if (++written >= limit) {
            progress.SetPosition(100);
            break;
        }
    }

    // Header cells go in before ReplaceFontTags, which expands their [font3]; inserted later, they
    // would show the shorthand as text. The rows come with their tags already expanded.
    ReplaceAll(page, "[table_header]", HeaderCells(includeTranslation));
    ReplaceAll(page, "[rows]", body);
    ReplaceFontTags(page);
    const std::string host = EscapeReportText(in.mainSiteHost);
    ReplaceAll(page, "[main_url]", host);
    ReplaceAll(page, "[faq_url]", host + "/online_help.html");

    FileResult write = WriteTextFile(in.output, page);
    // Ended before the result is checked, so a failed write closes the progress too.
    progress.End();
    if (!write.ok())
        return ExportResult::Failed(ExportResult::Status::CannotWrite, std::move(write));
    ExportResult result;
    result.itemCount = written;
    return result;
}
