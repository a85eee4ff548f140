// lookup, dictionaries and suggest through the real lexivore-cli, over
// dictionaries in a folder of the test's own: one built here (a plain .dict
// with its index) and copies of Debian's FreeDict Spanish-English and
// English-Spanish, whole or cut short.
#include "core/WordDataList.h"
#include "persist/AnalysisFile.h"
#include "tests/cli/CliProcess.h"
#include "tests/dictionary/DictdBytes.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The trailing slash matters: names are appended to it directly.
const std::string kSystem = "/usr/share/dictd/";

// A dictionary written as dictfmt writes one.
void WriteDictionary(const std::string& folder, const std::string& name,
                     const std::vector<std::pair<std::string, std::string>>& entries)
{
    // The index holds the places of the definitions inside the text, so the two files belong
    // together and must come from the same call.
    const auto [index, text] = DictdBytes::IndexAndText(entries);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a child process reads it. Binary mode keeps the byte offsets of the index true.
    std::ofstream(folder + "/" + name + ".dict", std::ios::binary) << text;
    std::ofstream(folder + "/" + name + ".index", std::ios::binary) << index;
}

class CliDictionaryTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.ok());
        m_dictionaries = m_folder.File("dictionaries");
        fs::create_directory(m_dictionaries);
        // The machine's own dictionaries stay out of every run.
        qputenv("LEXIVORE_DICTIONARIES", QByteArray::fromStdString(m_dictionaries));
        // Two entries share the key "casa", one headed "casa" and one "Casa", to test how
        // spellings are ranked. The 00databaseshort entry describes the dictionary and is not
        // counted as a word, so this one has three entries.
        WriteDictionary(m_dictionaries, "freedict-ita-eng",
                        {{"00databaseshort", "00-database-short\n     Italian-English test dictionary\n"},
                         {"casa", "casa /ˈkaːsa/ <n>\n1. house,  home\n2. family\n"},
                         {"casa", "Casa /x/\nCasa (a name)\n"},
                         {"gatto", "gatto <n>\ncat <n>\n      \"il gatto nero\" - the black cat\n see: {gatti}\n"}});
        // Named as no pair: the description names one.
        WriteDictionary(m_dictionaries, "mydict",
                        {{"00databaseshort", "00-database-short\nFrench-English words\n"}, {"chat", "chat\ncat\n"}});
    }
    // The environment belongs to the whole test process, so the variable would otherwise reach
    // later tests, pointing to a folder that is gone.
    void TearDown() override { qunsetenv("LEXIVORE_DICTIONARIES"); }

    // Returns false when the package is not installed, so that the caller can skip. A cut shortens
    // only the copied text; the index stays whole and still points to definitions beyond the new
    // end.
    bool CopyFreeDict(const std::string& name, std::size_t cutFromEnd = 0)
    {
        if (!fs::exists(kSystem + name + ".dict.dz"))
            return false;
        fs::copy_file(kSystem + name + ".index", m_dictionaries + "/" + name + ".index");
        fs::copy_file(kSystem + name + ".dict.dz", m_dictionaries + "/" + name + ".dict.dz");
        if (cutFromEnd > 0)
            fs::resize_file(m_dictionaries + "/" + name + ".dict.dz",
                            fs::file_size(m_dictionaries + "/" + name + ".dict.dz") - cutFromEnd);
        return true;
    }

    TempFolder m_folder;
    std::string m_dictionaries;
};

