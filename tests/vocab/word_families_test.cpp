// Word families on the dictionaries Debian installs, and on small ones made
// here for what those cannot show (encodings, the search order).

#include "../support/TempFolder.h"
#include "vocab/VocabularyPaths.h"
#include "vocab/WordFamilies.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace {

// head -> its forms, as sets, for comparing groupings.
std::map<std::string, std::set<std::string>> Families(const FamilyGrouping& grouping, std::span<const WordCount> words)
{
    // Sets make the comparison blind to the order of forms. Two families with the same head would
    // fall together into one entry here, so checks on how many families or forms there are use the
    // grouping itself.
    std::map<std::string, std::set<std::string>> out;
    for (const WordFamily& family : grouping.families)
        for (const std::string& form : WordFamilies::FormsOf(family, words))
            out[family.head].insert(form);
    return out;
}

// Passing nullptr for both settings leaves the default folders, so the result depends on what the
// machine has installed.
FamilyGrouping GroupOnSystem(std::span<const WordCount> words, const char* language)
{
    const std::vector<std::string> folders = VocabularyPaths::DictionaryFolders(nullptr);
    return WordFamilies::Group(words, language, folders, VocabularyPaths::WordNetFolder(nullptr));
}

// The language also becomes the test's name suffix, so it must be unique among the cases and hold
// only characters GoogleTest allows in a name.
struct LanguageCase {
    const char* language;
    std::vector<WordCount> words;
    std::map<std::string, std::set<std::string>> expected; // the families that must be there
};

class SystemDictionaryTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(SystemDictionaryTest, GroupsFormsUnderTheirDictionaryForm)
{
    const LanguageCase& c = GetParam();
    const FamilyGrouping grouping = GroupOnSystem(c.words, c.language);
    ASSERT_TRUE(grouping.grouped) << grouping.message
                                  << " (scripts/test installs the hunspell-en-us, hunspell-en-gb, hunspell-es and "
                                     "hunspell-it dictionaries and wordnet-base)";
    const auto families = Families(grouping, c.words);
    for (const auto& [head, forms] : c.expected) {
        auto it = families.find(head);
        // This has to stop the test, since the next line dereferences the iterator.
        ASSERT_NE(it, families.end()) << "no family " << head;
        // The whole set is compared, so a form too many fails as well as one missing: "things"
        // under "the" would show up here as a missing form of "thing".
        EXPECT_EQ(it->second, forms) << head;
    }
    // Every word is in exactly one family, and the counts add up.
    std::int64_t total = 0;
    std::size_t forms = 0;
    for (const WordFamily& family : grouping.families) {
        std::int64_t sum = 0;
        // A family holds indices into the words that were grouped, not the words themselves, so
        // they mean something only with that same list in the same order. For "run" they pick 4 +
        // 3 + 2 + 1 = 10.
        for (std::size_t i : family.forms)
            sum += c.words[i].count;
        EXPECT_EQ(family.count, sum) << family.head;
        total += family.count;
        forms += family.forms.size();
    }
    // A word left out makes this sum smaller and a word put in two families makes it larger. The
    // English case must come to 14 forms with a total count of 38.
    EXPECT_EQ(forms, c.words.size());
    std::int64_t expectedTotal = 0;
    for (const WordCount& w : c.words)
        expectedTotal += w.count;
    EXPECT_EQ(total, expectedTotal);
}

// A head need not be among the words: "mouse", "go", "correr", "parlare" and "ragazzo" come only
// from the dictionaries. The head takes the dictionary's case while the form keeps its own, as
// with "the" and "The".
INSTANTIATE_TEST_SUITE_P(
    Debian, SystemDictionaryTest,
    ::testing::Values(
        LanguageCase{"en",
                     {{"runs", 4},
                      {"running", 3},
                      {"ran", 2},
                      {"run", 1},
                      {"houses", 5},
                      {"house", 2},
                      {"mice", 1},
                      {"went", 2},
                      {"The", 9},
                      {"things", 2},
                      {"thing", 1},
                      {"his", 3},
                      {"hissing", 1},
                      {"king", 2}},
                     {{"run", {"runs", "running", "ran", "run"}},
                      {"house", {"houses", "house"}},
                      {"mouse", {"mice"}},
                      {"go", {"went"}},
                      {"the", {"The"}},
                      // What a spelling dictionary also derives, and no
                      // family should: "things" from "the", "his" from
                      // "hi", "king" from "k", "hissing" from "his".
                      {"thing", {"things", "thing"}},
                      {"his", {"his"}},
                      {"hiss", {"hissing"}},
                      {"king", {"king"}}}},
        LanguageCase{"es",
                     {{"casas", 3}, {"casa", 2}, {"perros", 2}, {"perro", 1}, {"corriendo", 1}},
                     {{"casa", {"casas", "casa"}}, {"perro", {"perros", "perro"}}, {"correr", {"corriendo"}}}},
        LanguageCase{
            "it",
            {{"parlo", 1}, {"parla", 3}, {"parliamo", 1}, {"parlano", 2}, {"gatti", 2}, {"gatto", 1}, {"ragazzi", 1}},
            {{"parlare", {"parlo", "parla", "parliamo", "parlano"}},
             {"gatto", {"gatti", "gatto"}},
             {"ragazzo", {"ragazzi"}}}}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.language); });

