/*
 * Runs ExportHtml over small grids in a temporary folder and compares the report's bytes, cells or
 * row numbers with what the options call for. HtmlReportTest sets up the folder and the inputs;
 * its Export writes the template, runs the export, keeps the result in m_result and gives back the
 * report, so m_result is read after that call. ScriptedProgress stands in for the progress
 * display, recording each request and cancelling at a chosen point. The same fixture is extended
 * for tables of limits and templates, and for the template in the source tree. Time stamps, font
 * tags and the text file writer are also checked directly.
 */
#include "export/HtmlReport.h"

#include "core/GridColumn.h"
#include "core/ProgressSink.h"
#include "core/WordMap.h"
#include "core/WordRows.h"
#include "export/FontTags.h"
#include "export/TextFile.h"

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Records what the export asks of its progress display and cancels on cue:
// the cancelAtCheck-th look at WasCancelled (1-based) and every later one say
// yes; 0 never cancels.
class ScriptedProgress : public ProgressSink {
public:
    explicit ScriptedProgress(int cancelAtCheck = 0) : m_cancelAtCheck(cancelAtCheck) {}

    void Begin(const std::string& caption, bool withCancelButton) override
    {
        // Each request is kept as one line of text, so a test can compare the whole sequence, or
        // count one kind, with plain strings.
        m_events.push_back("Begin " + caption + (withCancelButton ? " +cancel" : ""));
    }
    void SetStepSize(int step) override { m_events.push_back("Step " + std::to_string(step)); }
    void SetBounds(int lower, int upper, int step) override
    {
        m_events.push_back("Bounds " + std::to_string(lower) + "," + std::to_string(upper) + "," +
                           std::to_string(step));
    }
    void SetMessage(const std::string& message) override { m_events.push_back("Message " + message); }
    void SetPosition(int position) override { m_events.push_back("Position " + std::to_string(position)); }
    void Advance() override { m_events.push_back("Advance"); }
    void PumpMessages() override { m_events.push_back("Pump"); }
    // Looks are counted here but not listed among the events, so a test reads their number from
    // Checks(). With cancelAtCheck 3 the first two looks say no, and the third and later ones yes.
    bool WasCancelled() const override
    {
        ++m_checks;
        return m_cancelAtCheck > 0 && m_checks >= m_cancelAtCheck;
    }
    void ReportCancelled() override { m_events.push_back("Cancelled"); }
    void End() override { m_events.push_back("End"); }

    const std::vector<std::string>& Events() const { return m_events; }
    // Matches whole events, arguments included: "Step 3" does not count "Step 30".
    int Count(const std::string& event) const
    {
        int n = 0;
        for (const std::string& e : m_events)
            n += e == event;
        return n;
    }
    int Checks() const { return m_checks; }

private:
    int m_cancelAtCheck;
    // Mutable because WasCancelled is const in the interface and still has to count its calls.
    mutable int m_checks = 0;
    std::vector<std::string> m_events;
};

struct RowText {
    std::string word;
    std::string translation;
    std::int32_t count;
};

// Gives the rows the indexes 1, 2, 3 and so on in the order listed; ++index makes the first one 1.
WordRows MakeRows(const std::vector<RowText>& texts)
{
    WordRows rows;
    std::int32_t index = 0;
    for (const RowText& text : texts)
        rows.AppendRow({.word = text.word, .translation = text.translation, .count = text.count, .index = ++index});
    return rows;
}

// Rows w1/t1 to wn/tn, each with count 1, for tests where the number of rows matters and their
// content does not.
WordRows NumberedRows(int n)
{
    std::vector<RowText> texts;
    for (int i = 1; i <= n; ++i) {
        const std::string number = std::to_string(i);
        texts.push_back({std::string("w").append(number), std::string("t").append(number), 1});
    }
    return MakeRows(texts);
}

// Negative values switch the limits off, so every row passes. Tests start from this and set just
// the limit they are about.
ExportOptions AllOff(bool includeTranslation = true)
{
    ExportOptions options;
    options.minCount = -1;
    options.maxCount = -100;
    options.maxEntries = -1000;
    options.includeTranslation = includeTranslation;
    return options;
}

// Binary mode keeps CRLF as it is on disk. A file that cannot be opened gives an empty string and
// no error, so a caller who needs the file has to check for that.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the file's content. The stream closes on return, so the bytes are on disk before an
// export reads them.
void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