TEST_F(CliDictionaryTest, ListsTheDictionariesWithTheirPairsAndEntries)
{
    const CliRun run = RunCli({"dictionaries"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The first pair comes from the name, with ita and eng shortened to it and en. "mydict" names
    // no pair, so its fr and en come from the description "French-English words".
    EXPECT_EQ(run.out, "freedict-ita-eng\tit\ten\t3\nmydict\tfr\ten\t1\n");
}

TEST_F(CliDictionaryTest, AFolderGivenComesFirstAndHidesTheSameName)
{
    const std::string other = m_folder.File("other");
    fs::create_directory(other);
    WriteDictionary(other, "freedict-ita-eng", {{"cane", "cane\ndog\n"}});
    // Both folders hold a freedict-ita-eng, and the first one given wins: "cane" exists in that
    // one alone.
    const CliRun run =
        RunCli({"lookup", "cane", "--from", "it", "--to", "en", "--dictionaries", QString::fromStdString(other),
                "--dictionaries", QString::fromStdString(m_dictionaries)});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "freedict-ita-eng\tcane\tdog\n");
    // "casa" is in the hidden dictionary of the same name, which the environment variable still
    // points to. Status 4 shows that the two are not merged.
    EXPECT_EQ(RunCli({"lookup", "casa", "--from", "it", "--to", "en", "--dictionaries", QString::fromStdString(other)})
                  .exitCode,
              4);
    // An empty folder name is a mistake in the command line, with status 1, and not a search that
    // found nothing, with status 4.
    const CliRun empty = RunCli({"dictionaries", "--dictionaries", ""});
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_NE(empty.err.find("--dictionaries needs a folder"), std::string::npos) << empty.err;
}

TEST_F(CliDictionaryTest, PrintsEachSenseOfEachEntryAsWrittenFirst)
{
    // The expected lines also show how an entry is cleaned: the headword line and the sense
    // numbers go, the double space in "house,  home" becomes one, and the example and the "see:"
    // line under "gatto" are left out. "GATTO" matches no headword as written and is found by its
    // folded key.
    const struct {
        const char* word;
        const char* out;
    } cases[] = {
        // "Casa" as written leads; then the others of the folded key.
        {"Casa", "freedict-ita-eng\tCasa\tCasa (a name)\nfreedict-ita-eng\tcasa\thouse, home\n"
                 "freedict-ita-eng\tcasa\tfamily\n"},
        {"casa", "freedict-ita-eng\tcasa\thouse, home\nfreedict-ita-eng\tcasa\tfamily\n"
                 "freedict-ita-eng\tCasa\tCasa (a name)\n"},
        {"GATTO", "freedict-ita-eng\tgatto\tcat <n>\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli({"lookup", c.word, "--from", "it", "--to", "en"});
        EXPECT_EQ(run.exitCode, 0) << c.word << run.err;
        EXPECT_EQ(run.out, c.out) << c.word;
    }
}

TEST_F(CliDictionaryTest, SaysWhenNothingOrNoDictionaryIsThere)
{
    // Both failures here give status 4, so the message alone tells a word that is not listed from
    // a pair of languages without a dictionary.
    const CliRun missing = RunCli({"lookup", "cavallo", "--from", "it", "--to", "en"});
    EXPECT_EQ(missing.exitCode, 4);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("\"cavallo\" is not in the dictionaries from it to en"), std::string::npos)
        << missing.err;
    const CliRun none = RunCli({"lookup", "Haus", "--from", "de", "--to", "en"});
    EXPECT_EQ(none.exitCode, 4);
    EXPECT_NE(none.err.find("no dictionary from de to en is installed"), std::string::npos) << none.err;
}

TEST_F(CliDictionaryTest, SearchesTheOppositeDirectionInReverse)
{
    const CliRun run = RunCli({"lookup", "cat", "--from", "en", "--to", "it"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The second column is the word searched for and the third the headword whose translation
    // matched. The "<n>" after "cat" in the entry does not prevent the match.
    EXPECT_EQ(run.out, "freedict-ita-eng\tcat\tgatto\n");
    EXPECT_NE(run.err.find("no dictionary from en to it is installed; searched freedict-ita-eng in reverse"),
              std::string::npos)
        << run.err;
}

TEST_F(CliDictionaryTest, FindsTheDictionaryFormOfAFormTheDictionaryLacks)
{
    // The lookup needs the dictionary for the entry and the Spanish Hunspell word list to get from
    // "casas" to "casa"; without either one the test is skipped.
    if (!CopyFreeDict("freedict-spa-eng") || !fs::exists("/usr/share/hunspell/es_ES.dic"))
        GTEST_SKIP() << "needs dict-freedict-spa-eng and hunspell-es";
    const CliRun run = RunCli({"lookup", "casas", "--from", "es", "--to", "en"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "freedict-spa-eng\tcasa\thouse\n");
    EXPECT_NE(run.err.find("these entries are of its dictionary form \"casa\""), std::string::npos) << run.err;
}

TEST_F(CliDictionaryTest, ADamagedDictionaryIsSaidAndTheOthersStillAnswer)
{
    // The last 2,000 bytes cut: the words of the last chunk are lost.
    if (!CopyFreeDict("freedict-spa-eng", 2000))
        GTEST_SKIP() << "needs dict-freedict-spa-eng";
    // "zapato" is still in the whole index, but its text lay in the bytes cut off. That must be
    // reported as damage with status 2, not as an unknown word with status 4.
    const CliRun lost = RunCli({"lookup", "zapato", "--from", "es", "--to", "en"});
    EXPECT_EQ(lost.exitCode, 2) << lost.out;
    EXPECT_NE(lost.err.find("freedict-spa-eng.dict.dz: is damaged: the file ends before the text a definition lies in"),
              std::string::npos)
        << lost.err;
    // "abajo" lies near the start of the text, before the cut, so the same file still answers for
    // it.
    const CliRun early = RunCli({"lookup", "abajo", "--from", "es", "--to", "en"});
    EXPECT_EQ(early.exitCode, 0) << early.err;
    EXPECT_EQ(early.out, "freedict-spa-eng\tabajo\tbelow, downstairs, underneath\n");
}

TEST_F(CliDictionaryTest, SuggestFillsOnlyEmptyTranslations)
{
    WordDataList list;
    // The four words cover the cases: an empty translation that gets filled, one that must be
    // kept, a capitalised spelling with an entry of its own, and a word that is in no dictionary.
    for (const auto& [word, translation] : std::vector<std::pair<std::string, std::string>>{
             {"gatto", ""}, {"casa", "dimora"}, {"Casa", ""}, {"cavallo", ""}}) {
        WordData entry;
        entry.m_word = word;
        entry.m_translation = translation;
        entry.m_count = 1;
        list.InsertEntry(entry);
    }
    const std::string input = m_folder.File("in.cool");
    ASSERT_TRUE(AnalysisFile::Save(input, list).ok());
    const std::string output = m_folder.File("out.cool");
    const CliRun run = RunCli(
        {"suggest", QString::fromStdString(input), "-o", QString::fromStdString(output), "--from", "it", "--to", "en"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The two are "gatto" and "Casa": "casa" already has a translation and "cavallo" has no entry.
    EXPECT_EQ(run.out, "Words with a suggestion: 2\n");
    WordDataList suggested;
    ASSERT_TRUE(AnalysisFile::Load(output, suggested).ok());
    const std::pair<const char*, const char*> expected[] = {
        {"gatto", "cat"}, {"casa", "dimora"}, {"Casa", "Casa (a name)"}, {"cavallo", ""}};
    for (const auto& [word, translation] : expected) {
        const auto entry = suggested.Words().Get(word);
        ASSERT_TRUE(entry) << word;
        EXPECT_EQ(entry->translation, translation) << word;
    }
    // The output may not be the input.
    EXPECT_EQ(RunCli({"suggest", QString::fromStdString(input), "-o", QString::fromStdString(input), "--from", "it",
                      "--to", "en"})
                  .exitCode,
              2);
}

} // namespace
