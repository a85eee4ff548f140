// The learner's vocabulary through the real lexivore-cli: the known actions,
// coverage, words with statuses and export-anki as a script calls them, and a
// learner's week from one book to the next.

#include "../support/TempFolder.h"
#include "CliTestText.h"
#include "KillMidWrite.h"
#include "RawCliProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The expected numbers below are counted from these sentences: "house" comes twice, "Cats" only
// with a capital, and the example sentence on the Anki card is the one about cats and dogs. A
// changed word here means recounting the coverage, listing and deck tests.
const std::string kText = "The cat sat on the mat. The dog saw the cat. A cat is a cat, and the dog is a dog. "
                          "Cats and dogs play in the house. The house is big, and the garden is small.\n";

// Folds words to the keys of the tests' own maps, since the vocabulary ignores letter case. The
// cast to unsigned char is required: std::tolower has undefined behaviour for negative values,
// which a plain char may hold.
std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Gives each test a temporary folder with its own home, an analysed book and a store path. Run
// passes the arguments as they are, while Vocab adds the test's store to them.
class CliVocabTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can take the book for
    // granted.
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.ok());
        m_dir = m_folder.Path();
        // The home must exist before the first run, as the program keeps its default vocabulary
        // beneath it.
        fs::create_directories(m_dir / "home");
        m_setup.home = (m_dir / "home").string();
        // This is only a path so far. The store is made by the first command that writes to it,
        // and several tests check that it does not exist.
        m_store = Path("vocabulary.sqlite");
        m_book = Path("Pets.cool");
        // The analysis runs without a store, so it leaves m_store unmade.
        ASSERT_EQ(Run({"analyze", Write("pets.txt", kText), "-o", m_book}).exitCode, 0);
    }

    std::string Path(const std::string& name) const { return m_folder.File(name); }
    // Returns the path, so that a call can stand directly in an argument list or as the standard
    // input of a run.
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        WriteBytes(Path(name), bytes);
        return Path(name);
    }
    static std::string Read(const std::string& path) { return ReadBytes(path); }
    RawRun Run(const std::vector<std::string>& arguments, const std::string& stdinPath = {}) const
    {
        // The setup is copied, so the standard input of one run does not carry over to the next.
        RawSetup setup = m_setup;
        setup.stdinPath = stdinPath;
        return RunCliRaw(arguments, setup);
    }
    // A command on the test's own store, unless it names one.
    RawRun Vocab(std::vector<std::string> arguments, const std::string& stdinPath = {}) const
    {
        // Only an argument that is exactly "--store" counts as naming a store, so a test that
        // wants its own must pass the option and the path as two arguments. The vector is taken by
        // value, which leaves the caller's list as it was.
        if (std::find(arguments.begin(), arguments.end(), "--store") == arguments.end())
            arguments.insert(arguments.end(), {"--store", m_store});
        return Run(arguments, stdinPath);
    }

    TempFolder m_folder{"lexivore-cli-vocab"};
    fs::path m_dir;
    RawSetup m_setup;
    // Not created by SetUp. Its absence after a refused command is the proof that nothing was
    // written.
    std::string m_store;
    std::string m_book;
};

