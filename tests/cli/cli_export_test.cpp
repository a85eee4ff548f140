// End to end: export-html, export-fly and context on the built lexivore-cli,
// with saved settings of the test's own making.

#include "CliProcess.h"
#include "core/WordData.h"
#include "core/WordDataList.h"
#include "export/ContextPageDocument.h"
#include "export/QuizItem.h"
#include "export/QuizList.h"
#include "export/QuizListExport.h"
#include "persist/AnalysisFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

// The analysis every case exports, in the word map's own order. The counts
// all differ, so a sort by count has one right answer; 'big' has no
// translation.
struct Entry {
    const char* word;
    // Empty when the word has none; the report then shows &nbsp; and the quiz a fixed text.
    const char* translation;
    int count;
};
// The expected orders below are written out by hand from this table, so a change here means
// changing them and the word lists of the limit cases as well.
const std::vector<Entry> kEntries = {
    {"house", "casa", 3}, {"cat", "gatto", 1}, {"big", "", 5}, {"mat", "tappeto", 2}, {"Paris", "Parigi", 4}};
const std::vector<std::string> kFirstOccurrenceOrder = {"house", "cat", "big", "mat", "Paris"};
// The counts in this order are 5, 4, 3, 2 and 1.
const std::vector<std::string> kByCountDescending = {"big", "Paris", "house", "mat", "cat"};

// Every placeholder the report fills, on one line each, so the rows are easy
// to pick out.
const QByteArray kTemplate = "<title>[header]</title>\n"
                             "<p>[main_url] [faq_url]</p>\n"
                             "<table>[table_header][rows]</table>\n";

// These three must match the markup of the report byte for byte. If the report changes, ReportRows
// finds no rows or cells, and the checks on their number fail.
constexpr char kRowStart[] = "<tr align=right bgcolor=white>";
constexpr char kCellStart[] = "<td align=left><font face=verdana size=2 color=#000033>";
constexpr char kCellEnd[] = "</font></td>";

// The cells of each report row, in order.
std::vector<std::vector<std::string>> ReportRows(const std::string& html)
{
    std::vector<std::vector<std::string>> rows;
    // Each search starts one character past the last hit, so the loop moves on and ends when find
    // gives npos.
    for (std::size_t at = html.find(kRowStart); at != std::string::npos; at = html.find(kRowStart, at + 1)) {
        // The end of the row bounds the search for cells; without it the first row would also
        // collect the cells of the rows after it.
        const std::size_t end = html.find("</tr>", at);
        std::vector<std::string> cells;
        for (std::size_t cell = html.find(kCellStart, at); cell != std::string::npos && cell < end;
             cell = html.find(kCellStart, cell + 1)) {
            // sizeof counts the closing NUL of the array, so one is taken off to land on the first
            // character of the cell's text.
            const std::size_t from = cell + sizeof kCellStart - 1;
            cells.push_back(html.substr(from, html.find(kCellEnd, from) - from));
        }
        rows.push_back(cells);
    }
    return rows;
}

QByteArray ReadBytes(const QString& path)
{
    // A file that cannot be opened gives the same empty result as an empty file, so callers that
    // care about the difference check for existence separately.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct QuizItem {
    std::string question;
    std::string answer;
};

std::optional<std::vector<QuizItem>> ReadQuiz(const QString& path)
{
    // The quiz file is read back with the project's own ReadQuizList. The span only points into
    // bytes, which must therefore live until the read is done. A file the reader rejects gives
    // nullopt, which the callers assert on before they use the items.
    const QByteArray bytes = ReadBytes(path);
    QuizList list;
    if (!ReadQuizList(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                static_cast<std::size_t>(bytes.size())),
                      list)
             .ok())
        return std::nullopt;
    // The questions and answers are copied out, because the list and its items end with this
    // function.
    std::vector<QuizItem> items;
    for (const auto& item : list.m_items)
        items.push_back({item->m_question, item->m_answer});
    return items;
}

const Entry& EntryOf(const std::string& word)
{
    // The comparison is by content, as one side is a std::string; case counts, so "House" is not
    // "house".
    for (const Entry& entry : kEntries)
        if (word == entry.word)
            return entry;
    // The function returns a reference, so the entry for an unknown word has to be static to
    // outlive the call.
    static const Entry none{"", "", 0};
    return none;
}

std::string TranslationOf(const std::string& word)
{
    return EntryOf(word).translation;
}