// Families are ranked by the sum of their forms' counts, not by input order: "runs" and "ran" make
// 2 + 2 = 4 and pass "house" with 1, though it is listed first.
TEST(WordFamiliesTest, TheMostFrequentFamilyComesFirst)
{
    const std::vector<WordCount> words = {{"house", 1}, {"runs", 2}, {"ran", 2}};
    const FamilyGrouping grouping = GroupOnSystem(words, "en");
    ASSERT_TRUE(grouping.grouped);
    ASSERT_EQ(grouping.families.size(), 2u);
    EXPECT_EQ(grouping.families[0].head, "run");
    EXPECT_EQ(grouping.families[0].count, 4);
    EXPECT_EQ(grouping.families[1].head, "house");
    const std::vector<std::string>& sources = grouping.sources;
    // The sources are searched rather than compared as a list, so other installed English
    // dictionaries may stand beside this one in any order.
    EXPECT_NE(std::find(sources.begin(), sources.end(), "en_US"), sources.end());
    EXPECT_NE(std::find(sources.begin(), sources.end(), "WordNet exceptions"), sources.end());
}

TEST(WordFamiliesTest, WithoutADictionaryEveryWordStandsAlone)
{
    // The empty folder stands in for both the dictionary folder and the WordNet folder, so nothing
    // installed on the machine can take part.
    TempFolder empty("lexivore-dic");
    const std::vector<WordCount> words = {{"runs", 2}, {"run", 1}};
    const std::vector<std::string> folders = {empty.Path()};
    const FamilyGrouping grouping = WordFamilies::Group(words, "en", folders, empty.Path());
    EXPECT_FALSE(grouping.grouped);
    EXPECT_NE(grouping.message.find("\"en\""), std::string::npos) << grouping.message;
    EXPECT_NE(grouping.message.find(empty.Path()), std::string::npos) << "the message says where it looked";
    // Even when grouped is false the families are filled in, one for each word with the word as
    // its head, so a caller can still show them.
    ASSERT_EQ(grouping.families.size(), 2u);
    EXPECT_EQ(grouping.families[0].head, "runs");
    EXPECT_EQ(grouping.families[1].head, "run");
}