TEST_F(CliVocabTest, TheKnownActionsChangeAndListTheVocabulary)
{
    ASSERT_EQ(Vocab({"known", "add", "--lang", "en", "House", "cat"}).exitCode, 0);
    // "CAT" is the word "cat" added above, so its status moves from known to learning and no
    // second entry appears.
    ASSERT_EQ(Vocab({"known", "mark", "--lang", "en", "--status", "learning", "dog", "CAT"}).exitCode, 0);
    const RawRun list = Vocab({"known", "list", "--lang", "en"});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    // The first spelling is kept ("cat", "House"), and the order ignores letter case: a bytewise
    // sort would put "House" first.
    EXPECT_EQ(list.out, "cat\tlearning\t\ndog\tlearning\t\nHouse\tknown\t\n");
    EXPECT_EQ(Vocab({"known", "list", "--lang", "en", "--status", "known"}).out, "House\tknown\t\n");
    EXPECT_EQ(Vocab({"known", "list", "--lang", "es"}).out, "") << "each language has its own words";

    // "house" removes "House". A word that is not there is only mentioned on standard error, and
    // the command still succeeds.
    const RawRun removed = Vocab({"known", "remove", "--lang", "en", "house", "unicorn"});
    EXPECT_EQ(removed.exitCode, 0);
    EXPECT_TRUE(Contains(removed.err, "\"unicorn\" was not in the vocabulary")) << removed.err;

    // A list read from standard input, with translations, then written out
    // both ways; what known export writes reads back as the same list.
    const std::string list2 = Write("list.tsv", "sun\nmoon\tignored\ncat\tknown\tgatto\n");
    const RawRun imported = Vocab({"known", "import", "--lang", "en", "-"}, list2);
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    // "sun" and "moon" are new, while "cat" was there and is updated, so three are imported and
    // two are new.
    EXPECT_EQ(imported.out, "Imported 3 words (2 new to the vocabulary)\n");
    // "sun" had no status in the list and becomes known, "cat" goes from learning to known and
    // gains its translation, and "dog", which the list does not name, keeps its status.
    const std::string expected = "cat\tknown\tgatto\ndog\tlearning\t\nmoon\tignored\t\nsun\tknown\t\n";
    EXPECT_EQ(Vocab({"known", "export", "--lang", "en"}).out, expected);
    // "-o -" means standard output, the same as no -o at all.
    EXPECT_EQ(Vocab({"known", "export", "--lang", "en", "-o", "-"}).out, expected);
    const std::string file = Path("export.tsv");
    ASSERT_EQ(Vocab({"known", "export", "--lang", "en", "-o", file}).exitCode, 0);
    EXPECT_EQ(Read(file), expected);
    EXPECT_EQ(Vocab({"known", "export", "--lang", "en", "--status", "known,ignored"}).out,
              "cat\tknown\tgatto\nmoon\tignored\t\nsun\tknown\t\n");
    // The exported file goes into a store that did not exist, so whatever the listing shows can
    // only have come from the file.
    const std::string second = Path("second.sqlite");
    ASSERT_EQ(Run({"known", "import", "--lang", "en", file, "--store", second}).exitCode, 0);
    EXPECT_EQ(Run({"known", "list", "--lang", "en", "--store", second}).out, expected);
}

TEST_F(CliVocabTest, WithoutStoreTheVocabularyIsInTheDataFolder)
{
    // Run and not Vocab, because Vocab would add --store and the default location would go
    // untested.
    ASSERT_EQ(Run({"known", "add", "--lang", "en", "cat"}).exitCode, 0);
    EXPECT_TRUE(fs::exists(m_dir / "home/.local/share/Lexivore/vocabulary.sqlite"));
    EXPECT_EQ(Run({"known", "list", "--lang", "en"}).out, "cat\tknown\t\n");
    EXPECT_FALSE(fs::exists(m_store));
}

