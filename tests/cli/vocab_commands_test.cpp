// The vocabulary commands, called with parsed requests: what they print,
// what they change, and a learner's week from one text to the next.

#include "../support/TempFolder.h"
#include "CliTestText.h"
#include "KillMidWrite.h"
#include "archive/AtomicFile.h"
#include "archive/FileInput.h"
#include "cli/CliOutput.h"
#include "cli/VocabCommands.h"
#include "core/ProgressSink.h"
#include "core/Unicode.h"
#include "core/WordDataList.h"
#include "persist/AnalysisFile.h"
#include "vocab/TranslationPrefill.h"
#include "vocab/VocabularyStore.h"
#include "vocab/WordText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Command = std::function<int(const VocabRequest&, CliContext&)>;

// What a test can see of one command call. The status starts at -1, which is none of the exit
// codes the tests expect (0, 1 and 2), so a Result that was not filled in cannot pass for a
// success.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the command in this process and takes its two outputs as strings, so that a test can
// compare the exact text. The outputs are new for each call, so text printed by one command does
// not turn up in the Result of the next; what lasts between calls is the store file named in the
// request.
Result Call(const Command& command, const VocabRequest& request)
{
    CliOutput out(nullptr);
    CliOutput err(nullptr, 0);
    CliContext context{out, err};
    Result r;
    r.status = command(request, context);
    r.out = out.Text();
    r.err = err.Text();
    return r;
}

// Analyses text (UTF-8) as the program does and saves it as a .cool file.
void Analyse(const std::string& text, const std::string& path)
{
    WordDataList list;
    list.Sample().m_text = Unicode::DecodeTextFile(text);
    list.Sample().SplitIntoSentences();
    NullProgress progress;
    list.ExtractWords(progress);
    // ASSERT_TRUE returns from the function it stands in, which is why this helper returns void. A
    // failed save marks the test as failed, but the caller still goes on with its next statement.
    ASSERT_TRUE(AnalysisFile::Save(path, list).ok());
}

// Gives a test its own folder and a request to start from. GoogleTest builds a new fixture object
// for each test, so words added in one test are not there in the next.
class VocabCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.ok());
        // The store is only named here, not created, so a test begins without one.
        m_request.storePath = m_folder.File("vocabulary.sqlite");
        m_request.language = "en";
    }
    // Works on a copy, so a test can change the status, file or language of one request without
    // changing what later requests start from. Without an argument the word list is empty, as the
    // list, import and export calls want it.
    VocabRequest Request(std::vector<std::string> words = {}) const
    {
        VocabRequest r = m_request;
        r.words = std::move(words);
        return r;
    }

    TempFolder m_folder{"lexivore-vocab-cli"};
    VocabRequest m_request;
};

TEST_F(VocabCommandsTest, AddMarkListRemove)
{
    EXPECT_EQ(Call(VocabCommands::KnownAdd, Request({"House", "cat"})).status, 0);
    // "CAT" has to find the stored "cat" in spite of the case: the mark changes that entry's
    // status and adds no second one, and the listing keeps the spelling that was added first.
    // "dog" is not stored yet, so marking it also adds it.
    VocabRequest mark = Request({"dog", "CAT"});
    mark.status = "learning";
    EXPECT_EQ(Call(VocabCommands::KnownMark, mark).status, 0);

    Result list = Call(VocabCommands::KnownList, Request());
    EXPECT_EQ(list.status, 0);
    // The columns are word, status and translation, and an empty translation keeps its tab. The
    // order ignores case: sorted by bytes, "House" would come first, as 'H' is 0x48 and 'c' is
    // 0x63.
    EXPECT_EQ(list.out, "cat\tlearning\t\ndog\tlearning\t\nHouse\tknown\t\n");
    VocabRequest known = Request();
    known.status = "known";
    EXPECT_EQ(Call(VocabCommands::KnownList, known).out, "House\tknown\t\n");

    // A word that is not stored gives a message but no failure: the status stays 0 and the other
    // word is still removed, here "House" through "house".
    const Result removed = Call(VocabCommands::KnownRemove, Request({"house", "unicorn"}));
    EXPECT_EQ(removed.status, 0);
    EXPECT_NE(removed.err.find("\"unicorn\" was not in the vocabulary"), std::string::npos) << removed.err;
    EXPECT_EQ(Call(VocabCommands::KnownList, Request()).out, "cat\tlearning\t\ndog\tlearning\t\n");
    VocabRequest other = Request();
    other.language = "es";
    EXPECT_EQ(Call(VocabCommands::KnownList, other).out, "") << "each language has its own words";
}