TEST(WordFamiliesTest, AFamilyHasAStatusWhenAllItsFormsAgree)
{
    WordFamily family;
    // Index 1 is left out on purpose: its New must not count in the first check, where 0 and 2 are
    // both Known. In the second, 0 is Known and 2 is New, so there is no common status.
    family.forms = {0, 2};
    EXPECT_EQ(
        WordFamilies::StatusOf(family, std::vector<WordStatus>{WordStatus::Known, WordStatus::New, WordStatus::Known}),
        WordStatus::Known);
    EXPECT_EQ(
        WordFamilies::StatusOf(family, std::vector<WordStatus>{WordStatus::Known, WordStatus::New, WordStatus::New}),
        std::nullopt);
    const std::vector<WordCount> words = {{"runs", 1}, {"house", 1}, {"ran", 1}};
    EXPECT_EQ(WordFamilies::FormsOf(family, words), (std::vector<std::string>{"runs", "ran"}));
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    // Binary mode keeps the bytes as given, which the Latin-1 dictionary needs. The temporary
    // stream is closed at the end of the statement, so the file is complete before anyone reads
    // it.
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(FamilyDictionaryTest, FindsEachDictionaryOnceOwnRegionFirst)
{
    TempFolder folder("lexivore-dic");
    for (const char* name : {"xx", "xx_AB", "xx_XX", "xxx_XX", "yy_XX"}) {
        WriteFile(folder.File(std::string(name) + ".aff"), "SET UTF-8\n");
        WriteFile(folder.File(std::string(name) + ".dic"), "1\nword\n");
    }
    // A region without its own files, as Debian links es_AR to es_ES.
    std::filesystem::create_symlink("xx_XX.aff", folder.File("xx_YY.aff"));
    // The link targets are relative and resolve against the folder the links lie in, so xx_YY
    // leads to the xx_XX files written above.
    std::filesystem::create_symlink("xx_XX.dic", folder.File("xx_YY.dic"));
    // A .dic without its .aff is no dictionary.
    WriteFile(folder.File("xx_ZZ.dic"), "1\nword\n");

    const std::vector<std::string> folders = {folder.Path()};
    std::vector<std::string> names;
    for (const FamilyDictionary::Found& f : FamilyDictionary::FindDictionaries("XX", folders))
        names.push_back(f.name);
    // The language matches whatever its case, and as a whole, so "xxx_XX" stays out. The bare name
    // comes first, then the region that repeats the language, then the others; plain alphabetical
    // order would put xx_AB before xx_XX. The linked xx_YY is the same dictionary as xx_XX and is
    // not listed again.
    EXPECT_EQ(names, (std::vector<std::string>{"xx", "xx_XX", "xx_AB"}));
}

TEST(FamilyDictionaryTest, SpeaksTheDictionarysOwnEncoding)
{
    TempFolder folder("lexivore-dic");
    // An ISO 8859-1 dictionary: "café" with a plural rule, in Latin-1 bytes.
    WriteFile(folder.File("xx.aff"), "SET ISO8859-1\nSFX S Y 1\nSFX S 0 s .\n");
    // The single byte E9 is é in Latin-1, and /S ties the word to the suffix rule above, which
    // adds "s" and strips nothing.
    WriteFile(folder.File("xx.dic"), "1\ncaf\xE9/S\n");
    const std::vector<std::string> folders = {folder.Path()};
    std::string message;
    const auto dictionary = FamilyDictionary::Open("xx", folders, folder.Path(), message);
    ASSERT_TRUE(dictionary) << message;
    // Callers speak UTF-8 whatever the dictionary's encoding: "CAFÉS" goes in with a two-byte É
    // and the stem comes back as UTF-8 "café", in lower case.
    const FamilyDictionary::Analysis plural = dictionary->Analyse("CAF\xC3\x89S");
    EXPECT_TRUE(plural.known);
    EXPECT_FALSE(plural.rootEverywhere);
    EXPECT_EQ(plural.stems, std::vector<std::string>{"caf\xC3\xA9"});
    EXPECT_TRUE(plural.irregular.empty());
    const FamilyDictionary::Analysis root = dictionary->Analyse("caf\xC3\xA9");
    // The entry itself is a root and so has no stems to list, whereas the plural is known only
    // through the suffix rule.
    EXPECT_TRUE(root.rootEverywhere);
    EXPECT_TRUE(root.stems.empty());
    EXPECT_FALSE(dictionary->Analyse("unknown").known);
}

TEST(FamilyDictionaryTest, DicpathComesBeforeTheSystemFolders)
{
    const std::vector<std::string> folders = VocabularyPaths::DictionaryFolders("/opt/dicts::/home/me/dicts");
    // The value is split at colons, the empty piece between the two colons is dropped, and the
    // system folders follow in a fixed order.
    EXPECT_EQ(folders,
              (std::vector<std::string>{"/opt/dicts", "/home/me/dicts", "/usr/share/hunspell", "/usr/share/myspell"}));
    EXPECT_EQ(VocabularyPaths::DictionaryFolders(nullptr).size(), 2u);
}

TEST(VocabularyPathsTest, TheStoreLivesInTheDataFolder)
{
    // The slash at the end of the data folder is not doubled in the path.
    EXPECT_EQ(VocabularyPaths::DefaultStore("/x/data/", "/home/me"), "/x/data/Lexivore/vocabulary.sqlite");
    EXPECT_EQ(VocabularyPaths::DefaultStore(nullptr, "/home/me"), "/home/me/.local/share/Lexivore/vocabulary.sqlite");
    EXPECT_EQ(VocabularyPaths::DefaultStore("relative", "/home/me"), "/home/me/.local/share/Lexivore/vocabulary.sqlite")
        << "a relative XDG_DATA_HOME is ignored, as the freedesktop rules say";
    // With neither folder given there is nowhere to put the store, and the empty path tells the
    // caller so.
    EXPECT_EQ(VocabularyPaths::DefaultStore(nullptr, nullptr), "");
}

} // namespace
