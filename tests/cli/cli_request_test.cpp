/*
 * Checks how command line arguments become a CliRequest, without starting the program. Parse turns
 * a list of arguments into the bytes ParseCliRequest takes, and the tests look at the action of
 * the result first, then at its fields or its error text. Two parameterised suites send number
 * options through the same path, one with values that are accepted and one with values that are
 * refused. The last suite skips parsing: it builds ExportOverrides by hand and checks what ApplyTo
 * makes of saved ExportOptions.
 */
#include "cli/CliRequest.h"

#include "core/GridColumn.h"

#include <QStringList>

#include <cstdint>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

namespace {

// Takes the arguments without the program name, which is put in front here as in argv. toStdString
// converts to UTF-8, so a word with an accent arrives as the bytes a UTF-8 terminal would send.
CliRequest Parse(const QStringList& arguments)
{
    std::vector<std::string> bytes{"lexivore-cli"};
    for (const QString& argument : arguments)
        bytes.push_back(argument.toStdString());
    return ParseCliRequest(bytes);
}

TEST(CliRequestTest, AnalyzeTakesItsInputAndOutputInAnyOrder)
{
    // The option before and after the input, and with its value attached: "-obook" must mean the
    // same as "-o" followed by "book".
    for (const QStringList& arguments :
         {QStringList{"analyze", "book.txt", "-o", "book"}, QStringList{"analyze", "-o", "book", "book.txt"},
          QStringList{"analyze", "-obook", "book.txt"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CliRequest request = Parse(arguments);
        // The fields are only worth reading once the action is Run, so the test stops here
        // otherwise and shows the parser's own error.
        ASSERT_EQ(request.action, CliRequest::Action::Run) << request.error;
        EXPECT_EQ(request.command, "analyze");
        EXPECT_EQ(request.path, "book.txt");
        EXPECT_EQ(request.outputPath, "book");
    }
}

TEST(CliRequestTest, ADashAloneIsStandardInputNotAnOption)
{
    // A lone "-" begins like an option but has to end up in path, and it must not set an output
    // path either.
    const CliRequest request = Parse({"analyze", "-"});
    ASSERT_EQ(request.action, CliRequest::Action::Run) << request.error;
    EXPECT_EQ(request.path, "-");
    EXPECT_FALSE(request.outputPath);
}

TEST(CliRequestTest, WordsCarriesItsSortAndJsonChoice)
{
    const CliRequest plain = Parse({"words", "a.cool"});
    ASSERT_EQ(plain.action, CliRequest::Action::Run);
    // -1 stands for no sort asked for, so it must differ from every real column number.
    EXPECT_EQ(plain.rows.sortColumn, -1);
    EXPECT_FALSE(plain.json);

    // The part before the colon picks the column and the part after it the direction, so
    // "translation:desc" gives COL_TRANSLATION with ascending false.
    const CliRequest sorted = Parse({"words", "a.cool", "--json", "--sort", "translation:desc"});
    ASSERT_EQ(sorted.action, CliRequest::Action::Run) << sorted.error;
    EXPECT_EQ(sorted.rows.sortColumn, COL_TRANSLATION);
    EXPECT_FALSE(sorted.rows.ascending);
    EXPECT_TRUE(sorted.json);
}

// The second and third lines would be usage errors on their own: an unknown command, and stats
// without its file. Help and version therefore have to be settled before the rest is judged.
TEST(CliRequestTest, HelpAndVersionWinOverEverythingElse)
{
    EXPECT_EQ(Parse({"words", "a.cool", "--help"}).action, CliRequest::Action::Help);
    EXPECT_EQ(Parse({"frobnicate", "-h"}).action, CliRequest::Action::Help);
    EXPECT_EQ(Parse({"--version", "stats"}).action, CliRequest::Action::Version);
}

TEST(CliRequestTest, AUsageErrorSaysWhatIsWrong)
{
    // The errors are compared whole, so any change of wording, or in the lists of commands and
    // languages, has to be made here too. They carry the command's name but not the program's.
    EXPECT_EQ(Parse({}).error, "no command given");
    EXPECT_EQ(Parse({"export", "a"}).error, "unknown command 'export'");
    EXPECT_EQ(Parse({"analyze"}).error, "analyze: INPUT is missing");
    // An option that exists but does not belong to the command gets a message naming the commands
    // that take it, rather than being called unknown.
    EXPECT_EQ(Parse({"stats", "a", "--json"}).error, "stats: --json is only for words");
    EXPECT_EQ(Parse({"stats", "a", "-o", "x"}).error,
              "stats: -o is only for analyze, export-html, export-fly, context, known export, known backup, "
              "export-anki and suggest");
    EXPECT_EQ(Parse({"context", "a", "w", "--min", "2"}).error,
              "context: --min is only for export-html, export-fly and export-anki");
    EXPECT_EQ(Parse({"export-fly", "a"}).error, "export-fly: -o QUIZ is missing");
    EXPECT_EQ(Parse({"context", "a"}).error, "context: WORD is missing");
    // Language codes are matched by case: "en" is in the list, yet "EN" is refused.
    EXPECT_EQ(Parse({"context", "a", "w", "--to", "EN"}).error,
              "context: --to takes a language code (en, it, es, fr, de, pt, ca, ro, nl, sv, pl, cs, ru, uk, bg, el, "
              "tr, ar, he, hi, zh, ja or ko), not 'EN'");
    EXPECT_NE(Parse({"words", "a", "--sort", "size"}).error.find("'size'"), std::string::npos);
}

TEST(CliRequestTest, TheVocabularyCommandsTakeTheirWordsAndOptions)
{
    // Everything after the action that is no option or option value becomes a word, in the order
    // given. That includes "-", which is an ordinary word here and not standard input, and path
    // stays empty.
    const CliRequest add = Parse({"known", "add", "--lang", "en", "cat", "-", "caf\u00e9", "--store", "v.sqlite"});
    ASSERT_EQ(add.action, CliRequest::Action::Run) << add.error;
    EXPECT_EQ(add.command, "known");
    EXPECT_EQ(add.subcommand, "add");
    EXPECT_EQ(add.words, (std::vector<std::string>{"cat", "-", "caf\xC3\xA9"}));
    EXPECT_EQ(add.language, "en");
    EXPECT_EQ(add.storePath, "v.sqlite");
    EXPECT_EQ(add.path, "");

    // --status takes a value everywhere but after words, where it is a switch.
    const CliRequest mark = Parse({"known", "mark", "--status", "learning", "--lang=es", "casa"});
    // "--lang=es" with an equals sign must read as "--lang es" does.
    ASSERT_EQ(mark.action, CliRequest::Action::Run) << mark.error;
    EXPECT_EQ(mark.status, "learning");
    EXPECT_EQ(mark.words, std::vector<std::string>{"casa"});
    // --lang comes right after --status on purpose: were --status to take a value here, it would
    // swallow "--lang" and leave "en" as a stray argument.
    const CliRequest words = Parse({"words", "a.cool", "--status", "--lang", "en", "--hide-known"});
    ASSERT_EQ(words.action, CliRequest::Action::Run) << words.error;
    EXPECT_TRUE(words.showStatus);
    EXPECT_TRUE(words.hideKnown);
    EXPECT_FALSE(words.status);
    EXPECT_EQ(words.path, "a.cool");

    // The status list is carried as one string, not split at the comma, and the deck name keeps
    // its space because it is a single argument. "-" as the value of -o means standard output.
    const CliRequest anki = Parse({"export-anki", "a.cool", "-o", "-", "--lang", "en", "--status", "new,known",
                                   "--deck", "My deck", "--max-entries", "20"});
    ASSERT_EQ(anki.action, CliRequest::Action::Run) << anki.error;
    EXPECT_TRUE(anki.WritesStandardOutput());
    EXPECT_EQ(anki.status, "new,known");
    EXPECT_EQ(anki.deck, "My deck");
    EXPECT_EQ(anki.exportOverrides.maxEntries, 20);

    // For import, unlike add, "-" is the file to read, so it means standard input.
    const CliRequest import = Parse({"known", "import", "-", "--lang", "en"});
    ASSERT_EQ(import.action, CliRequest::Action::Run) << import.error;
    EXPECT_TRUE(import.ReadsStandardInput());

    // The command and its action are two words, never one.
    EXPECT_EQ(Parse({"known add", "--lang", "en", "w"}).error, "unknown command 'known add'");
    EXPECT_EQ(Parse({"known", "add w", "--lang", "en"}).action, CliRequest::Action::UsageError);
    // Help for one command or action.
    const CliRequest help = Parse({"known", "import", "--help"});
    EXPECT_EQ(help.action, CliRequest::Action::Help);
    EXPECT_EQ(help.command, "known");
    EXPECT_EQ(help.subcommand, "import");
    // An unknown name is not carried into the request, so a caller that looks up help by command
    // never meets a name without an entry.
    EXPECT_EQ(Parse({"frobnicate", "--help"}).command, "");
}

TEST(CliRequestTest, TheExportsTakeTheirFilesSortAndTemplate)
{
    const CliRequest html =
        Parse({"export-html", "a.cool", "-o", "r.html", "--template", "t.html", "--sort", "count:asc"});
    ASSERT_EQ(html.action, CliRequest::Action::Run) << html.error;
    EXPECT_EQ(html.path, "a.cool");
    EXPECT_EQ(html.outputPath, "r.html");
    EXPECT_EQ(html.templatePath, "t.html");
    EXPECT_EQ(html.rows.sortColumn, COL_COUNT);
    EXPECT_TRUE(html.rows.ascending);

    // An export without --template leaves templatePath unset, which a caller can tell from a path
    // that was given.
    const CliRequest fly = Parse({"export-fly", "a.cool", "-oq.fly"});
    ASSERT_EQ(fly.action, CliRequest::Action::Run) << fly.error;
    EXPECT_EQ(fly.outputPath, "q.fly");
    EXPECT_FALSE(fly.templatePath);
}

TEST(CliRequestTest, ContextTakesItsWordAsUtf8AndLanguageCodesAsIndices)
{
    const CliRequest plain = Parse({"context", "a.cool", "caf\u00e9"});
    ASSERT_EQ(plain.action, CliRequest::Action::Run) << plain.error;
    EXPECT_EQ(plain.word, "caf\xC3\xA9");
    EXPECT_FALSE(plain.outputPath);
    EXPECT_FALSE(plain.fromLanguage);
    EXPECT_FALSE(plain.toLanguage);

    // The codes become positions in the list of languages: en is 0, it is 1 and es is 2, the order
    // in which the usage error for --to names them. Reordering that list would break these
    // numbers.
    const CliRequest both = Parse({"context", "a.cool", "w", "--from", "es", "--to=en", "-o", "p.html"});
    ASSERT_EQ(both.action, CliRequest::Action::Run) << both.error;
    EXPECT_EQ(both.fromLanguage, 2);
    EXPECT_EQ(both.toLanguage, 0);
    EXPECT_EQ(both.outputPath, "p.html");

    // One alone leaves the other to the settings.
    const CliRequest one = Parse({"context", "a.cool", "w", "--to", "it"});
    EXPECT_FALSE(one.fromLanguage);
    EXPECT_EQ(one.toLanguage, 1);
}

// An empty optional means the option was not given, which differs from any value, even 0 or false.
// noMaxEntries is a plain switch and needs no third state.
struct OverrideCase {
    QStringList options;
    std::optional<std::int32_t> minCount, maxCount, maxEntries;
    bool noMaxEntries;
    std::optional<bool> includeTranslation;
};

class CliOverrideTest : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(CliOverrideTest, EachExportOptionIsCarriedAsGiven)
{
    const OverrideCase& c = GetParam();
    // Both commands must read the shared options alike, so every case runs through each of them.
    for (const char* command : {"export-html", "export-fly"}) {
        SCOPED_TRACE(command);
        const CliRequest request = Parse(QStringList{command, "a.cool", "-o", "out"} + c.options);
        ASSERT_EQ(request.action, CliRequest::Action::Run) << request.error;
        const ExportOverrides& o = request.exportOverrides;
        EXPECT_EQ(o.minCount, c.minCount);
        EXPECT_EQ(o.maxCount, c.maxCount);
        EXPECT_EQ(o.maxEntries, c.maxEntries);
        EXPECT_EQ(o.noMaxEntries, c.noMaxEntries);
        EXPECT_EQ(o.includeTranslation, c.includeTranslation);
    }
}

// The ends of the 32-bit range are accepted values; the suite of bad numbers tries the first value
// past each end.
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Options, CliOverrideTest,
    ::testing::Values(OverrideCase{{}, {}, {}, {}, false, {}},
                      OverrideCase{{"--min", "3", "--max", "40"}, 3, 40, {}, false, {}},
                      // A negative number right after the option is its value, not an option.
                      OverrideCase{{"--min", "-2", "--max=0"}, -2, 0, {}, false, {}},
                      OverrideCase{{"--max-entries", "+7", "--no-translations"}, {}, {}, 7, false, false},
                      OverrideCase{{"--no-max-entries", "--translations"}, {}, {}, {}, true, true},
                      OverrideCase{
                          {"--min", "-2147483648", "--max", "2147483647"}, kInt32Min, kInt32Max, {}, false, {}}));

// Each parameter is an argument that must be refused as a number, tried with every option that
// takes one.
class CliBadNumberTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CliBadNumberTest, IsAUsageErrorThatQuotesIt)
{
    for (const char* option : {"--min", "--max", "--max-entries"}) {
        SCOPED_TRACE(option);
        const CliRequest request = Parse({"export-fly", "a.cool", "-o", "q", option, GetParam()});
        EXPECT_EQ(request.action, CliRequest::Action::UsageError);
        // The value is quoted exactly as typed, so the empty argument shows as '' and the blanks
        // of " 3" stay visible.
        EXPECT_EQ(request.error,
                  std::string("export-fly: ") + option + " takes a whole number, not '" + GetParam() + "'");
    }
}

// One sign before the digits is allowed, as "+7" and "-2" show above, but a sign alone or two
// signs are not. Blanks, fractions, hexadecimal and trailing letters are refused instead of being
// cut off: "3x" must not pass as 3. The last two lie one past the 32-bit range.
INSTANTIATE_TEST_SUITE_P(Numbers, CliBadNumberTest,
                         ::testing::Values("", "abc", "3x", "1.5", " 3", "3 ", "+", "+-5", "++5", "0x10", "2147483648",
                                           "-2147483649"));

struct ApplyCase {
    ExportOptions saved;
    ExportOverrides overrides;
    ExportOptions expected;
};

class ExportOverridesTest : public ::testing::TestWithParam<ApplyCase> {};

// ApplyTo returns its result, so the saved options can be compared with what comes out, field by
// field.
TEST_P(ExportOverridesTest, OverridesReplaceOnlyWhatTheyName)
{
    const ExportOptions result = GetParam().overrides.ApplyTo(GetParam().saved);
    EXPECT_EQ(result.minCount, GetParam().expected.minCount);
    EXPECT_EQ(result.maxCount, GetParam().expected.maxCount);
    EXPECT_EQ(result.maxEntries, GetParam().expected.maxEntries);
    EXPECT_EQ(result.includeTranslation, GetParam().expected.includeTranslation);
}

ExportOverrides NoMaxEntries()
{
    ExportOverrides o;
    o.noMaxEntries = true;
    return o;
}

// Leaves maxEntries unset, so a case built with it also shows that the saved number of entries
// survives.
ExportOverrides Limits(std::int32_t minCount, std::int32_t maxCount, bool includeTranslation)
{
    ExportOverrides o;
    o.minCount = minCount;
    o.maxCount = maxCount;
    o.includeTranslation = includeTranslation;
    return o;
}

// ExportOptions is filled with the maximum count before the minimum: Limits(0, 9, true) comes out
// as {9, 0, 20, true}. A limit on entries is switched off by making it negative, so 1000 becomes
// -1000, while -30 must not be flipped back to 30. The largest value turns into -2147483647, which
// still fits.
INSTANTIATE_TEST_SUITE_P(
    Options, ExportOverridesTest,
    ::testing::Values(ApplyCase{{-100, 3, 20, false}, {}, {-100, 3, 20, false}},
                      ApplyCase{{-100, 3, 20, false}, Limits(0, 9, true), {9, 0, 20, true}},
                      // Switched off, the limit keeps its number; one already off stays as it is.
                      ApplyCase{{-100, -1, 1000, true}, NoMaxEntries(), {-100, -1, -1000, true}},
                      ApplyCase{{-100, -1, -30, true}, NoMaxEntries(), {-100, -1, -30, true}},
                      ApplyCase{{-100, -1, kInt32Max, true}, NoMaxEntries(), {-100, -1, -kInt32Max, true}}));

} // namespace