// Counts from 1, as the report numbers its rows: "mat" is 4 in the order of first occurrence. A
// word not in the order gives 0, a number no row has.
int PositionOf(const std::string& word, const std::vector<std::string>& order)
{
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] == word)
            return static_cast<int>(i) + 1;
    return 0;
}

// The fixture prepares an analysis file, a small template and a home folder without settings.
// Tests that need saved settings must write them before they call Run.
class CliExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The home folder must exist before a test saves settings under it or starts the program
        // with it.
        ASSERT_TRUE(QDir().mkpath(Home()));
        m_analysis = WriteAnalysis("fixture.cool");
        m_template = WriteFile("template.html", kTemplate);
    }

    QString PathOf(const QString& name) const { return m_dir.filePath(name); }
    QString Home() const { return PathOf("home"); }

    // Replaces a file that is already there. The QFile closes when it goes out of scope, so the
    // bytes are on disk before the path is used.
    QString WriteFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = PathOf(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QString WriteAnalysis(const QString& name) const
    {
        WordDataList list;
        for (const Entry& entry : kEntries) {
            // Entries are inserted in the order of the table, which is the order the exports use
            // when no sort is given.
            WordData data(entry.word, entry.count);
            data.m_translation = entry.translation;
            list.InsertEntry(data);
        }
        // Sentences for the context page, with an accented word and markup
        // characters that must not reach the page or the links raw.
        list.Sample().m_text =
            "The house is big. House prices rose. A party art show. Le caf\u00e9 & l\u00e0-bas.";
        // The sentences are set by hand beside the text, not split from it, so a change to one has
        // to be made in the other. The first two hold "house" and "House" for the context tests.
        list.Sample().m_sentences = {"The house is big.", "House prices rose.", "A party art show.",
                                           "Le caf\u00e9 & l\u00e0-bas.", ""};
        const QString path = PathOf(name);
        EXPECT_TRUE(AnalysisFile::Save(path.toStdString(), list).ok());
        return path;
    }

    // The callback in childSetup is passed on to RunCli for the child process; the home folder is
    // set here, so no test can run with another one by mistake.
    CliRun Run(const QStringList& arguments, std::function<void()> childSetup = {}) const
    {
        CliRunSetup setup;
        setup.home = Home();
        setup.childSetup = std::move(childSetup);
        return RunCli(arguments, setup);
    }

    QTemporaryDir m_dir;
    QString m_analysis;
    QString m_template;
};