const std::string kFont1 = "<font face=verdana size=2 color=#000033>";
const std::string kFont3 = "<font face=verdana size=1 color=#3f7099>";
const std::string kRowOpen = "<tr align=right bgcolor=white>";
// The bars mark where each placeholder's value ends, so an empty value shows as two bars side by
// side.
const std::string kMiniTemplate = "[header]|[time_stamp]|[table_header]|[rows]|[main_url]|[faq_url]";
const std::string kStamp = "09:05:03 - March 07, 2024";

// The heading row in full, as [table_header] must become it. Without translations the whole cell
// is gone, not just its text.
std::string HeaderCells(bool includeTranslation)
{
    return "<th nowrap width='10%'>" + kFont3 + "#</font></th><th nowrap>" + kFont3 + "Word</font></th>" +
           (includeTranslation ? "<th nowrap>" + kFont3 + "Translation</font></th>" : "") + "<th nowrap width='5%'>" +
           kFont3 + "Count</font></th>";
}

// The value goes in as it must stand in the report, so callers pass it already escaped, and
// "&nbsp;" for an empty one.
std::string Cell(const std::string& value)
{
    return "<td align=left>" + kFont1 + value + "</font></td>";
}

// The cells of every report row, font tags taken off.
std::vector<std::vector<std::string>> ReportCells(const std::string& report)
{
    std::vector<std::vector<std::string>> rows;
    const std::string cellOpen = "<td align=left>" + kFont1;
    const std::string cellClose = "</font></td>";
    // Relies on the exact opening tag in kRowOpen; a row written in any other form is not found
    // and is missing from the result.
    for (std::size_t at = report.find(kRowOpen); at != std::string::npos; at = report.find(kRowOpen, at + 1)) {
        const std::size_t end = report.find("</tr>", at);
        std::vector<std::string> cells;
        // The search for cells stops at this row's closing tag; without the bound, every row would
        // also collect the cells of those after it.
        for (std::size_t c = report.find(cellOpen, at); c != std::string::npos && c < end;
             c = report.find(cellOpen, c + 1)) {
            const std::size_t from = c + cellOpen.size();
            cells.push_back(report.substr(from, report.find(cellClose, from) - from));
        }
        rows.push_back(cells);
    }
    return rows;
}

// The grid numbers from the first column. A row without cells gives -1, which no expected list
// contains, so a broken row fails the comparison and is not passed over.
std::vector<int> RowNumbers(const std::string& report)
{
    std::vector<int> numbers;
    for (const auto& cells : ReportCells(report))
        numbers.push_back(cells.empty() ? -1 : std::atoi(cells[0].c_str()));
    return numbers;
}

// Each test gets a folder of its own, removed afterwards, and inputs with a fixed title, host and
// time stamp so that whole reports can be compared.
class HtmlReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string dir = (fs::temp_directory_path() / "lexivore-html-XXXXXX").string();
        // mkdtemp replaces the six X's in the string itself, so m_dir can be set only after the
        // call.
        ASSERT_NE(::mkdtemp(dir.data()), nullptr);
        m_dir = dir;
        // Just the path: the file does not exist until Export writes it.
        m_in.templatePath = (m_dir / "lv_template.html").string();
        m_outputPath = (m_dir / "lv_report.html").string();
        // The export writes to m_in.output but Export reads m_outputPath, so the two must name the
        // same file whenever a report is expected.
        m_in.output = m_outputPath;
        m_in.documentTitle = "Sample.cool";
        m_in.mainSiteHost = "www.example.com";
        m_in.timeStamp = kStamp;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Runs the export over a template holding templateText; the report as
    // written, or "<none>" when the export produced none.
    std::string Export(const WordRows& rows, const ExportOptions& options, const std::string& templateText,
                       ScriptedProgress& progress)
    {
        WriteBytes(m_in.templatePath, templateText);
        m_result = ExportHtml(rows, options, m_in, progress);
        // An export that failed is not followed by a read, since an earlier report may still lie
        // at that path.
        if (!m_result.ok())
            return "<none>";
        return ReadBytes(m_outputPath);
    }
    // For tests that do not look at progress: the recorder never cancels and is thrown away.
    std::string Export(const WordRows& rows, const ExportOptions& options,
                       const std::string& templateText = kMiniTemplate)
    {
        ScriptedProgress progress;
        return Export(rows, options, templateText, progress);
    }

    fs::path m_dir;
    HtmlReportInputs m_in;
    std::string m_outputPath;
    ExportResult m_result;
};