TEST_F(CliVocabTest, WordsShowsTheStatusAndHidesWhatIsKnown)
{
    // "A" is given with a capital while the listing has "a", which the check further down relies
    // on.
    ASSERT_EQ(Vocab({"known", "add", "--lang", "en", "the", "A", "is"}).exitCode, 0);
    ASSERT_EQ(Vocab({"known", "mark", "--lang", "en", "--status", "ignored", "cats"}).exitCode, 0);
    ASSERT_EQ(Vocab({"known", "mark", "--lang", "en", "--status", "learning", "house"}).exitCode, 0);

    // The listing without a vocabulary is the yardstick: the status may only add a fourth column
    // to it.
    const RawRun plain = Run({"words", m_book});
    const RawRun shown = Vocab({"words", m_book, "--status", "--lang", "en"});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    const std::vector<std::string> plainLines = Lines(plain.out);
    const std::vector<std::string> lines = Lines(shown.out);
    // The loop reads both listings by the same index, so their lengths must agree before it
    // starts.
    ASSERT_EQ(lines.size(), plainLines.size());
    std::map<std::string, std::string> statuses;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> fields = Fields(lines[i]);
        ASSERT_EQ(fields.size(), 4u) << lines[i];
        // Each line must begin with the whole plain line and a tab, so a changed count,
        // translation or order is caught as well.
        EXPECT_EQ(lines[i].substr(0, plainLines[i].size() + 1), plainLines[i] + "\t") << "the same three columns first";
        // The key is the spelling of the listing, without folding, so the lookups below must write
        // "Cats" as the book does. A word that is not listed would give an empty status and fail
        // its check.
        statuses[fields[0]] = fields[3];
    }
    EXPECT_EQ(statuses["the"], "known");
    EXPECT_EQ(statuses["a"], "known") << "the same word in any letter case";
    EXPECT_EQ(statuses["Cats"], "ignored");
    EXPECT_EQ(statuses["house"], "learning");
    EXPECT_EQ(statuses["cat"], "new");

    // --hide-known keeps the rest in the same order, with or without the
    // status column; the JSON listing carries the status as a member.
    const RawRun hidden = Vocab({"words", m_book, "--lang", "en", "--hide-known", "--sort", "count"});
    ASSERT_EQ(hidden.exitCode, 0) << hidden.err;
    // The expected lines come from the unfiltered listing in the same sort order, with the known
    // and ignored words taken out. Hiding must therefore keep the order and drop ignored words
    // too.
    std::vector<std::string> expected;
    for (const std::string& line : Lines(Run({"words", m_book, "--sort", "count"}).out)) {
        const std::string status = statuses[Fields(line)[0]];
        if (status != "known" && status != "ignored")
            expected.push_back(line);
    }
    EXPECT_EQ(Lines(hidden.out), expected);
    const RawRun json = Vocab({"words", m_book, "--lang", "en", "--status", "--json", "--hide-known"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    // The text is compared with its indentation and member order, so a change in the JSON layout
    // fails here even if the data is the same.
    EXPECT_TRUE(Contains(json.out, "{\n        \"count\": 2,\n        \"status\": \"learning\",\n"
                                   "        \"translation\": \"\",\n        \"word\": \"house\"\n    }"))
        << json.out;
    EXPECT_FALSE(Contains(json.out, "\"known\""));
    // A separate JSON parser reads the whole output, which shows that it is well formed and not
    // only that one piece of it looks right. The file name is the script's first argument.
    const std::string parsed = RunProgram("python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); "
                                          "print(len(d), sorted(set(w[\"status\"] for w in d)))' '" +
                                          Write("words.json", json.out) + "'");
    // Only learning and new can remain after --hide-known, and the number of entries must match
    // the filtered listing above.
    EXPECT_EQ(parsed, std::to_string(expected.size()) + " ['learning', 'new']\n");
}

TEST_F(CliVocabTest, CoverageIsThreeLines)
{
    ASSERT_EQ(Vocab({"known", "add", "--lang", "en", "the", "cat", "is", "a", "and", "dog"}).exitCode, 0);
    // An ignored word counts towards the covered text but not towards the known words, so "house"
    // raises the second line and not the first.
    ASSERT_EQ(Vocab({"known", "mark", "--lang", "en", "--status", "ignored", "house"}).exitCode, 0);
    const RawRun coverage = Vocab({"coverage", m_book, "--lang", "en"});
    ASSERT_EQ(coverage.exitCode, 0) << coverage.err;
    // 38 running words of 18 distinct ones. the 8, cat 4, is 4, a 3, and 3,
    // dog 3 are known and house 2 ignored: 27 are understood, 71.05%; the
    // eleven words left are counted once each, and 37 words are 95%.
    EXPECT_EQ(coverage.out, "Known words: 6 of 18\nText covered: 71.0%\nWords to 95%: 10\n");
    // The analysis may also come from standard input.
    EXPECT_EQ(Vocab({"coverage", "-", "--lang", "en"}, m_book).out, coverage.out);
}

TEST_F(CliVocabTest, ExportAnkiWritesADeckOrItsTextForm)
{
    ASSERT_EQ(Vocab({"known", "add", "--lang", "en", "the", "a", "is", "and"}).exitCode, 0);
    // Puts the word and its translation in the store, from where the card must take it, as the
    // book has no translation for it.
    const std::string list = Write("learning.tsv", "house\tlearning\tcasa\n");
    ASSERT_EQ(Vocab({"known", "import", "--lang", "en", list}).exitCode, 0);

    const std::string deck = Path("pets.apkg");
    const RawRun package = Vocab({"export-anki", m_book, "-o", deck, "--lang", "en", "--no-max-entries"});
    ASSERT_EQ(package.exitCode, 0) << package.err;
    // The path macro is a string literal, joined to its neighbours by the compiler. The single
    // quotes keep a path with spaces as one argument of the shell.
    const std::string read =
        RunProgram("python3 '" LEXIVORE_SOURCE_DIR "/tests/export/anki_package_reader.py' '" + deck + "'");
    EXPECT_FALSE(Contains(read, "ERROR")) << read;
    // The capital shows that the deck is named after the book, Pets.cool, and not after the output
    // file, pets.apkg.
    EXPECT_TRUE(Contains(read, "DECK\tPets\n")) << read;
    // The fields are the word, its translation, an example sentence with the word in bold, the
    // book and the count of 2.
    EXPECT_TRUE(Contains(read, "\thouse\tcasa\tCats and dogs play in the <b>house</b>.\tPets\t2\n")) << read;
    EXPECT_FALSE(Contains(read, "\tthe\t")) << "known words stay out by default";

    // "-o -": the text form on standard output, with the deck named.
    const RawRun text = Vocab({"export-anki", "-", "-o", "-", "--lang", "en", "--status", "learning,known", "--deck",
                               "Easy words", "--sort", "word"},
                              m_book);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    const std::vector<std::string> lines = Lines(text.out);
    // Seven header lines come before the words, then one line for each of the four known words and
    // "house".
    ASSERT_EQ(lines.size(), 7u + 5u) << text.out;
    EXPECT_EQ(lines[3], "#deck:Easy words");
    std::vector<std::string> words;
    for (std::size_t i = 7; i < lines.size(); ++i)
        words.push_back(Fields(lines[i])[0]);
    // --status replaces the default choice, so known words are in the deck this time, and --sort
    // word puts them in alphabetical order.
    EXPECT_EQ(words, (std::vector<std::string>{"a", "and", "house", "is", "the"}));

    // The name pets.txt is taken by the source text that SetUp wrote, and this one still ends in
    // .txt, which selects the text form.
    const std::string txt = Path("pets.txt.txt");
    ASSERT_EQ(Vocab({"export-anki", m_book, "-o", txt, "--lang", "en", "--status", "learning"}).exitCode, 0);
    // The leading line break ties the match to the start of a line, so "house" must be the first
    // field.
    EXPECT_TRUE(Contains(Read(txt), "\nhouse\tcasa\t")) << Read(txt);

    // No word is ignored in this store. An empty choice is reported but is not a failure, so a
    // script can go on.
    const RawRun empty = Vocab({"export-anki", m_book, "-o", Path("none.apkg"), "--lang", "en", "--status", "ignored"});
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_TRUE(Contains(empty.err, "the deck is empty")) << empty.err;
}

TEST_F(CliVocabTest, AnOutputThatIsAnInputOrTheStoreIsRefused)
{
    // The store must exist before the test, both to be linked to and to have bytes that could be
    // lost.
    ASSERT_EQ(Vocab({"known", "add", "--lang", "en", "cat"}).exitCode, 0);
    const std::string storeBytes = Read(m_store);
    const std::string bookBytes = Read(m_book);
    // The links have suffixes that export-anki accepts, so the refusal cannot come from the name.
    // The program has to notice that the link leads to a file it reads.
    fs::create_symlink(m_book, m_dir / "deck.txt");
    fs::create_symlink(m_store, m_dir / "store.apkg");
    // The first case names the store directly, the second reaches the book through a link and the
    // third the store through a link.
    const std::vector<std::vector<std::string>> cases = {
        {"known", "export", "--lang", "en", "-o", m_store},
        {"export-anki", m_book, "-o", Path("deck.txt"), "--lang", "en"},
        {"export-anki", m_book, "-o", Path("store.apkg"), "--lang", "en"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(arguments[0] + " " + arguments[1]);
        const RawRun run = Vocab(arguments);
        EXPECT_EQ(run.exitCode, 2);
        // The same wording covers the book and the store, since an export reads from both.
        EXPECT_TRUE(Contains(run.err, "is the input file")) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // The files are compared byte by byte, so even a rewrite with the same words would be noticed.
    EXPECT_EQ(Read(m_store), storeBytes);
    EXPECT_EQ(Read(m_book), bookBytes);
}

TEST_F(CliVocabTest, AStoreThatIsNotAVocabularyIsReportedAndKept)
{
    const std::string notes = Write("notes.txt", "my notes\n");
    // The cases cover a writing and a reading command on a text file, and a writing command on an
    // analysis. Only the first element type is needed for the list, but each is spelled out.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"known", "add", "--lang", "en", "cat", "--store", notes},
          std::vector<std::string>{"coverage", m_book, "--lang", "en", "--store", notes},
          std::vector<std::string>{"known", "add", "--lang", "en", "cat", "--store", m_book}}) {
        // Each case names its own store, so Run is enough.
        const RawRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(Contains(run.err, "is not a Lexivore vocabulary")) << run.err;
    }
    EXPECT_EQ(Read(notes), "my notes\n");
    // The book was offered as a store, and it must still open as an analysis afterwards.
    EXPECT_EQ(Run({"stats", m_book}).exitCode, 0);
}

// One refused command line and a part of its message. The argument "{B}" stands for the book,
// whose path is not known until SetUp has run, after these values are made.
struct UsageCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
    bool withUsage; // the parser's refusals print the usage after the reason
};