TEST_F(VocabCommandsTest, ImportAndExportRoundTrip)
{
    const std::string list = m_folder.File("list.tsv");
    // Three kinds of line in one file: a word alone, a word with status and translation, and a
    // word with a status only. The byte order mark and the CRLF must not become part of "house",
    // and a line without a status counts as known, as the export below shows.
    WriteBytes(list, "\xEF\xBB\xBFhouse\r\ncat\tlearning\tgatto\nsun\tignored\n");
    VocabRequest import = Request();
    import.file = list;
    const Result imported = Call(VocabCommands::KnownImport, import);
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "Imported 3 words (3 new to the vocabulary)\n");

    const Result exported = Call(VocabCommands::KnownExport, Request());
    EXPECT_EQ(exported.out, "cat\tlearning\tgatto\nhouse\tknown\t\nsun\tignored\t\n");

    VocabRequest toFile = Request();
    // The path goes through "out/..", which the system can resolve only when the folder "out"
    // exists, hence the mkdir before the export. The file ends up next to "out", not in it.
    toFile.output = m_folder.File("out/../export.tsv");
    ::mkdir(m_folder.File("out").c_str(), 0777);
    ASSERT_EQ(Call(VocabCommands::KnownExport, toFile).status, 0);
    std::string written;
    ASSERT_TRUE(FileInput::ReadFile(m_folder.File("export.tsv"), written).ok());
    EXPECT_EQ(written, exported.out);

    // The export read back into a second store gives the same listing.
    VocabRequest again = Request();
    // The second store starts empty, so whatever it lists must have come from the exported file.
    again.storePath = m_folder.File("second.sqlite");
    again.file = m_folder.File("export.tsv");
    ASSERT_EQ(Call(VocabCommands::KnownImport, again).status, 0);
    again.file.clear();
    EXPECT_EQ(Call(VocabCommands::KnownList, again).out, exported.out);
}

TEST_F(VocabCommandsTest, ABadImportLineChangesNothing)
{
    const std::string list = m_folder.File("bad.tsv");
    WriteBytes(list, "house\ncat\tlernin\n");
    VocabRequest import = Request();
    import.file = list;
    const Result r = Call(VocabCommands::KnownImport, import);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(list + ", line 2: unknown status \"lernin\""), std::string::npos) << r.err;
    EXPECT_EQ(Call(VocabCommands::KnownList, Request()).out, "");
}

