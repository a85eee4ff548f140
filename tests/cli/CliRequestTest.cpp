/*
 * Checks how a command line becomes a CliRequest, without starting the program. Each test hands
 * its arguments to Parse and looks at the action first, since the other fields matter only for the
 * action they belong to; a refused line is judged by its error text.
 */
#include "cli/CliRequest.h"

#include "core/GridColumn.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

CliRequest Parse(QStringList arguments)
{
    // The parser expects the program's name first, as in argv, so the tests can list only what
    // follows it.
    arguments.prepend("lexivore-cli");
    return ParseCliRequest(arguments);
}

TEST(CliRequestTest, AnalyzeTakesItsInputAndOutputInAnyOrder)
{
    for (const QStringList& arguments : {QStringList{"analyze", "book.txt", "-o", "book"},
                                         QStringList{"analyze", "-o", "book", "book.txt"},
                                         QStringList{"analyze", "-obook", "book.txt"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CliRequest request = Parse(arguments);
        // A failure here leaves the whole test, so the remaining orders are not tried.
        ASSERT_EQ(request.action, CliRequest::Action::Run) << request.error;
        EXPECT_EQ(request.command, "analyze");
        EXPECT_EQ(request.path, "book.txt");
        EXPECT_EQ(request.outputPath, "book");
    }
}

TEST(CliRequestTest, ADashAloneIsStandardInputNotAnOption)
{
    const CliRequest request = Parse({"analyze", "-"});
    ASSERT_EQ(request.action, CliRequest::Action::Run) << request.error;
    EXPECT_EQ(request.path, "-");
    EXPECT_FALSE(request.outputPath);
}

TEST(CliRequestTest, WordsCarriesItsSortAndJsonChoice)
{
    const CliRequest plain = Parse({"words", "a.cool"});
    ASSERT_EQ(plain.action, CliRequest::Action::Run);
    // -1 stands for no --sort given.
    EXPECT_EQ(plain.rows.sortColumn, -1);
    EXPECT_FALSE(plain.json);

    const CliRequest sorted = Parse({"words", "a.cool", "--json", "--sort", "translation:desc"});
    ASSERT_EQ(sorted.action, CliRequest::Action::Run) << sorted.error;
    // "translation:desc" gives both values: the column before the colon, the descending order
    // after it.
    EXPECT_EQ(sorted.rows.sortColumn, COL_TRANSLATION);
    EXPECT_FALSE(sorted.rows.ascending);
    EXPECT_TRUE(sorted.json);
}

TEST(CliRequestTest, HelpAndVersionWinOverEverythingElse)
{
    EXPECT_EQ(Parse({"words", "a.cool", "--help"}).action, CliRequest::Action::Help);
    // An unknown command would otherwise be a usage error.
    EXPECT_EQ(Parse({"frobnicate", "-h"}).action, CliRequest::Action::Help);
    EXPECT_EQ(Parse({"--version", "stats"}).action, CliRequest::Action::Version);
}

TEST(CliRequestTest, AUsageErrorSaysWhatIsWrong)
{
    EXPECT_EQ(Parse({}).error, "no command given");
    EXPECT_EQ(Parse({"export", "a"}).error, "unknown command 'export'");
    EXPECT_EQ(Parse({"analyze"}).error, "analyze: INPUT is missing");
    EXPECT_EQ(Parse({"stats", "a", "--json"}).error, "stats: --sort and --json are only for words");
    // Only the quoted column name is looked for, so the wording around it may change.
    EXPECT_NE(Parse({"words", "a", "--sort", "size"}).error.find("'size'"), std::string::npos);
}

} // namespace
