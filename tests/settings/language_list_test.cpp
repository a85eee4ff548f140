/*
 * Checks the language table from four sides: fixed records at known indices, rules that hold for
 * each record, the links built from the table, and indices that lie outside it. The index is the
 * common key: GetLanguage and GetDictionaryUrl take one, MakeContextPageLinks takes two, and
 * IndexOf gives it back for a code. The parameterised suites run one test body over a list of
 * cases.
 */
#include "settings/AppSettings.h"
#include "settings/LanguageList.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <set>
#include <string>

namespace {

struct LanguageCase {
    int index;
    const char* displayName;
    const char* nativeName;
    const char* code;
};

// GoogleTest finds this through the namespace of LanguageCase and prints a failing case with it;
// without it the struct would show as raw bytes.
std::ostream& operator<<(std::ostream& os, const LanguageCase& c)
{
    return os << "index " << c.index;
}

class LanguageTableTest : public ::testing::TestWithParam<LanguageCase> {};

// Stored indices refer to these positions, so the order is part of the
// settings format: the first three keep their places, the rest follow.
TEST_P(LanguageTableTest, RecordAtIndex)
{
    const LanguageCase& c = GetParam();
    const LanguageList list;
    const Language& language = list.GetLanguage(c.index);
    EXPECT_EQ(language.m_displayName, c.displayName);
    EXPECT_EQ(language.m_nativeName, c.nativeName);
    EXPECT_EQ(language.m_code, c.code);
    EXPECT_EQ(list.IndexOf(c.code), c.index);
}

// Entries 12 and 20 lie well past the first ones: a language inserted at 5, say, would move
// Russian to 13 and fail here.
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageTableTest,
    ::testing::Values(LanguageCase{0, "English", "English", "en"}, LanguageCase{1, "Italian", "Italiano", "it"},
                      LanguageCase{2, "Spanish", "Espa\u00f1ol", "es"},
                      LanguageCase{3, "French", "Fran\u00e7ais", "fr"},
                      LanguageCase{12, "Russian", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439", "ru"},
                      LanguageCase{20, "Chinese", "\u4e2d\u6587", "zh"}));

TEST(LanguageListTest, HoldsTwentyAndMoreLanguagesEachWithACodeAndADictionary)
{
    const LanguageList list;
    EXPECT_GE(list.GetCount(), 20);
    EXPECT_EQ(LanguageList::Count(), list.GetCount());
    std::set<std::string> codes;
    for (int i = 0; i < list.GetCount(); ++i) {
        const Language& language = list.GetLanguage(i);
        SCOPED_TRACE(language.m_displayName);
        EXPECT_EQ(language.m_code.size(), 2u);
        // insert reports false for a code already in the set. With two records under one code,
        // IndexOf could name only one of them.
        EXPECT_TRUE(codes.insert(language.m_code).second) << "a code twice";
        EXPECT_FALSE(language.m_nativeName.empty());
        // With start position 0, rfind can match only at the very beginning, so this is a prefix
        // test.
        EXPECT_EQ(language.m_dictionaryUrl.rfind("https://", 0), 0u) << language.m_dictionaryUrl;
        EXPECT_NE(language.m_dictionaryUrl.find("%s"), std::string::npos);
    }
    for (const char* code : {"en", "it", "es", "fr", "de", "pt", "ca", "ro", "nl", "sv", "pl",
                             "cs", "ru", "uk", "el", "tr", "ar", "he", "hi", "zh", "ja", "ko"})
        EXPECT_GE(list.IndexOf(code), 0) << code;
    EXPECT_EQ(list.IndexOf("xx"), -1);
}

TEST(LanguageListTest, DictionariesAreWiktionaryButSpanishHasTheAcademysOwn)
{
    // Both trailing slashes must go before "/%s" is added. The host given here replaces the
    // Spanish dictionary, while English and Russian keep theirs.
    const LanguageList list("https://dict.example//");
    EXPECT_EQ(list.GetDictionaryUrl(LanguageList::kSpanish), "https://dict.example/%s");
    EXPECT_EQ(list.GetDictionaryUrl(LanguageList::kEnglish), "https://en.wiktionary.org/wiki/%s#English");
    EXPECT_EQ(list.GetDictionaryUrl(list.IndexOf("ru")), "https://en.wiktionary.org/wiki/%s#Russian");
    EXPECT_EQ(LanguageList().GetDictionaryUrl(LanguageList::kSpanish), "https://dle.rae.es/%s");
}

struct LinksCase {
    int from;
    int to;
    const char* fromCode; // "" when there is nothing to translate
    const char* toCode;
};

std::ostream& operator<<(std::ostream& os, const LinksCase& c)
{
    return os << c.from << "->" << c.to;
}

class ContextLinksTest : public ::testing::TestWithParam<LinksCase> {};

TEST_P(ContextLinksTest, TranslateBetweenTwoDifferentLanguagesOfTheTable)
{
    const LinksCase& c = GetParam();
    AppSettings settings;
    settings.m_translationHost = "https://tr.example";
    const ContextPageLinks links = LanguageList().MakeContextPageLinks(settings, c.from, c.to);
    EXPECT_EQ(links.fromCode, c.fromCode);
    EXPECT_EQ(links.toCode, c.toCode);
    EXPECT_EQ(links.Translates(), *c.fromCode != '\0');
    // The template is filled in even for a pair that gives no codes, so it cannot tell whether
    // there is something to translate.
    EXPECT_EQ(links.translationTemplate, "https://tr.example/?sl=%s&tl=%s&text=%s&op=translate");
}

// One bad index blanks both codes: 0->-1 gives no "en" either, although 0 is valid.
INSTANTIATE_TEST_SUITE_P(Pairs, ContextLinksTest,
                         ::testing::Values(LinksCase{0, 1, "en", "it"}, LinksCase{1, 0, "it", "en"},
                                           LinksCase{2, 12, "es", "ru"},
                                           LinksCase{0, 0, "", ""}, // same language: nothing to translate
                                           LinksCase{2, 2, "", ""}, LinksCase{999, 0, "", ""}, LinksCase{0, -1, "", ""},
                                           LinksCase{INT_MAX, 1, "", ""}, LinksCase{INT_MIN, INT_MIN, "", ""}));

class LanguageBadIndexTest : public ::testing::TestWithParam<int> {};

TEST_P(LanguageBadIndexTest, GivesTheFirstRecordAndNoDictionary)
{
    const LanguageList list;
    // Comparing addresses shows that the fallback is record 0 itself, not a copy with equal text.
    EXPECT_EQ(&list.GetLanguage(GetParam()), &list.GetLanguage(0));
    // The fallback must not reach this far, or an unknown language would get the English
    // dictionary.
    EXPECT_EQ(list.GetDictionaryUrl(GetParam()), "");
    EXPECT_FALSE(list.IsValidIndex(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Indices, LanguageBadIndexTest,
                         ::testing::Values(LanguageList::Count(), -1, 1000000, INT_MAX, INT_MIN));

} // namespace