// Takes its parameter through WithParamInterface because CliVocabTest already derives from
// ::testing::Test. TestWithParam would bring in that base a second time.
class CliVocabUsageTest : public CliVocabTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(CliVocabUsageTest, IsRefusedWithExitStatusOne)
{
    std::vector<std::string> arguments;
    // Only an argument that is "{B}" as a whole is replaced, not one that contains it.
    for (const std::string& argument : GetParam().arguments)
        arguments.push_back(argument == "{B}" ? m_book : argument);
    // The test's store is added to every case except the one that passes an empty --store itself,
    // so the last check below looks at the store a wrong command would have used.
    const RawRun run = Vocab(arguments);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(Contains(run.err, GetParam().message)) << run.err;
    // Checked in both directions: the usage must be printed when it is expected and must be absent
    // when it is not.
    EXPECT_EQ(Contains(run.err, "Usage: lexivore-cli COMMAND"), GetParam().withUsage) << run.err;
    EXPECT_FALSE(fs::exists(m_store)) << "nothing was written";
}

// The name of a case becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores. Cases with false fail on the value of an option and not on the shape of
// the command line, but they end with the same exit status 1.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliVocabUsageTest,
    ::testing::Values(
        UsageCase{"NoAction",
                  {"known"},
                  "known: ACTION is missing (add, remove, mark, list, import, export, history, backup, backups or "
                  "restore)",
                  true},
        UsageCase{"UnknownAction", {"known", "forget", "--lang", "en", "w"}, "known: unknown action 'forget'", true},
        UsageCase{"NoWords", {"known", "add", "--lang", "en"}, "known add: give at least one WORD", true},
        UsageCase{"NoLanguage", {"known", "add", "cat"}, "known add: --lang CODE is required", true},
        UsageCase{"TwoLanguages", {"known", "add", "--lang", "en", "--lang", "es", "w"}, "--lang is given twice", true},
        UsageCase{"ListTakesNoWords", {"known", "list", "--lang", "en", "cat"}, "nothing more is expected", true},
        UsageCase{"ImportTakesOneFile", {"known", "import", "--lang", "en", "a", "b"}, "only one FILE", true},
        UsageCase{"ImportWithoutFile", {"known", "import", "--lang", "en"}, "known import: FILE is missing", true},
        UsageCase{"NoOutputForAdd", {"known", "add", "--lang", "en", "w", "-o", "x"}, "-o is only for", true},
        UsageCase{"DeckOnlyForAnki", {"known", "add", "--lang", "en", "w", "--deck", "d"}, "--deck is only for", true},
        UsageCase{"EmptyStore", {"known", "list", "--lang", "en", "--store", ""}, "--store needs a file name", true},
        UsageCase{"UnknownOption", {"coverage", "{B}", "--lang", "en", "--bogus"}, "unknown option '--bogus'", true},
        UsageCase{"LanguageWithoutStatus", {"words", "{B}", "--lang", "en"}, "go with --status or --hide-known", true},
        UsageCase{"StatusOfWordsIsASwitch", {"words", "{B}", "--lang", "en", "--status=known"}, "takes no value", true},
        UsageCase{"AnkiWithoutOutput", {"export-anki", "{B}", "--lang", "en"}, "export-anki: -o OUT is missing", true},
        UsageCase{"AnkiCrossedLimits",
                  {"export-anki", "{B}", "-o", "d.apkg", "--lang", "en", "--min", "4", "--max", "3"},
                  "no word could pass",
                  true},
        // The values are checked when the command runs.
        UsageCase{"NotALanguageCode", {"known", "add", "--lang", "e1", "w"}, "\"e1\" is not a language code", false},
        UsageCase{"UnknownStatus",
                  {"known", "mark", "--lang", "en", "--status", "famous", "w"},
                  "unknown status \"famous\"",
                  false},
        UsageCase{"AnkiOfAnotherKind", {"export-anki", "{B}", "-o", "deck.csv", "--lang", "en"}, ".apkg", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliVocabTest, EachCommandHasItsOwnHelp)
{
    const RawRun known = Run({"known", "--help"});
    EXPECT_EQ(known.exitCode, 0);
    // The line break and two spaces before the name match a line of the usage list, not a mention
    // within a sentence.
    for (const char* action : {"add", "remove", "mark", "list", "import", "export"})
        EXPECT_TRUE(Contains(known.out, std::string("\n  known ") + action + " --lang CODE")) << action;
    EXPECT_TRUE(Contains(known.out, "S is new, learning, known or ignored."));
    EXPECT_TRUE(Contains(known.out, "--store PATH"));
    // Help for one command must not spill over into the others.
    EXPECT_FALSE(Contains(known.out, "export-html"));

    const RawRun anki = Run({"export-anki", "-h"});
    EXPECT_TRUE(Contains(anki.out, "Usage:\n  export-anki FILE -o OUT.apkg|OUT.txt [--lang CODE]")) << anki.out;
    EXPECT_TRUE(Contains(anki.out, "--no-max-entries")) << "the export options it takes";
    // With an action named, the help narrows to it, so the line for another action must be gone.
    EXPECT_EQ(Run({"known", "mark", "--help"}).out.find("known add"), std::string::npos);

    // The general help must list the actions of known as well as the commands.
    const RawRun all = Run({"--help"});
    for (const char* line : {"\n  known ACTION --lang CODE", "\n  coverage FILE [--lang CODE]",
                             "\n  export-anki FILE -o OUT.apkg|OUT.txt", "\n  known import --lang CODE FILE"})
        EXPECT_TRUE(Contains(all.out, line)) << line;
}

// ------------------------------------------------------- a learner's week

std::string Bible(const char* range)
{
    // The quotes pass the range to the program as a single argument.
    return RunProgram(std::string("bible '") + range + "'");
}

// How many words the vocabulary lists.
std::size_t CountWords(const RawRun& list)
{
    return Lines(list.out).size();
}

// Follows one vocabulary through two real books. The steps build on each other: the words marked
// from the first book decide what is expected in the second, and the last part kills an import
// into the same store.
TEST_F(CliVocabTest, ALearnersWeek)
{
    const std::string genesis = Bible("Gen1:1-Gen50:26");
    const std::string exodus = Bible("Exo1:1-Exo40:38");
    // If the program is missing its output is short or empty, and the test stops here with the
    // reason and not later with odd counts.
    ASSERT_GT(genesis.size(), 100000u) << "the bible program (Debian bible-kjv) is needed; scripts/test installs it";
    ASSERT_GT(exodus.size(), 100000u);
    const std::string bookA = Path("Genesis.cool");
    const std::string bookB = Path("Exodus.cool");
    ASSERT_EQ(Run({"analyze", Write("genesis.txt", genesis), "-o", bookA}).exitCode, 0);
    ASSERT_EQ(Run({"analyze", Write("exodus.txt", exodus), "-o", bookB}).exitCode, 0);

    // Monday: Genesis is read. Its 50 most frequent words are marked known,
    // the next ten translated (a list given on standard input) and being
    // learned, a few names ignored.
    const std::vector<std::string> byCount = Lines(Run({"words", bookA, "--sort", "count"}).out);
    // The loops below read rows 0 to 59 without further checks.
    ASSERT_GT(byCount.size(), 60u);
    std::vector<std::string> arguments = {"known", "add", "--lang", "en"};
    std::set<std::string> known;
    for (std::size_t i = 0; i < 50; ++i) {
        arguments.push_back(Fields(byCount[i])[0]);
        // The command gets the word as the book spells it, while the set holds it folded, because
        // Exodus may write the same word with another case.
        known.insert(Lower(arguments.back()));
    }
    ASSERT_EQ(Vocab(arguments).exitCode, 0);
    std::string translations;
    std::map<std::string, std::string> meanings;
    for (std::size_t i = 50; i < 60; ++i) {
        const std::string word = Fields(byCount[i])[0];
        // The row number makes each translation different, for example "meaning 50" for the first
        // of the ten, so a card with another word's translation is caught.
        meanings[Lower(word)] = "meaning " + std::to_string(i);
        translations += word + "\tlearning\tmeaning " + std::to_string(i) + "\n";
    }
    ASSERT_EQ(Vocab({"known", "import", "--lang", "en", "-"}, Write("translated.tsv", translations)).exitCode, 0);
    // A later mark overrides an earlier status. These names must therefore not be among the sixty
    // words above, or the expected statuses below would be wrong for them.
    ASSERT_EQ(Vocab({"known", "mark", "--lang", "en", "--status", "ignored", "Moses", "Aaron", "Pharaoh"}).exitCode, 0);

    // Wednesday: Exodus arrives with those words marked...
    const RawRun listing = Vocab({"words", bookB, "--status", "--lang", "en"});
    ASSERT_EQ(listing.exitCode, 0) << listing.err;
    std::size_t knownInB = 0;
    for (const std::string& line : Lines(listing.out)) {
        const std::vector<std::string> fields = Fields(line);
        ASSERT_EQ(fields.size(), 4u) << line;
        const std::string key = Lower(fields[0]);
        // Works out the status from the test's own sets, independently of the store. A word in
        // none of the three groups must be new.
        const std::string expected = known.count(key)                                       ? "known"
                                     : meanings.count(key)                                  ? "learning"
                                     : key == "moses" || key == "aaron" || key == "pharaoh" ? "ignored"
                                                                                            : "new";
        EXPECT_EQ(fields[3], expected) << line;
        // The comparison adds one for each word expected to be known.
        knownInB += expected == "known";
    }
    // Without a lower limit the loop would also pass if hardly any marked word occurred in Exodus,
    // and would then prove little.
    EXPECT_GE(knownInB, 45u) << "most of Genesis's commonest words are Exodus's too";

    // ...and translated: the cards of the words being learned carry the
    // translations typed for Genesis.
    const RawRun cards = Vocab({"export-anki", bookB, "-o", "-", "--lang", "en", "--status", "learning",
                                "--no-max-entries", "--min", "0", "--max", "0", "--translations"});
    ASSERT_EQ(cards.exitCode, 0) << cards.err;
    std::size_t translated = 0;
    for (const std::string& line : Lines(cards.out)) {
        // The header lines of the text form begin with "#" and hold no card.
        if (line.starts_with("#"))
            continue;
        const std::vector<std::string> fields = Fields(line);
        ASSERT_GE(fields.size(), 2u);
        // For a word outside the ten the map gives an empty text, so a card that should not be
        // there fails if it has a translation.
        EXPECT_EQ(fields[1], meanings[Lower(fields[0])]) << line;
        ++translated;
    }
    // Guards against an output without cards, for which the loop would check nothing. Not all ten
    // words need to occur in Exodus.
    EXPECT_GE(translated, 8u) << cards.out;

    // The coverage of Exodus, and the same counted by a separate program from
    // the two listings alone.
    const RawRun coverage = Vocab({"coverage", bookB, "--lang", "en"});
    ASSERT_EQ(coverage.exitCode, 0) << coverage.err;
    const std::string vocabulary = Write("vocabulary.tsv", Vocab({"known", "list", "--lang", "en"}).out);
    // This listing is taken without the vocabulary, so the script has to match the words to their
    // statuses itself.
    const std::string words = Write("exodus.tsv", Run({"words", bookB}).out);
    const std::string oracle = RunProgram("python3 '" LEXIVORE_SOURCE_DIR "/tests/cli/coverage_oracle.py' '" +
                                          vocabulary + "' '" + words + "'");
    // The whole output is compared, so the rounding and the wording must agree too.
    EXPECT_EQ(coverage.out, oracle);
    EXPECT_EQ(Lines(coverage.out).size(), 3u);

    // Friday: a list of 200,000 words is imported and the import killed
    // while it writes. The store holds the list before it, or all of it.
    {
        // The block frees this large text before the import runs. None of the made-up words is in
        // the store yet, so a complete import adds exactly 200,000.
        std::string big;
        for (int i = 0; i < 200000; ++i)
            big += "word" + std::to_string(i) + "\tlearning\tt\n";
        Write("big.tsv", big);
    }
    const RawRun before = Vocab({"known", "list", "--lang", "en"});
    // Measured before the import starts, so that growth beyond it can only be the import's own
    // writing.
    const off_t walBefore = JournalSize(m_store);
    // The process runs on while the test continues, so that it can be killed halfway. The call
    // does not go through Vocab and has to name the store itself.
    const pid_t child = StartCliRaw({"known", "import", "--lang", "en", Path("big.tsv"), "--store", m_store}, m_setup);
    // A failed start must end the test here, since 0 and -1 do not name a single process when a
    // signal is sent.
    ASSERT_GT(child, 0);
    KillWhenJournalGrows(child, m_store, walBefore);
    // The first command to open the store after the kill, so it must cope with whatever the dead
    // process left behind.
    const RawRun after = Vocab({"known", "list", "--lang", "en"});
    ASSERT_EQ(after.exitCode, 0) << after.err;
    // Both results are allowed, because the import may have been completed before the kill took
    // effect. Any number between them would mean that a part of the list was stored.
    EXPECT_TRUE(CountWords(after) == CountWords(before) || CountWords(after) == CountWords(before) + 200000)
        << CountWords(before) << " words before, " << CountWords(after) << " after";
    if (CountWords(after) == CountWords(before)) {
        // When the import was undone, the earlier words must also have kept their statuses and
        // translations, which the count alone would not show.
        EXPECT_EQ(after.out, before.out);
    }
    // A lock or a half-written journal left by the killed process would make this change fail.
    EXPECT_EQ(Vocab({"known", "add", "--lang", "en", "manna"}).exitCode, 0) << "the store takes changes as before";
    EXPECT_TRUE(Contains(Vocab({"known", "list", "--lang", "en"}).out, "manna\tknown\t\n"));
}

} // namespace