// Runs a table of requests that each have one thing wrong. Status 1 marks a mistake in the request
// itself, while the other tests expect 2 when a file or store cannot be used.
TEST_F(VocabCommandsTest, UsageErrorsSayWhatIsMissing)
{
    // The name tells which case failed, as they share one loop. The message is only a part of the
    // expected error text, so the wording around it may change.
    struct Case {
        const char* name;
        Command command;
        VocabRequest request;
        const char* message;
    };
    VocabRequest noLanguage = Request({"cat"});
    noLanguage.language.clear();
    VocabRequest badStatus = Request({"cat"});
    badStatus.status = "famous";
    // Complete except for the status, which KnownMark demands; KnownAdd does without one in the
    // other tests.
    VocabRequest noStatus = Request({"cat"});
    VocabRequest badList = Request();
    // A good status stands before the unknown one, so the error must name the item that is wrong
    // and not the whole list.
    badList.status = "known,nope";
    VocabRequest badAnki = Request();
    // No a.cool is written in this test. The expected error is about the ending of the output, so
    // that has to be checked before the analysis is read.
    badAnki.file = m_folder.File("a.cool");
    badAnki.output = m_folder.File("deck.csv");
    VocabRequest badCode = Request({"cat"});
    badCode.language = "e1";
    // The last case calls Known, which takes the subcommand's name as an extra first argument, so
    // a lambda adapts it to Command.
    const std::vector<Case> cases = {
        {"no language", VocabCommands::KnownAdd, noLanguage, "--lang CODE is required"},
        {"no words", VocabCommands::KnownAdd, Request(), "give at least one WORD"},
        {"no words to remove", VocabCommands::KnownRemove, Request(), "give at least one WORD"},
        {"unknown status", VocabCommands::KnownMark, badStatus, "unknown status \"famous\""},
        {"mark without status", VocabCommands::KnownMark, noStatus, "--status S is required"},
        {"one status of a list unknown", VocabCommands::KnownList, badList, "unknown status \"nope\""},
        {"import without a file", VocabCommands::KnownImport, Request(), "give the FILE"},
        {"deck of another kind", VocabCommands::ExportAnki, badAnki, ".apkg"},
        {"not a language code", VocabCommands::KnownAdd, badCode, "is not a language code"},
        {"not a language code for coverage", VocabCommands::Coverage, badCode, "is not a language code"},
        {"unknown subcommand",
         [](const VocabRequest& r, CliContext& c) { return VocabCommands::Known("forget", r, c); }, Request(),
         "unknown command \"forget\""},
    };
    for (const Case& c : cases) {
        const Result r = Call(c.command, c.request);
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << ": " << r.err;
    }
}

// A command that writes and one that only reads must both refuse a file of another kind. The
// comparison of the bytes at the end guards a file that a user named by mistake.
TEST_F(VocabCommandsTest, AStoreThatIsNotOursIsReportedAndKept)
{
    VocabRequest request = Request({"cat"});
    request.storePath = m_folder.File("notes.txt");
    WriteBytes(request.storePath, "my notes\n");
    for (const Command& command : {Command(VocabCommands::KnownAdd), Command(VocabCommands::KnownList)}) {
        const Result r = Call(command, request);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("is not a Lexivore vocabulary"), std::string::npos) << r.err;
    }
    std::string bytes;
    ASSERT_TRUE(FileInput::ReadFile(request.storePath, bytes).ok());
    EXPECT_EQ(bytes, "my notes\n");
}

TEST_F(VocabCommandsTest, ANewerStoreIsReadButNotWritten)
{
    ASSERT_EQ(Call(VocabCommands::KnownAdd, Request({"cat"})).status, 0);
    {
        // A later version's store: same tables, a higher format number.
        VocabularyStore store;
        // The block ends the store's life before the sqlite3 program opens the same file.
        ASSERT_TRUE(store.Open(m_request.storePath).ok());
    }
    // user_version is a number that SQLite keeps in the database header for the application's own
    // use, so raising it leaves the tables and words alone. This needs the sqlite3 command;
    // without it the next assertion stops the test.
    const std::string bump = "sqlite3 '" + m_request.storePath + "' 'PRAGMA user_version=5'";
    ASSERT_EQ(std::system(bump.c_str()), 0);
    const Result list = Call(VocabCommands::KnownList, Request());
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.out, "cat\tknown\t\n");
    // The warning goes to the error output, so the listing itself stays exactly as it would be
    // without it.
    EXPECT_NE(list.err.find("warning: "), std::string::npos);
    const Result add = Call(VocabCommands::KnownAdd, Request({"dog"}));
    EXPECT_EQ(add.status, 2);
    EXPECT_NE(add.err.find("newer version of Lexivore"), std::string::npos) << add.err;
}