// With no rows, [rows] becomes nothing, hence the two bars after the heading cells. The help
// address is the host with "/online_help.html" added, and neither gets a scheme.
TEST_F(HtmlReportTest, EmptyAnalysisFillsEveryPlaceholder)
{
    const std::string report = Export(WordRows(), AllOff());
    EXPECT_TRUE(m_result.ok());
    EXPECT_EQ(report, "Lexivore Report > Sample.cool|" + kStamp + "|" + HeaderCells(true) +
                          "||www.example.com|www.example.com/online_help.html");
}

TEST_F(HtmlReportTest, RowsFollowTheRowFormatWithCrLfAndUtf8)
{
    const WordRows rows = MakeRows({{"caf\u00e9", "", 2}, {"dog", "chien", 1}});
    const std::string report = Export(rows, AllOff(), "<table>[rows]</table>");
    // A CRLF comes before each row and none after the last, so the closing table tag follows the
    // last row directly. The empty translation is filled with "&nbsp;".
    EXPECT_EQ(report, "<table>\r\n" + kRowOpen + Cell("1") + Cell("caf\xC3\xA9") + Cell("&nbsp;") + Cell("2") +
                          "</tr>\r\n" + kRowOpen + Cell("2") + Cell("dog") + Cell("chien") + Cell("1") +
                          "</tr></table>");
}

TEST_F(HtmlReportTest, TranslationColumnFollowsTheOption)
{
    const WordRows rows = MakeRows({{"cat", "", 1}, {"dog", "chien", 1}});
    for (const bool include : {true, false}) {
        SCOPED_TRACE(include ? "included" : "excluded");
        const std::string report = Export(rows, AllOff(include), "[table_header]|[rows]");
        // rfind from position 0 can match only at the very start, so this asks whether the report
        // begins with the heading cells.
        EXPECT_EQ(report.rfind(HeaderCells(include) + "|", 0), 0u);
        const auto cells = ReportCells(report);
        ASSERT_EQ(cells.size(), 2u);
        if (include) {
            EXPECT_EQ(cells[0], (std::vector<std::string>{"1", "cat", "&nbsp;", "1"}));
            EXPECT_EQ(cells[1], (std::vector<std::string>{"2", "dog", "chien", "1"}));
        } else {
            // With the column gone the count moves up to third place. The searches below make sure
            // that no translation is left anywhere else in the report.
            EXPECT_EQ(cells[0], (std::vector<std::string>{"1", "cat", "1"}));
            EXPECT_EQ(report.find("&nbsp;"), std::string::npos);
            EXPECT_EQ(report.find("chien"), std::string::npos);
        }
    }
}

// One setting of the three limits and the grid numbers of the rows that must remain. Negative
// values mean that a limit is off.
struct LimitCase {
    const char* name;
    std::int32_t minCount, maxCount, maxEntries;
    std::vector<int> expectedNumbers;
};

// GoogleTest finds this by the argument's type and prints the case by its name instead of its raw
// content. It has to stay in the same namespace as LimitCase.
void PrintTo(const LimitCase& c, std::ostream* os)
{
    *os << c.name;
}

class HtmlReportLimits : public HtmlReportTest, public ::testing::WithParamInterface<LimitCase> {};

// The first column is the row's place in the grid, so rows left out leave gaps.
TEST_P(HtmlReportLimits, WritesThePassingRowsUnderTheirGridNumbers)
{
    const LimitCase& c = GetParam();
    // counts by row:        1    2    3    4    5    6    7
    const WordRows rows =
        MakeRows({{"a", "", 5}, {"b", "", 1}, {"c", "", 3}, {"d", "", 2}, {"e", "", 8}, {"f", "", 1}, {"g", "", 4}});
    ExportOptions options = AllOff();
    // All three limits are set from the case, so the values from AllOff never decide here; only
    // its choice to include translations remains.
    options.minCount = c.minCount;
    options.maxCount = c.maxCount;
    options.maxEntries = c.maxEntries;
    EXPECT_EQ(RowNumbers(Export(rows, options)), c.expectedNumbers);
}

