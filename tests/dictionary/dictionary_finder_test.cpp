// Which dictionaries are found where, and the languages each one joins.
#include "dictionary/DictionaryFinder.h"

#include <gtest/gtest.h>

namespace {

// PairFromName is checked on bare file names without folder or suffix. Three-letter codes come
// back as two letters where the table expects it, as with deu to de, while kur passes through as
// it is.
TEST(DictionaryFinderTest, TakesThePairFromTheName)
{
    const struct {
        const char* name;
        const char* from;
        const char* to;
    } cases[] = {
        {"freedict-deu-eng", "de", "en"},
        {"freedict-spa-eng", "es", "en"},
        {"fd-eng-spa", "en", "es"},
        {"ita-eng", "it", "en"},
        {"freedict-fra-deu", "fr", "de"},
        {"freedict-kur-eng", "kur", "en"},
        // ISO 639-2/B and two-letter codes name languages too.
        {"freedict-ger-eng", "de", "en"},
        {"de-en", "de", "en"},
        // No pair: one part, long parts, digits, an unknown two-letter code.
        {"gcide", "", ""},
        {"wn", "", ""},
        {"freedict-english-spanish", "", ""},
        {"dict-d3-en", "", ""},
        {"jargon", "", ""},
    };
    for (const auto& c : cases) {
        // Both halves are compared on their own, so a name without a pair has to give two empty
        // strings, not one code and a blank.
        const auto [from, to] = DictionaryFinder::PairFromName(c.name);
        EXPECT_EQ(from, c.from) << c.name;
        EXPECT_EQ(to, c.to) << c.name;
    }
}

// The pair is expected from the language names that open the description, joined by a hyphen with
// or without spaces around it. "English and Spanish words" names two languages but joins them with
// no hyphen, so it gives nothing.
TEST(DictionaryFinderTest, TakesThePairFromTheDescription)
{
    const struct {
        const char* description;
        const char* from;
        const char* to;
    } cases[] = {
        {"German - English Ding/FreeDict dictionary ver. 1.9-fd1", "de", "en"},
        {"Spanish-English FreeDict Dictionary ver. 0.3.1", "es", "en"},
        {"English-Spanish FreeDict Dictionary", "en", "es"},
        {"WordNet (r) 3.0 (2006)", "", ""},
        {"English and Spanish words", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const auto [from, to] = DictionaryFinder::PairFromDescription(c.description);
        EXPECT_EQ(from, c.from) << c.description;
        EXPECT_EQ(to, c.to) << c.description;
    }
}

TEST(DictionaryFinderTest, SearchesGivenFoldersThenTheEnvironmentsOrTheSystems)
{
    const std::vector<std::string> given = {"/a", "/b"};
    // A null second argument stands for a variable that is not set, and then the system's folder
    // follows the given ones.
    EXPECT_EQ(DictionaryFinder::Folders(given, nullptr), (std::vector<std::string>{"/a", "/b", "/usr/share/dictd"}));
    // The value is split at its colons and empty pieces are dropped: "/c::/d:" gives /c and /d.
    // Being set, it takes the place of the system's folder.
    EXPECT_EQ(DictionaryFinder::Folders(given, "/c::/d:"), (std::vector<std::string>{"/a", "/b", "/c", "/d"}));
    // Set but empty: no folder but those given, not the system's.
    EXPECT_EQ(DictionaryFinder::Folders({}, ""), std::vector<std::string>{});
}

} // namespace
