// lexivore-cli in the user's language: its messages from the catalogue the
// locale names, English plural forms where there is none, numbers as the
// locale writes them, and the syntax in the help left as it is.

#include "CliProcess.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// One row of expectations for a locale. The two import texts must be the whole of standard output
// once a line break is added, the unknown command text may stand anywhere in standard error, and
// readSummary must be its very beginning.
struct LanguageCase {
    const char* label;
    const char* locale;
    const char* unknownCommand; // what "frobnicate" gets on standard error
    const char* importedOne;    // known import of one new word
    const char* importedTwo;    // known import of two new words
    const char* readSummary;    // the start of what analyze says of a web page
};

// GoogleTest calls this to name the parameter when a test fails; without it the struct would be
// shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const LanguageCase& c)
{
    return os << c.label;
}

class CliLanguageTest : public ::testing::TestWithParam<LanguageCase> {
protected:
    // Runs the program under the locale of the current case. Tests that import words pass a
    // temporary home, so that nothing they store lands among the user's own data; the others leave
    // it empty.
    CliRun Run(const QStringList& arguments, const QByteArray& input = {}, const QString& home = {})
    {
        CliRunSetup setup;
        setup.input = input;
        setup.home = home;
        setup.locale = QString::fromLatin1(GetParam().locale);
        return RunCli(arguments, setup);
    }
};

// The exit status is the same in every language, so scripts can rely on it; only the text changes.
TEST_P(CliLanguageTest, AnUsageErrorIsSaidInTheLanguageOfTheLocale)
{
    const CliRun run = Run({QStringLiteral("frobnicate")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(GetParam().unknownCommand), std::string::npos) << run.err;
}

TEST_P(CliLanguageTest, CountsTakeThePluralFormOfTheLanguage)
{
    // Both runs get the same home, so the second import uses words the first did not. With "uno"
    // repeated, the count of new words could fall to one and the plural would not be tested.
    QTemporaryDir home;
    // --lang es is the language of the imported words and stays the same in every case; the
    // language of the messages comes from the locale alone.
    const CliRun one = Run({QStringLiteral("known"), QStringLiteral("import"), QStringLiteral("--lang"),
                            QStringLiteral("es"), QStringLiteral("-")},
                           "uno\n", home.path());
    EXPECT_EQ(one.exitCode, 0) << one.err;
    EXPECT_EQ(one.out, std::string(GetParam().importedOne) + "\n");
    const CliRun two = Run({QStringLiteral("known"), QStringLiteral("import"), QStringLiteral("--lang"),
                            QStringLiteral("es"), QStringLiteral("-")},
                           "dos\ntres\n", home.path());
    EXPECT_EQ(two.out, std::string(GetParam().importedTwo) + "\n");
}

TEST_P(CliLanguageTest, NumbersAreGroupedAsTheLocaleGroupsThem)
{
    QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("page.html"));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text of the paragraph has a known length: each round adds 24 fixed characters and the
    // digits of i. That is 400 * 24 = 9,600, plus 10 + 180 + 900 = 1,090 digits, together the
    // 10,690 that the summaries show.
    QByteArray body = "<html><body><p>";
    for (int i = 0; i < 400; ++i)
        body += "palabra" + QByteArray::number(i) + " casa perro gato ";
    file.write(body + "</p></body></html>");
    // Closing writes out what QFile still buffers; the program started next would otherwise read a
    // page cut short.
    file.close();
    const CliRun run = Run({QStringLiteral("analyze"), page});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.starts_with(GetParam().readSummary)) << run.err;
}

// The usage lines are the commands as they are typed, so no language changes
// them; the descriptions beside them are translated.
TEST_P(CliLanguageTest, TheHelpKeepsTheSyntaxOfEveryCommand)
{
    // A run with the default setup is the reference. A usage line that was reworded fails on the
    // first check below, one that was translated on the second.
    CliRunSetup english;
    const CliRun original = RunCli({QStringLiteral("--help")}, english);
    const CliRun help = Run({QStringLiteral("--help")});
    ASSERT_EQ(help.exitCode, 0);
    // The two leading spaces tie each text to the indent of the help. Those that end in a line
    // break must fill their line; after the others a description or more syntax may follow.
    for (const char* usage : {"  analyze INPUT [-o OUT] [--from LANG]\n", "  stats FILE ",
                              "  known import --lang CODE FILE\n", "  --min N ", "  --store PATH "}) {
        EXPECT_NE(original.out.find(usage), std::string::npos) << usage;
        EXPECT_NE(help.out.find(usage), std::string::npos) << usage;
    }
}

// Spanish and Italian group thousands with a point, C with a comma. The French summary stops after
// "10", so it leaves open which character separates the groups. The labels become part of the test
// names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Locales, CliLanguageTest,
                         ::testing::Values(LanguageCase{"Spanish", "es_ES.UTF-8", "comando desconocido 'frobnicate'",
                                                        "1 palabra importada (1 nueva en el vocabulario)",
                                                        "2 palabras importadas (2 nuevas en el vocabulario)",
                                                        "Leído \"page.html\": HTML, 10.690 caracteres"},
                                           LanguageCase{"Italian", "it_IT.UTF-8", "comando sconosciuto 'frobnicate'",
                                                        "1 parola importata (1 nuova nel vocabolario)",
                                                        "2 parole importate (2 nuove nel vocabolario)",
                                                        "Letto \"page.html\": HTML, 10.690 caratteri"},
                                           // No catalogue: the English texts, with English plurals.
                                           LanguageCase{"French", "fr_FR.UTF-8", "unknown command 'frobnicate'",
                                                        "Imported 1 word (1 new to the vocabulary)",
                                                        "Imported 2 words (2 new to the vocabulary)",
                                                        "Read \"page.html\": HTML, 10"},
                                           LanguageCase{"C", "C.UTF-8", "unknown command 'frobnicate'",
                                                        "Imported 1 word (1 new to the vocabulary)",
                                                        "Imported 2 words (2 new to the vocabulary)",
                                                        "Read \"page.html\": HTML, 10,690 characters"}),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
