// What a FreeDict definition's text is taken apart into: the headword and
// the senses that lookup prints and suggest fills in.
#include "dictionary/EntryText.h"

#include <gtest/gtest.h>

namespace {

// One definition and what Parse must make of it. The name becomes part of the test's name, so it
// has to be unique in the table and made of letters, digits or underscores, as GoogleTest demands.
// An empty senses list means that the definition has a headword line at most.
struct Case {
    const char* name;
    const char* definition;
    const char* headword;
    std::vector<std::string> senses;
};

// The shapes of Debian's dict-freedict-deu-eng, -spa-eng and -eng-spa.
const Case kCases[] = {
    {"LinesWithExamplesAndReferences",
     "Haus /h\xcb\x88"
     "a\xca\x8as/ <neut, n, sg>\nhouse <n>\n      \"ein Haus bauen\"  - build a house\n"
     " see: {H\xc3\xa4user}, {frei Haus}\n\n",
     "Haus",
     {"house <n>"}},
    {"DomainLabelAndSynonyms",
     "Haus /x/ <neut, n, sg>\n [adm.] establishment <n>, institution <n>\n   Synonyms: {Einrichtung}\n\n",
     "Haus",
     {"[adm.] establishment <n>, institution <n>"}},
    {"NumberedSenses",
     "abandonar /x/\n1. cede, give in,  give up\n2. abandon,\tforsake\n",
     "abandonar",
     {"cede, give in, give up", "abandon, forsake"}},
    {"NumberedSenseContinued", "a /x/\n1. at, to\n   toward\n2. in\n", "a", {"at, to toward", "in"}},
    {"OneLine", "house /haus/\ncasa\n", "house", {"casa"}},
    {"OnlyIndentedBody", "word\n      \"an example\"\n", "word", {"\"an example\""}},
    {"NoBody", "word /w/\n", "word", {}},
    {"BlankNumberedItem", "word\n1.  \n2. real\n3. \t\n", "word", {"real"}},
    {"Empty", "", "", {}},
    {"BlankLinesFirst", "\n\n  Wort <n>\nword\n", "Wort", {"word"}},
};

class EntryTextTest : public testing::TestWithParam<Case> {};

// Senses are compared as a whole list, so their order, their number and the spaces inside them
// count. In "1. cede, give in,  give up" the number goes and the double space becomes one.
TEST_P(EntryTextTest, FindsHeadwordAndSenses)
{
    const EntryText entry = EntryText::Parse(GetParam().definition);
    EXPECT_EQ(entry.headword, GetParam().headword);
    EXPECT_EQ(entry.senses, GetParam().senses);
}

INSTANTIATE_TEST_SUITE_P(FreeDict, EntryTextTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Parts in angle or square brackets go, and with them the space left before a comma: "as from
// [Br.] , as of [Am.]" becomes "as from, as of". A sense that is nothing but grammar gives an
// empty string, and a bracket that is never closed takes the rest of the text with it.
TEST(SuggestionTextTest, LeavesOutGrammarAndLabels)
{
    const std::pair<const char*, const char*> cases[] = {
        {"house <n>", "house"},
        {"[adm.] establishment <n>, institution <n>", "establishment, institution"},
        {"as from [Br.] , as of [Am.]", "as from, as of"},
        {"be ongoing <v>, be in progress <v>", "be ongoing, be in progress"},
        {"<n>", ""},
        {"cede, give in", "cede, give in"},
        {"unclosed <bracket", "unclosed"},
    };
    for (const auto& [sense, suggestion] : cases)
        EXPECT_EQ(SuggestionText(sense), suggestion) << sense;
}

} // namespace