// Both count limits include their own value: from 2 to 4 keeps rows 3, 4 and 7 with counts 3, 2
// and 4. The number of entries counts passing rows alone: with a minimum of 2 and three entries,
// row 2 fails and uses up none, so rows 1, 3 and 4 are written. Zero entries means no limit.
INSTANTIATE_TEST_SUITE_P(Cases, HtmlReportLimits,
                         ::testing::Values(LimitCase{"AllOff", -1, -100, -1000, {1, 2, 3, 4, 5, 6, 7}},
                                           LimitCase{"MinimumTwo", 2, -100, -1000, {1, 3, 4, 5, 7}},
                                           LimitCase{"MaximumThree", -1, 3, -1000, {2, 3, 4, 6}},
                                           LimitCase{"MinimumAndMaximum", 2, 4, -1000, {3, 4, 7}},
                                           LimitCase{"MaximumEntriesTwo", -1, -100, 2, {1, 2}},
                                           LimitCase{"EntriesCountOnlyPassingRows", 2, -100, 3, {1, 3, 4}},
                                           LimitCase{"EntriesOffAtZero", -1, -100, 0, {1, 2, 3, 4, 5, 6, 7}},
                                           LimitCase{"EntriesAboveRowCount", -1, -100, 50, {1, 2, 3, 4, 5, 6, 7}},
                                           LimitCase{"NothingPasses", 9, -100, 10, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The step comes from all 500 rows, not from the ten that will be written, so the bar would stand
// near its start when the loop stops. The export therefore moves it to 100 itself.
TEST_F(HtmlReportTest, MaximumEntriesStopsTheLoopAndFillsTheBar)
{
    ExportOptions options = AllOff();
    options.maxEntries = 10;
    ScriptedProgress progress;
    const std::string report = Export(NumberedRows(500), options, "[rows]", progress);
    EXPECT_EQ(RowNumbers(report), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // step = 500 / 100 + 1 = 6: one look at Cancel (row 6) before the stop.
    const std::vector<std::string> expected = {"Begin Exporting to HTML... +cancel",
                                               "Step 6",
                                               "Bounds 0,100,1",
                                               "Message Processing...",
                                               "Advance",
                                               "Pump",
                                               "Position 100",
                                               "End"};
    // The whole sequence is compared, so the order counts: the bar is set up before the first
    // step, and End comes last.
    EXPECT_EQ(progress.Events(), expected);
}

TEST_F(HtmlReportTest, ProgressAdvancesEveryStepRows)
{
    ScriptedProgress progress;
    Export(NumberedRows(250), AllOff(), "[rows]", progress);
    EXPECT_TRUE(m_result.ok());
    // 250 / 100 + 1 = 3: rows 3, 6, ..., 249.
    EXPECT_EQ(progress.Count("Step 3"), 1);
    // 249 / 3 = 83 steps; row 250 is no multiple of 3 and adds none.
    EXPECT_EQ(progress.Count("Advance"), 83);
    EXPECT_EQ(progress.Count("Pump"), 83);
    // One look at Cancel for each step, not for each row.
    EXPECT_EQ(progress.Checks(), 83);
    EXPECT_EQ(progress.Events().back(), "End");
}

// Cancelling must cost nothing: the report from before stays byte for byte, and the folder holds
// no more files than it did.
TEST_F(HtmlReportTest, CancelLeavesTheEarlierReportUntouched)
{
    const std::string old = "<html>old report \xC3\xA9</html>\r\n";
    WriteBytes(m_outputPath, old);
    ScriptedProgress progress(3); // the third look, at row 9
    Export(NumberedRows(250), AllOff(), "[rows]", progress);
    EXPECT_EQ(m_result.status, ExportResult::Status::Cancelled);
    EXPECT_EQ(ReadBytes(m_outputPath), old);
    // The third Advance has been made by the time the third look says yes, so the bar moves before
    // Cancel is checked.
    EXPECT_EQ(progress.Count("Advance"), 3);
    EXPECT_EQ(progress.Count("Cancelled"), 1);
    // End closes the progress display after a cancel as well, not just after a finished export.
    EXPECT_EQ(progress.Events().back(), "End");
    // No half-written file beside the report either.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_dir))
        names.push_back(entry.path().filename().string());
    // A folder lists its files in no fixed order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"lv_report.html", "lv_template.html"}));
}

TEST_F(HtmlReportTest, MissingTemplateIsReportedAndNothingWritten)
{
    m_in.templatePath = (m_dir / "no such folder" / "lv_template.html").string();
    ScriptedProgress progress;
    // Calls ExportHtml directly, because Export would first try to write a template to this path.
    m_result = ExportHtml(NumberedRows(3), AllOff(), m_in, progress);
    EXPECT_EQ(m_result.status, ExportResult::Status::TemplateUnreadable);
    EXPECT_EQ(m_result.file.path, m_in.templatePath);
    EXPECT_EQ(m_result.file.systemError, ENOENT);
    EXPECT_FALSE(fs::exists(m_outputPath));
    // The template is read before the progress display opens, so a failure here leaves no Begin or
    // End behind.
    EXPECT_TRUE(progress.Events().empty());
}

// A template of line breaks alone counts as empty, since joining its lines leaves no text. No
// report is made, although there are rows to show.
TEST_F(HtmlReportTest, EmptyTemplateGivesNoReport)
{
    for (const std::string& empty : {std::string(), std::string("\n"), std::string("\r\n\r\n")}) {
        ScriptedProgress progress;
        EXPECT_EQ(Export(NumberedRows(3), AllOff(), empty, progress), "<none>");
        EXPECT_EQ(m_result.status, ExportResult::Status::TemplateEmpty);
        EXPECT_TRUE(progress.Events().empty());
    }
    EXPECT_FALSE(fs::exists(m_outputPath));
}

// The template is readable here, so the progress display has been opened when writing fails, and
// it must still be closed.
TEST_F(HtmlReportTest, ReportThatCannotBeWrittenIsNotOffered)
{
    const std::string missing = (m_dir / "missing" / "lv_report.html").string();
    m_in.output = missing;
    ScriptedProgress progress;
    EXPECT_EQ(Export(NumberedRows(3), AllOff(), kMiniTemplate, progress), "<none>");
    EXPECT_EQ(m_result.status, ExportResult::Status::CannotWrite);
    // The error names the path that was asked for, which is the one a user can recognise.
    EXPECT_EQ(m_result.file.path, missing);
    EXPECT_EQ(m_result.file.systemError, ENOENT);
    EXPECT_EQ(progress.Events().back(), "End");
}

// A word or translation is text: no markup, no printf conversion, and no
// placeholder or font tag that the later steps would fill in.
TEST_F(HtmlReportTest, LearnerTextIsShownAsTyped)
{
    // The percent signs would be conversions if the text served as a format. The tags in square
    // brackets would be replaced if they reached the later steps as they are.
    const WordRows rows = MakeRows({{"50%s%d", "100% <b>sure</b> & [font1]x[/font1] [main_url]", 3}});
    m_in.documentTitle = "<i>Notes</i> [rows].cool";
    const std::string report = Export(rows, AllOff(), "[header]|[rows]");
    const auto cells = ReportCells(report);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0][1], "50%s%d");
    // Writing "[" as &#91; is enough to stop a placeholder from matching, so "]" stays as typed. A
    // browser shows both the same way.
    EXPECT_EQ(cells[0][2], "100% &lt;b&gt;sure&lt;/b&gt; &amp; &#91;font1]x&#91;/font1] &#91;main_url]");
    // The title is escaped as the words are, while the ">" after "Lexivore Report" is the export's
    // own text and stays bare.
    EXPECT_EQ(report.substr(0, report.find('|')), "Lexivore Report > &lt;i&gt;Notes&lt;/i&gt; &#91;rows].cool");
}

// Template bytes as they lie on disk and the whole report expected from them. The export runs with
// no rows and the title "T", so nothing but the template decides the outcome.
struct TemplateCase {
    const char* name;
    std::string templateBytes;
    std::string expectedReport;
};

void PrintTo(const TemplateCase& c, std::ostream* os)
{
    *os << c.name;
}

class HtmlReportTemplates : public HtmlReportTest, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(HtmlReportTemplates, ReadsTheTemplateAsText)
{
    m_in.documentTitle = "T";
    EXPECT_EQ(Export(WordRows(), AllOff(), GetParam().templateBytes), GetParam().expectedReport);
}

// Bytes that are valid UTF-8 stay as they are. Others are read as Windows-1252, so \xE9 becomes C3
// A9 and \x80 the euro sign, E2 82 AC. The tag [font4] adds bold inside its font element, and its
// closing tag ends both.
INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlReportTemplates,
    ::testing::Values(
        // Lines are joined with nothing between them.
        TemplateCase{"LineBreakJoinsWords", "<p>Vocabulary\nlist</p>", "<p>Vocabularylist</p>"},
        TemplateCase{"CrLfJoinsWords", "<p>Vocabulary\r\nlist</p>\r\n", "<p>Vocabularylist</p>"},
        TemplateCase{"PlaceholderTwice",
                     "[header]/[header] [main_url] [main_url] [faq_url][faq_url] [time_stamp][time_stamp]",
                     "Lexivore Report > T/Lexivore Report > T www.example.com www.example.com "
                     "www.example.com/online_help.htmlwww.example.com/online_help.html " +
                         kStamp + kStamp},
        TemplateCase{"FontTagsInTemplate", "[font2]a[/font2][font4]b[/font4]",
                     "<font face=verdana size=1 color=#8888dd>a</font><font face=verdana size=1 "
                     "color=#3f7099><b>b</b></font>"},
        TemplateCase{"Utf8TemplateStaysUtf8", "caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},
        TemplateCase{"CodePageTemplateBecomesUtf8", "caf\xE9 \x80", "caf\xC3\xA9 \xE2\x82\xAC"},
        TemplateCase{"ByteOrderMarkDropped", "\xEF\xBB\xBF<p>x</p>", "<p>x</p>"}),
    [](const auto& info) { return std::string(info.param.name); });

// The report reads the grid: its current order, its texts, its row numbers.
TEST_F(HtmlReportTest, ReportFollowsTheGridOrder)
{
    WordMap words;
    for (auto [word, count] : {std::pair{"apple", 2}, {"pear", 7}, {"fig", 4}})
        words.Insert(WordData(word, count));
    WordRows rows;
    rows.Refill(words);
    // Sorts by count, highest first: 7, 4, 2. The numbers in the first column follow the new
    // order, so pear gets 1 although it was not inserted first.
    rows.SortItems(COL_COUNT, false);
    const auto cells = ReportCells(Export(rows, AllOff(false)));
    EXPECT_EQ(cells,
              (std::vector<std::vector<std::string>>{{"1", "pear", "7"}, {"2", "fig", "4"}, {"3", "apple", "2"}}));
}

TEST(ReportTimeStamp, EnglishMonthAndTwoDigitFields)
{
    struct Case {
        int year, month, day, hour, minute, second;
        std::string expected;
    };
    const Case cases[] = {
        {2024, 3, 7, 9, 5, 3, "09:05:03 - March 07, 2024"},
        {1999, 12, 31, 23, 59, 59, "23:59:59 - December 31, 1999"},
        {2000, 1, 1, 0, 0, 0, "00:00:00 - January 01, 2000"},
    };
    for (const Case& c : cases) {
        // Starts from zero so that the fields not set below hold no stray values.
        std::tm t{};
        // std::tm counts years from 1900 and months from 0, so March is passed as 2 and must come
        // out by its name.
        t.tm_year = c.year - 1900;
        t.tm_mon = c.month - 1;
        t.tm_mday = c.day;
        t.tm_hour = c.hour;
        t.tm_min = c.minute;
        t.tm_sec = c.second;
        EXPECT_EQ(ReportTimeStamp(t), c.expected);
    }
}

// The moment of the export cannot be known beforehand, so the form of the stamp is checked and not
// its value.
TEST_F(HtmlReportTest, EmptyTimeStampMeansNow)
{
    m_in.timeStamp.clear();
    const std::string report = Export(WordRows(), AllOff(), "[time_stamp]");
    EXPECT_TRUE(std::regex_match(report, std::regex(R"(\d\d:\d\d:\d\d - (January|February|March|April|May|June|)"
                                                    R"(July|August|September|October|November|December) \d\d, \d{4})")))
        << report;
}

TEST_F(HtmlReportTest, WriteTextFileWritesUtf8WithCrLf)
{
    const std::string path = (m_dir / "out.html").string();
    // The old text is longer than the new one, so a file that was overwritten without being cut
    // would show its tail.
    WriteBytes(path, "an older and much longer text than the new one");
    EXPECT_TRUE(WriteTextFile(path, "a\nb\r\nc\u00e9\n").ok());
    // A lone line feed becomes CRLF, and a CRLF already there is not doubled.
    EXPECT_EQ(ReadBytes(path), "a\r\nb\r\nc\xC3\xA9\r\n");
    EXPECT_TRUE(WriteTextFile(path, "\xC3\xA9\n").ok());
    EXPECT_EQ(ReadBytes(path), "\xC3\xA9\r\n");

    const std::string bad = (m_dir / "missing" / "out.html").string();
    const FileResult failed = WriteTextFile(bad, "x");
    EXPECT_EQ(failed.status, FileResult::Status::CannotOpen);
    EXPECT_EQ(failed.path, bad);
    EXPECT_EQ(failed.SystemReason(), std::strerror(ENOENT));
}

// Tags are replaced in place, at every occurrence. A number without a font, such as [font9], is
// left as text.
TEST(ReplaceFontTags, ReplacesEveryTagEveryTime)
{
    std::string text = "[font1]a[/font1][font1]b[/font1][font3]c[/font3][font4]d[/font4][font9]";
    ReplaceFontTags(text);
    EXPECT_EQ(text,
              kFont1 + "a</font>" + kFont1 + "b</font>" + kFont3 + "c</font>" + kFont3 + "<b>d</b></font>[font9]");
}

// The template in the source tree: where ctest says it is, else beside this
// test's own source file.
fs::path SourceTemplatePath()
{
    if (const char* source = std::getenv("LEXIVORE_SOURCE_DIR"))
        return fs::path(source) / "browser" / "lv_template.html";
    // Three steps up from this source file: out of export, out of tests, to the root of the source
    // tree.
    return fs::path(__FILE__).parent_path().parent_path().parent_path() / "browser" / "lv_template.html";
}

// The installed template, checked the way the program uses it.
class InstalledTemplate : public HtmlReportTest {
protected:
    // The base class goes first because it makes the folder and inputs that Export uses. The
    // template is kept in memory, and Export writes a copy, so the one in the source tree is not
    // touched.
    void SetUp() override
    {
        HtmlReportTest::SetUp();
        const fs::path path = SourceTemplatePath();
        m_template = ReadBytes(path);
        // ReadBytes gives an empty string for a missing file, so this also catches a wrong path.
        ASSERT_FALSE(m_template.empty()) << path;
    }
    std::string m_template;
};

TEST_F(InstalledTemplate, EveryPlaceholderIsFilled)
{
    const std::string report = Export(MakeRows({{"cat", "chat", 2}}), AllOff(), m_template);
    ASSERT_TRUE(m_result.ok());
    // The last two have no number or closing bracket, so they catch a font tag of any number that
    // was left over.
    for (const char* left :
         {"[header]", "[time_stamp]", "[table_header]", "[rows]", "[main_url]", "[faq_url]", "[font", "[/font"})
        EXPECT_EQ(report.find(left), std::string::npos) << left;
    EXPECT_NE(report.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(report.find("<title>Lexivore Report > Sample.cool</title>"), std::string::npos);
    EXPECT_NE(report.find(kStamp), std::string::npos);
    // The scheme comes from the template, since the export fills in the host alone.
    EXPECT_NE(report.find("https://www.example.com/online_help.html"), std::string::npos);
    EXPECT_EQ(ReportCells(report).size(), 1u);
}

// Its lines are joined with nothing between them: no line may end inside a
// word that the next line continues.
TEST_F(InstalledTemplate, NoLineBreakSplitsAWord)
{
    std::istringstream lines(m_template);
    std::string previous, line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // getline removes the line feed only, so a CRLF file would leave "\r" as the last
        // character and hide a letter before it.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!previous.empty() && !line.empty()) {
            // Two letters or digits meeting across the break would run together, as "Vocabulary"
            // and "list" become "Vocabularylist". The casts are needed because isalnum is
            // undefined for negative values, which bytes beyond ASCII may have as plain char.
            const bool joins = std::isalnum(static_cast<unsigned char>(previous.back())) &&
                               std::isalnum(static_cast<unsigned char>(line.front()));
            EXPECT_FALSE(joins) << "line " << number - 1 << " runs into line " << number;
        }
        previous = line;
    }
}

} // namespace