TEST_F(CliExportTest, ReportRowsFollowTheSortAndAreNumberedByTheirRow)
{
    const QString report = PathOf("report.html");
    const CliRun run = Run({"export-html", m_analysis, "-o", report, "--template", m_template, "--sort", "count:desc"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The report goes to the file, so a successful run has to leave both standard output and
    // standard error empty.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");

    const std::string html = ReadBytes(report).toStdString();
    const std::vector<std::vector<std::string>> rows = ReportRows(html);
    // The loop indexes the expected order by row, so the sizes have to agree first.
    ASSERT_EQ(rows.size(), kByCountDescending.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Entry& entry = EntryOf(kByCountDescending[i]);
        const std::string translation = entry.translation;
        // The number is that of the row after sorting. The first row is "1", "big", "&nbsp;", "5":
        // the word with the highest count, with a filler in place of its empty translation.
        EXPECT_EQ(rows[i], (std::vector<std::string>{std::to_string(i + 1), entry.word,
                                                     translation.empty() ? "&nbsp;" : translation,
                                                     std::to_string(entry.count)}));
    }
    // The document title is the analysis file's name; the host is the default.
    EXPECT_NE(html.find("<title>Lexivore Report > fixture.cool</title>"), std::string::npos) << html;
    // Both placeholders are filled from the same host, the second with the path of the help page
    // added.
    EXPECT_NE(html.find("<p>www.nimbodeck.com www.nimbodeck.com/online_help.html</p>"), std::string::npos);
}

TEST_F(CliExportTest, ReportUsesTheInstalledTemplateByDefaultAndTheSavedSiteHost)
{
    // The settings must be on disk before the run, since the program reads them from the home
    // folder when it starts.
    WriteSavedSettings(Home(), {{"web site host", std::string("example.org")}});
    const QString report = PathOf("report.html");
    const CliRun run = Run({"export-html", m_analysis, "-o", report});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const std::string html = ReadBytes(report).toStdString();
    // The installed template is read only to check the test's own assumptions; the run gets no
    // --template and has to find the file itself.
    const std::string installed =
        ReadBytes(QStringLiteral(LEXIVORE_BINARY_DIR "/share/lexivore/browser/lv_template.html")).toStdString();
    ASSERT_FALSE(installed.empty());
    EXPECT_NE(html.find("Lexivore Report > fixture.cool"), std::string::npos);
    EXPECT_EQ(ReportRows(html).size(), kEntries.size());
    // Without this placeholder in the template, the saved host would have no place to appear, and
    // the check after it would fail for a reason that has nothing to do with the settings.
    ASSERT_NE(installed.find("[main_url]"), std::string::npos);
    EXPECT_NE(html.find("example.org"), std::string::npos);
    // A placeholder still in the page would mean that the report left part of the template
    // unfilled.
    for (const char* placeholder : {"[header]", "[rows]", "[table_header]", "[main_url]", "[font1]"})
        EXPECT_EQ(html.find(placeholder), std::string::npos) << placeholder;
}

TEST_F(CliExportTest, QuizListStartsWithTheItemCountAndTheWordClass)
{
    const QString quiz = PathOf("quiz.fly");
    // A minimum of 3 lets through "house" with 3, "big" with 5 and "Paris" with 4, so the list has
    // three items.
    const CliRun run = Run({"export-fly", m_analysis, "-o", quiz, "--min", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    const QByteArray bytes = ReadBytes(quiz);
    // The length of 12 is given because the bytes contain NULs, at which a plain literal would be
    // cut. The item count comes first with its low byte leading, so 3 is written 03 00.
    EXPECT_TRUE(bytes.startsWith(QByteArray("\x03\x00\xFF\xFF\x08\x00\x04\x00Word", 12)))
        << bytes.toHex().toStdString();
    // The later items refer back to the class.
    EXPECT_EQ(bytes.count(QByteArray("\x01\x80", 2)), 2);
    // Stamped with this version.
    EXPECT_TRUE(bytes.contains("Version 1.1###"));
}

TEST_F(CliExportTest, QuizItemsFollowTheSort)
{
    const QString quiz = PathOf("quiz.fly");
    ASSERT_EQ(Run({"export-fly", m_analysis, "-o", quiz, "--sort", "count:desc"}).exitCode, 0);
    const auto items = ReadQuiz(quiz);
    ASSERT_TRUE(items);
    std::vector<std::string> questions;
    for (const QuizItem& item : *items)
        questions.push_back(item.question);
    // All five words are there, because no minimum is given and the saved settings are empty.
    EXPECT_EQ(questions, kByCountDescending);
}

TEST_F(CliExportTest, AQuizWithoutItemsLeavesAnEmptyFileAsTheDesktopDoes)
{
    // The file starts with other content, so the test can tell an emptied file from one the
    // program did not touch.
    const QString quiz = WriteFile("quiz.fly", "an older list");
    // The highest count in the analysis is 5, so a minimum of 100 leaves out every word. This
    // counts as success, with a notice on standard error.
    const CliRun run = Run({"export-fly", m_analysis, "-o", quiz, "--min", "100"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    // Not silently: an older list under that name is now empty.
    EXPECT_EQ(run.err,
              "lexivore-cli: " + quiz.toStdString() + ": No word meets the export limits; the file holds no words\n");
    // The size of a file that does not exist is 0 as well, so its existence has to be checked
    // first.
    ASSERT_TRUE(QFile::exists(quiz));
    EXPECT_EQ(QFile(quiz).size(), 0);
}

// Saved settings against the options of one run, checked on both exports.
struct LimitCase {
    const char* name;
    // When this is empty no settings file is written at all, so the case runs as a first start.
    SavedSettings saved;
    QStringList options;
    // Both exports must give exactly these words in this order; the quiz takes them as questions.
    std::vector<std::string> words; // in the word map's order
    bool includeTranslation;
};

// GoogleTest finds this by the type's namespace and prints the case's name in a failure, instead
// of the raw bytes of the struct.
void PrintTo(const LimitCase& c, std::ostream* os)
{
    *os << c.name;
}

class CliExportLimitTest : public CliExportTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(CliExportLimitTest, BothExportsWriteTheSameWords)
{
    const LimitCase& c = GetParam();
    if (!c.saved.empty())
        WriteSavedSettings(Home(), c.saved);
    // The state of the settings file is taken after the test has written it and before the first
    // run, so any change found at the end was made by the program.
    const QString settingsFile = SettingsFileUnder(Home());
    const bool hadSettings = QFile::exists(settingsFile);
    const QByteArray settingsBefore = ReadBytes(settingsFile);

    const QString report = PathOf("report.html");
    // The same options go to both commands, so a limit that only one of them applied would show as
    // a difference from the expected words.
    const CliRun html = Run(QStringList{"export-html", m_analysis, "-o", report, "--template", m_template} + c.options);
    ASSERT_EQ(html.exitCode, 0) << html.err;
    const std::string page = ReadBytes(report).toStdString();
    // The test's template does not contain the word "Translation", so it can only come from the
    // heading of that column.
    EXPECT_EQ(page.find("Translation") != std::string::npos, c.includeTranslation);
    std::vector<std::string> reportWords;
    for (const std::vector<std::string>& row : ReportRows(page)) {
        // The number, the word and the count are always there, and the translation makes a fourth
        // cell. Checking the size first also makes the access to row[0] and row[1] valid.
        ASSERT_EQ(row.size(), c.includeTranslation ? 4u : 3u);
        reportWords.push_back(row[1]);
        // Rows left out leave gaps: the number is the row's place in the list.
        EXPECT_EQ(row[0], std::to_string(PositionOf(row[1], kFirstOccurrenceOrder)));
    }
    EXPECT_EQ(reportWords, c.words);

    const QString quiz = PathOf("quiz.fly");
    const CliRun fly = Run(QStringList{"export-fly", m_analysis, "-o", quiz} + c.options);
    ASSERT_EQ(fly.exitCode, 0) << fly.err;
    const auto items = ReadQuiz(quiz);
    ASSERT_TRUE(items);
    std::vector<std::string> questions;
    for (const QuizItem& item : *items) {
        questions.push_back(item.question);
        // With translations off, even a word that has one gets the fixed text "answer needed
        // here"; with them on, only "big" does.
        const std::string translation = c.includeTranslation ? TranslationOf(item.question) : "";
        EXPECT_EQ(item.answer, translation.empty() ? "answer needed here" : translation) << item.question;
    }
    EXPECT_EQ(questions, c.words);

    // The command line only ever reads the settings.
    EXPECT_EQ(QFile::exists(settingsFile), hadSettings);
    // ReadBytes gives an empty result for a file that does not exist, so this comparison needs the
    // check on existence before it to notice a newly made empty file.
    EXPECT_EQ(ReadBytes(settingsFile), settingsBefore);
}

// This copy is made when the program starts, in the order of definition, so it has to stay below
// kFirstOccurrenceOrder.
const std::vector<std::string> kAll = kFirstOccurrenceOrder;

// Both limits include their own value: from 2 to 4 passes "house" with 3, "mat" with 2 and "Paris"
// with 4. A minimum of zero or a negative maximum switches the limit off, even over a saved one.
// The limit on entries counts the words that pass: with a minimum of 2 and two entries, "cat" is
// skipped without using up a place, which gives "house" and "big".
INSTANTIATE_TEST_SUITE_P(
    Settings, CliExportLimitTest,
    ::testing::Values(
        LimitCase{"FirstRunDefaults", {}, {}, kAll, true},
        LimitCase{"SavedMinimum", {{"html - min count", 3}}, {}, {"house", "big", "Paris"}, true},
        LimitCase{"MinimumOfZeroSwitchesTheSavedOneOff", {{"html - min count", 3}}, {"--min", "0"}, kAll, true},
        LimitCase{"MinimumAndMaximum", {}, {"--min", "2", "--max", "4"}, {"house", "mat", "Paris"}, true},
        LimitCase{"NegativeMaximumIsOff", {{"html - max count", 2}}, {"--max", "-2"}, kAll, true},
        LimitCase{"SavedMaxEntries", {{"html - max entries", 2}}, {}, {"house", "cat"}, true},
        LimitCase{"NoMaxEntriesOverridesTheSavedOne", {{"html - max entries", 2}}, {"--no-max-entries"}, kAll, true},
        LimitCase{"MaxEntriesOverASavedOneThatIsOff",
                  {{"html - max entries", -2}},
                  {"--max-entries", "3"},
                  {"house", "cat", "big"},
                  true},
        LimitCase{"MaxEntriesCountOnlyPassingRows", {}, {"--min", "2", "--max-entries", "2"}, {"house", "big"}, true},
        LimitCase{"SavedWithoutTranslations", {{"flags", 0}}, {}, kAll, false},
        LimitCase{"TranslationsForThisRun", {{"flags", 0}}, {"--translations"}, kAll, true},
        LimitCase{"NoTranslationsForThisRun", {}, {"--no-translations"}, kAll, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliExportTest, AMissingTemplateIsNamedAndNothingIsWritten)
{
    const QString missing = PathOf("missing.html");
    const QString report = PathOf("report.html");
    const CliRun run = Run({"export-html", m_analysis, "-o", report, "--template", missing});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    // The whole message is compared: it has to name the template and not the report, and give the
    // system's reason.
    EXPECT_EQ(run.err, "lexivore-cli: " + missing.toStdString() + ": cannot open file (No such file or directory)\n");
    EXPECT_FALSE(QFile::exists(report));
}

TEST_F(CliExportTest, AnEmptyTemplateIsAFailureToo)
{
    // This file opens without an error, so the program has to look at its length to notice that
    // there is nothing to fill in.
    const QString empty = WriteFile("empty.html", {});
    const QString report = PathOf("report.html");
    const CliRun run = Run({"export-html", m_analysis, "-o", report, "--template", empty});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "lexivore-cli: " + empty.toStdString() + ": the report template is empty\n");
    EXPECT_FALSE(QFile::exists(report));
}

// The failures tested with this class should look the same for each of the three commands, so
// every test runs once per command and gets its arguments from Arguments.
class CliExportCommandTest : public CliExportTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The command's arguments, writing to output.
    QStringList Arguments(const QString& analysis, const QString& output) const
    {
        // Turning the parameter into a std::string makes the comparisons below compare the text
        // and not the pointers.
        const std::string command = GetParam();
        if (command == "export-html")
            return {"export-html", analysis, "-o", output, "--template", m_template};
        if (command == "export-fly")
            return {"export-fly", analysis, "-o", output};
        // The context command also needs a word. "house" occurs in the sample, so a failure comes
        // from the files and not from the word.
        return {"context", analysis, "house", "-o", output};
    }
};

TEST_P(CliExportCommandTest, ADamagedAnalysisIsReportedAndNothingIsWritten)
{
    const QByteArray whole = ReadBytes(m_analysis);
    // The first half of a real analysis starts like a whole one, so the damage shows only while
    // the file is being read, not at its beginning.
    const QString damaged = WriteFile("damaged.cool", whole.left(whole.size() / 2));
    const QString output = PathOf("output");
    const CliRun run = Run(Arguments(damaged, output));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    // rfind with position 0 looks at the start of the text alone, so this checks a prefix; the
    // detail in the parentheses is left open.
    EXPECT_EQ(run.err.rfind("lexivore-cli: " + damaged.toStdString() + ": unexpected file format (", 0), 0u) << run.err;
    EXPECT_FALSE(QFile::exists(output));
}

TEST_P(CliExportCommandTest, AnOutputInAMissingFolderFails)
{
    const QString output = PathOf("no/such/folder/output");
    const CliRun run = Run(Arguments(m_analysis, output));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(output.toStdString()), std::string::npos) << run.err;
    // The program must not create the folders on the way either, so the topmost of them is
    // checked.
    EXPECT_FALSE(QDir(PathOf("no")).exists());
}

TEST_P(CliExportCommandTest, AWriteThatFailsHalfwayLeavesTheOldFileAlone)
{
    const QString output = WriteFile("output", "the old file");
    // The listing is taken after the old output file has been written, so that file is part of it,
    // and the comparison at the end finds any file added or removed by the run.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    // A file size limit stands in for a full disk: every write past 16 bytes
    // fails, even for root.
    const CliRun run = Run(Arguments(m_analysis, output), [] {
        // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that
        // the program can report. The ignored signal and the limit both carry over when the child
        // executes the program.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16, 16};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(output.toStdString()), std::string::npos) << run.err;
    // The old bytes are still there although the new ones could not be written, so the output must
    // not be opened for writing before the new content is complete.
    EXPECT_EQ(ReadBytes(output), "the old file");
    // No half-written temporary file is left beside it.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), before);
}

INSTANTIATE_TEST_SUITE_P(Commands, CliExportCommandTest, ::testing::Values("export-html", "export-fly", "context"),
                         [](const auto& info) {
                             // GoogleTest allows no hyphen in a test's name, so the commands are
                             // mapped to plain words; a new command would need a branch here, or
                             // it would share the name "Context".
                             std::string name = info.param;
                             return name == "export-html" ? "Html" : name == "export-fly" ? "Fly" : "Context";
                         });

// The highlight of 'house' in the first sentence and its links with the
// default settings (English to Italian, the default translation host).
constexpr char kHouseHighlight[] = "The <font color=\"blue\"><b>house</b></font> is big.";
// The "&" between the parts of the address is written "&amp;" because the address stands in an
// HTML attribute.
constexpr char kHouseWordLink[] =
    "<a href=\"https://translate.google.com/?sl=en&amp;tl=it&amp;text=house&amp;op=translate\" target=\"_blank\">"
    "Translate word</a>";
// In the address the spaces of the sentence become %20, while its full stop stays as it is.
constexpr char kHouseSentenceLink[] =
    "<a href=\"https://translate.google.com/?sl=en&amp;tl=it&amp;text=The%20house%20is%20big.&amp;op=translate\" "
    "target=\"_blank\">Translate the entire sentence</a>";

TEST_F(CliExportTest, ContextPageGoesToStandardOutputOrToTheFile)
{
    const CliRun shown = Run({"context", m_analysis, "house"});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(shown.err, "");
    // The page has to begin with the document type, with no message or blank line before it on
    // standard output.
    EXPECT_EQ(shown.out.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(shown.out.find("<meta charset=\"utf-8\">"), std::string::npos);
    // The highlight, the link for the word and the link for the sentence are checked separately,
    // so a failure prints the piece that was not found.
    for (const char* piece : {kHouseHighlight, kHouseWordLink, kHouseSentenceLink})
        EXPECT_NE(shown.out.find(piece), std::string::npos) << piece << "\n" << shown.out;
    // 'House' in the second sentence is found by its other written form.
    EXPECT_NE(shown.out.find("<b>2</b> (2) \u2068<font color=\"blue\"><b>House</b></font> prices rose."),
              std::string::npos);

    const QString page = PathOf("page.html");
    // With -o the page goes to the file alone, and standard output stays empty.
    const CliRun written = Run({"context", m_analysis, "house", "-o", page});
    ASSERT_EQ(written.exitCode, 0) << written.err;
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(written.err, "");
    // The file is the same page with the line ends of the page files.
    EXPECT_EQ(ReadBytes(page), QByteArray::fromStdString(shown.out).replace("\n", "\r\n"));
}

TEST_F(CliExportTest, ContextWordComesAsUtf8AndGoesIntoLinksEncoded)
{
    // The argument reaches the program as UTF-8, in which "é" is the two bytes C3 A9; the link
    // below therefore has to contain caf%C3%A9.
    const CliRun run = Run({"context", m_analysis, QString::fromUtf8("caf\u00e9")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The sentence's '&' is text on the page and an escaped byte in the link.
    EXPECT_NE(run.out.find("Le <font color=\"blue\"><b>caf\u00e9</b></font> &amp; l\u00e0-bas."), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("?sl=en&amp;tl=it&amp;text=caf%C3%A9&amp;op=translate"), std::string::npos);
    // The "&" of the sentence has to be %26 here. Left as it is, it would end the text parameter
    // and cut the sentence off after "café".
    EXPECT_NE(run.out.find("?sl=en&amp;tl=it&amp;text=Le%20caf%C3%A9%20%26%20l%C3%A0-bas.&amp;op=translate"),
              std::string::npos);
}

TEST_F(CliExportTest, AContextWordThatOccursNowhereGivesTheEmptyPage)
{
    const CliRun run = Run({"context", m_analysis, "zebra"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // A word that is not found is no error: the status is 0 and the output is the usual page frame
    // around nothing.
    EXPECT_EQ(run.out, WrapContextPage(""));
}

TEST_F(CliExportTest, AContextWordInAnyScriptIsTakenAsItIs)
{
    // The two characters are not in the sample, so the expected page is empty. What counts is that
    // the argument is accepted without a message.
    const CliRun run = Run({"context", m_analysis, QString::fromUtf8("\u65e5\u672c")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, WrapContextPage(""));
}

// Which links the page gets, from the saved languages and hosts and the
// options of the run.
struct LinkCase {
    const char* name;
    // Saved languages are numbers and options are codes; the cases below pair 0 with en, 1 with it
    // and 2 with es.
    SavedSettings saved;
    QStringList options;
    // Only the start of the address is compared, up to the word, so the parts after it may change
    // without breaking the cases.
    const char* translationPrefix; // nullptr: no translation links
    const char* explainLink;       // nullptr: no "Explain word" link
};

void PrintTo(const LinkCase& c, std::ostream* os)
{
    *os << c.name;
}

class CliContextLinkTest : public CliExportTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(CliContextLinkTest, LinksFollowTheLanguagesAndHosts)
{
    const LinkCase& c = GetParam();
    if (!c.saved.empty())
        WriteSavedSettings(Home(), c.saved);
    // Taken after the settings are written, so the last check compares the file with what the run
    // was given.
    const QByteArray settingsBefore = ReadBytes(SettingsFileUnder(Home()));

    const CliRun run = Run(QStringList{"context", m_analysis, "house"} + c.options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string& page = run.out;
    if (c.translationPrefix) {
        EXPECT_NE(page.find(std::string("<a href=\"") + c.translationPrefix), std::string::npos) << page;
    } else {
        // Both translation links have a text that begins with "Translate", so one search covers
        // the word and the sentence.
        EXPECT_EQ(page.find("Translate"), std::string::npos) << page;
    }
    if (c.explainLink) {
        // The address is compared whole here, up to its closing quote, together with the target
        // and the text of the link.
        EXPECT_NE(page.find(std::string("<br><a href=\"") + c.explainLink + "\" target=\"_blank\">Explain word</a>"),
                  std::string::npos)
            << page;
    } else {
        EXPECT_EQ(page.find("Explain word"), std::string::npos) << page;
    }
    if (!c.translationPrefix && !c.explainLink) {
        EXPECT_NE(page.find("<br></p><hr>"), std::string::npos);
    }
    EXPECT_EQ(ReadBytes(SettingsFileUnder(Home())), settingsBefore);
}

// Equal languages leave nothing to translate, so the translation links go and the explanation
// stays. Spanish words are explained by a Spanish dictionary, the others by Wiktionary at the
// section of their language. An option replaces its own setting alone: with a saved Italian
// source, --to es gives it to es. In the last case the saved dictionary host takes the place of
// the Spanish dictionary, and the target stays at its default, Italian.
INSTANTIATE_TEST_SUITE_P(Languages, CliContextLinkTest,
                         ::testing::Values(LinkCase{"Defaults",
                                                    {},
                                                    {},
                                                    "https://translate.google.com/?sl=en&amp;tl=it&amp;text=house",
                                                    "https://en.wiktionary.org/wiki/house#English"},
                                           LinkCase{"SavedSpanishToEnglish",
                                                    {{"lang index From", 2}, {"lang index To", 0}},
                                                    {},
                                                    "https://translate.google.com/?sl=es&amp;tl=en&amp;text=house",
                                                    "https://dle.rae.es/house"},
                                           LinkCase{"OptionsOverTheSavedLanguages",
                                                    {{"lang index From", 2}, {"lang index To", 0}},
                                                    {"--from", "it", "--to", "it"},
                                                    nullptr,
                                                    "https://en.wiktionary.org/wiki/house#Italian"},
                                           LinkCase{"SameLanguageWithADictionary",
                                                    {},
                                                    {"--from", "es", "--to", "es"},
                                                    nullptr,
                                                    "https://dle.rae.es/house"},
                                           LinkCase{"OnlyTheTargetGiven",
                                                    {{"lang index From", 1}},
                                                    {"--to", "es"},
                                                    "https://translate.google.com/?sl=it&amp;tl=es&amp;text=house",
                                                    "https://en.wiktionary.org/wiki/house#Italian"},
                                           LinkCase{"ALanguageAddedLater",
                                                    {},
                                                    {"--from", "ru", "--to", "de"},
                                                    "https://translate.google.com/?sl=ru&amp;tl=de&amp;text=house",
                                                    "https://en.wiktionary.org/wiki/house#Russian"},
                                           LinkCase{"SavedHosts",
                                                    {{"translation host", std::string("https://tr.example.org")},
                                                     {"dictionary host", std::string("https://dict.example.org")}},
                                                    {"--from", "es"},
                                                    "https://tr.example.org/?sl=es&amp;tl=it&amp;text=house",
                                                    "https://dict.example.org/house"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