TEST_F(VocabCommandsTest, TheDefaultStoreIsInTheDataFolder)
{
    // The folder is only named, not made, so the command has to create it along with the Lexivore
    // folder inside. Setting the variable also keeps the test away from the vocabulary of whoever
    // runs it.
    const std::string data = m_folder.File("data");
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    VocabRequest request = Request({"cat"});
    request.storePath.clear();
    EXPECT_EQ(Call(VocabCommands::KnownAdd, request).status, 0);
    struct stat st {};
    EXPECT_EQ(::stat((data + "/Lexivore/vocabulary.sqlite").c_str(), &st), 0);
    ::unsetenv("XDG_DATA_HOME");
}

// Short enough to count by hand: "the" comes 8 times, 3 of them opening a sentence, "cat" 4 times
// and "house" twice. "Cats" comes only as a sentence opener, with no lower-case form to be folded
// into, so the listing keeps its capital.
const char kSample[] = "The cat sat on the mat. The dog saw the cat. A cat is a cat, and the dog is a dog. "
                       "Cats and dogs play in the house. The house is big, and the garden is small.\n";

TEST_F(VocabCommandsTest, WordsWithStatusesAndHidden)
{
    const std::string cool = m_folder.File("sample.cool");
    Analyse(kSample, cool);
    ASSERT_EQ(Call(VocabCommands::KnownAdd, Request({"the", "A"})).status, 0);
    // Given in lower case although the text has only "Cats": the listing has to find the status
    // regardless of case.
    VocabRequest ignore = Request({"cats"});
    ignore.status = "ignored";
    ASSERT_EQ(Call(VocabCommands::KnownMark, ignore).status, 0);

    VocabRequest words = Request();
    words.file = cool;
    words.showStatus = true;
    // With showStatus a row has a fourth column, and a word the store does not have is shown as
    // "new".
    const std::vector<std::string> lines = Lines(Call(VocabCommands::Words, words).out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "the\t\t8\tknown") << "the word map's first word, the sentence opener folded in";
    EXPECT_NE(std::find(lines.begin(), lines.end(), "cat\t\t4\tnew"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Cats\t\t1\tignored"), lines.end());

    // Hiding known words hides the ignored ones too, so "Cats" must disappear along with "the".
    words.hideKnown = true;
    const std::string shown = Call(VocabCommands::Words, words).out;
    EXPECT_EQ(shown.find("\tknown"), std::string::npos);
    EXPECT_EQ(shown.find("\tignored"), std::string::npos);
    EXPECT_NE(shown.find("cat\t\t4\tnew"), std::string::npos);

    words.showStatus = false;
    words.hideKnown = false;
    EXPECT_EQ(Lines(Call(VocabCommands::Words, words).out)[0], "the\t\t8") << "three columns without --status";

    VocabRequest missing = Request();
    missing.file = m_folder.File("none.cool");
    const Result r = Call(VocabCommands::Coverage, missing);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("none.cool"), std::string::npos);
}

// Reads a package with the same independent reader as the export tests.
std::string ReadPackage(const std::string& path)
{
    // The compiler joins the neighbouring literals, so LEXIVORE_SOURCE_DIR must expand to a string
    // literal. The single quotes keep a path with spaces in one argument.
    return RunProgram("python3 '" LEXIVORE_SOURCE_DIR "/tests/export/anki_package_reader.py' '" + path + "'");
}

TEST_F(VocabCommandsTest, ExportAnkiTakesTheWordsStillToLearn)
{
    const std::string cool = m_folder.File("Pets.cool");
    Analyse(kSample, cool);
    ASSERT_EQ(Call(VocabCommands::KnownAdd, Request({"the", "a", "is", "and"})).status, 0);
    VocabRequest learning = Request({"house"});
    learning.status = "learning";
    ASSERT_EQ(Call(VocabCommands::KnownMark, learning).status, 0);
    {
        // The translation is put only in the store, not in the analysis file, so "casa" on the
        // card shows that the export looks it up there.
        VocabularyStore store;
        ASSERT_TRUE(store.Open(m_request.storePath).ok());
        ASSERT_TRUE(store.SetTranslation("en", "house", "casa").ok());
    }

    VocabRequest request = Request();
    request.file = cool;
    request.output = m_folder.File("pets.apkg");
    // Zero does not mean an empty deck: the cards checked below are exported with this setting.
    request.exportOptions.maxEntries = 0;
    ASSERT_EQ(Call(VocabCommands::ExportAnki, request).status, 0);
    const std::string read = ReadPackage(*request.output);
    EXPECT_EQ(read.find("ERROR"), std::string::npos) << read;
    EXPECT_NE(read.find("DECK\tPets\n"), std::string::npos) << "the deck is named after the document";
    // The fields checked are the word, its translation, a sentence with the word in bold, the
    // document's name and the count. "house" stands in the last two sentences of the sample, so
    // this also fixes which of them is taken; the 2 is its count.
    EXPECT_NE(read.find("\thouse\tcasa\tCats and dogs play in the <b>house</b>.\tPets\t2\n"), std::string::npos)
        << "the store's translation and the first sentence with the word: " << read;
    EXPECT_NE(read.find("\ten learning\t"), std::string::npos);
    // "cat" is not in the store at all, yet it gets a card, with an empty translation. By default
    // the deck therefore takes new words as well as those being learned.
    EXPECT_NE(read.find("\tcat\t\tThe <b>cat</b> sat on the mat.\tPets\t4\n"), std::string::npos);
    EXPECT_EQ(read.find("\tthe\t"), std::string::npos) << "known words stay out by default";

    // A status in the request replaces the default choice, so now the known words make up the
    // deck.
    request.status = "known";
    request.deck = "Easy words";
    request.output = m_folder.File("known.txt");
    ASSERT_EQ(Call(VocabCommands::ExportAnki, request).status, 0);
    std::string text;
    ASSERT_TRUE(FileInput::ReadFile(*request.output, text).ok());
    const std::vector<std::string> lines = Lines(text);
    // Seven header lines, then one card for each of the four known words. The first card is
    // therefore lines[7].
    ASSERT_EQ(lines.size(), 7u + 4u);
    EXPECT_EQ(lines[3], "#deck:Easy words");
    EXPECT_EQ(lines[7].substr(0, 4), "the\t");

    // None of the words was marked ignored in this test, so nothing is left to export. That is
    // worth a message but is no failure.
    request.status = "ignored";
    const Result empty = Call(VocabCommands::ExportAnki, request);
    EXPECT_EQ(empty.status, 0);
    EXPECT_NE(empty.err.find("the deck is empty"), std::string::npos);
}

// Reads the whole output of a command into a file, for the oracle.
std::string SaveOutput(const TempFolder& folder, const std::string& name, const std::string& text)
{
    const std::string path = folder.File(name);
    WriteBytes(path, text);
    return path;
}

// Returns a passage as printed by the installed bible program. The caller checks the size of the
// text, which is how a missing program is noticed.
std::string Bible(const char* range)
{
    return RunProgram(std::string("bible '") + range + "'");
}

// A learner's week: a first book read and partly learned, then a second book
// that arrives with what was learned, and a large import cut short.
TEST_F(VocabCommandsTest, ALearnersWeek)
{
    const std::string genesis = Bible("Gen1:1-Gen50:26");
    const std::string exodus = Bible("Exo1:1-Exo40:38");
    ASSERT_GT(genesis.size(), 100000u) << "the bible program (Debian bible-kjv) is needed; scripts/test installs it";
    ASSERT_GT(exodus.size(), 100000u);
    const std::string bookA = m_folder.File("Genesis.cool");
    const std::string bookB = m_folder.File("Exodus.cool");
    Analyse(genesis, bookA);
    Analyse(exodus, bookB);

    // Monday: Genesis is read; its words are recorded, its 50 most frequent
    // marked known, ten translated and a few names ignored.
    WordDataList a;
    ASSERT_TRUE(AnalysisFile::Load(bookA, a).ok());
    std::vector<WordCount> wordsA;
    for (const WordEntry entry : a.Words())
        wordsA.push_back({std::string(entry.word), entry.count});
    // Sorted as a copy, because wordsA is recorded below in the order of the analysis. The sort is
    // stable, so words with equal counts keep that order and the same fifty are chosen on every
    // run.
    std::vector<WordCount> byCount = wordsA;
    std::stable_sort(byCount.begin(), byCount.end(),
                     [](const WordCount& x, const WordCount& y) { return x.count > y.count; });
    std::vector<std::string> top50;
    // This loop and the next read positions 0 to 59 without a bounds check; they rely on the size
    // check above for a text with that many different words.
    for (std::size_t i = 0; i < 50; ++i)
        top50.push_back(byCount[i].word);
    std::vector<std::pair<std::string, std::string>> translations;
    // These ten come right after the fifty marked known, so the two groups do not overlap. The
    // position in the meaning makes each one different, and a translation given to the wrong word
    // would show.
    for (std::size_t i = 50; i < 60; ++i)
        translations.emplace_back(byCount[i].word, "meaning " + std::to_string(i));
    {
        VocabularyStore store;
        ASSERT_TRUE(store.Open(m_request.storePath).ok());
        ASSERT_TRUE(store.RecordDocument("en", "Genesis.cool", wordsA).ok());
        ASSERT_TRUE(store.SetTranslations("en", translations).ok());
    }
    VocabRequest mark = Request(top50);
    mark.status = "known";
    ASSERT_EQ(Call(VocabCommands::KnownMark, mark).status, 0);
    // The comparison below expects Known for the top fifty and for nothing else. These names must
    // therefore not be among the fifty, and an ignored word must not be taken for a known one.
    VocabRequest ignore = Request({"Moses", "Aaron", "Pharaoh", "Egypt"});
    ignore.status = "ignored";
    ASSERT_EQ(Call(VocabCommands::KnownMark, ignore).status, 0);

    // Wednesday: Exodus arrives with those words marked and translated.
    WordDataList b;
    ASSERT_TRUE(AnalysisFile::Load(bookB, b).ok());
    // wordsB and translationsB run in parallel: position i in both is the same entry of Exodus.
    // The lookup results and the index in a TranslationFill use that same position.
    std::vector<std::string> wordsB;
    std::vector<std::string> translationsB;
    for (const WordEntry entry : b.Words()) {
        wordsB.emplace_back(entry.word);
        translationsB.emplace_back(entry.translation);
    }
    std::vector<StoredWord> stored;
    {
        VocabularyStore store;
        ASSERT_TRUE(store.Open(m_request.storePath).ok());
        ASSERT_TRUE(store.Lookup("en", wordsB, stored).ok());
    }
    // Compared by key: Genesis's "God" is Exodus's "god" when Exodus also
    // has the word in lower case, as the analysis then folds it.
    std::set<std::string> topKeys;
    for (const std::string& word : top50)
        topKeys.insert(WordText::Key(word));
    std::size_t knownInB = 0;
    for (std::size_t i = 0; i < wordsB.size(); ++i) {
        const bool top = topKeys.count(WordText::Key(wordsB[i])) > 0;
        // Works both ways: it fails for a top word that is not known and also for a known word
        // that is not a top word.
        EXPECT_EQ(stored[i].found && stored[i].status == WordStatus::Known, top) << wordsB[i];
        knownInB += top;
    }
    EXPECT_GE(knownInB, 45u) << "most of Genesis's commonest words are Exodus's too";
    const std::vector<TranslationFill> fills = TranslationsToFill(translationsB, stored);
    std::size_t filled = 0;
    for (const auto& [word, meaning] : translations) {
        // Compares the exact spelling, not the key as above. A translated word that Exodus does
        // not list is passed over and not counted.
        const auto at = std::find(wordsB.begin(), wordsB.end(), word);
        if (at == wordsB.end())
            continue;
        const std::size_t index = static_cast<std::size_t>(at - wordsB.begin());
        const auto fill =
            std::find_if(fills.begin(), fills.end(), [&](const TranslationFill& f) { return f.index == index; });
        // Must be fatal: the next line reads through fill, which end() does not allow.
        ASSERT_NE(fill, fills.end()) << word;
        EXPECT_EQ(fill->translation, meaning);
        ++filled;
    }
    // Without this the loop could pass by skipping nearly every word.
    EXPECT_GE(filled, 8u);
    EXPECT_EQ(fills.size(), filled) << "only what was translated is filled";

    // The coverage of Exodus, and the same counted by a separate program from
    // the listings alone.
    VocabRequest coverage = Request();
    coverage.file = bookB;
    const Result measured = Call(VocabCommands::Coverage, coverage);
    ASSERT_EQ(measured.status, 0) << measured.err;
    const std::vector<std::string> lines = Lines(measured.out);
    ASSERT_EQ(lines.size(), 3u);
    // rfind with position 0 can match only at the start of the line, so this tests for a prefix.
    EXPECT_EQ(lines[0].rfind("Known words: ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("Text covered: ", 0), 0u);
    EXPECT_EQ(lines[2].rfind("Words to 95%: ", 0), 0u);
    const std::string vocabulary =
        SaveOutput(m_folder, "vocabulary.tsv", Call(VocabCommands::KnownList, Request()).out);
    const std::string listing = SaveOutput(m_folder, "exodus.tsv", Call(VocabCommands::Words, coverage).out);
    const std::string oracle = RunProgram("python3 '" LEXIVORE_SOURCE_DIR "/tests/cli/coverage_oracle.py' '" +
                                          vocabulary + "' '" + listing + "'");
    // The texts are compared whole, so the oracle must agree on the wording and the rounding as
    // well as on the counts.
    EXPECT_EQ(measured.out, oracle);

    // Friday: a list of 200,000 words is imported, and the import is killed
    // while it writes. The store is then as before, or has the whole list.
    const std::string big = m_folder.File("big.tsv");
    {
        std::string text;
        // The words word0 to word199999 are all different. The check after the kill counts on none
        // of them being in the store yet, so that a finished import adds exactly 200,000 lines.
        for (int i = 0; i < 200000; ++i)
            text += "word" + std::to_string(i) + "\tlearning\tt\n";
        WriteBytes(big, text);
    }
    const std::string before = Call(VocabCommands::KnownList, Request()).out;
    const std::size_t linesBefore = Lines(before).size();
    // Measured before the fork, as earlier commands may have left a journal behind. Only growth
    // beyond this size shows that the import has begun to write.
    const off_t walBefore = JournalSize(m_request.storePath);
    // The import gets a process of its own, so that it can be killed without ending the test.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must leave through _exit. If it returned from here, it would run the rest of this
    // test and the tests after it a second time, next to the parent.
    if (child == 0) {
        VocabRequest import = Request();
        import.file = big;
        ::_exit(Call(VocabCommands::KnownImport, import).status);
    }
    KillWhenJournalGrows(child, m_request.storePath, walBefore);
    const Result after = Call(VocabCommands::KnownList, Request());
    ASSERT_EQ(after.status, 0) << after.err;
    const std::size_t linesAfter = Lines(after.out).size();
    // Both outcomes are allowed because the kill may come before or after the import is committed.
    // Any number in between would mean that part of a list was stored.
    EXPECT_TRUE(linesAfter == linesBefore || linesAfter == linesBefore + 200000)
        << linesBefore << " words before, " << linesAfter << " after";
    // The same number of lines could still hide a changed word or status, so the text is compared
    // too.
    if (linesAfter == linesBefore) {
        EXPECT_EQ(after.out, before);
    }
    // And the store takes changes as before.
    EXPECT_EQ(Call(VocabCommands::KnownAdd, Request({"manna"})).status, 0);
}

} // namespace
