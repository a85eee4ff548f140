#include "settings/LanguageList.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

namespace {

const std::string kRaePath = "/draeI/SrvltGUIBusUsual?LEMA=%s";

struct LanguageCase {
    int index;
    const char* displayName;
    const char* nativeName;
    const char* code;
    bool hasDictionary;
};

std::ostream& operator<<(std::ostream& os, const LanguageCase& c)
{
    return os << "index " << c.index;
}

class LanguageTableTest : public ::testing::TestWithParam<LanguageCase> {};

// Stored indices refer to these positions, so the order is part of the
// settings format.
TEST_P(LanguageTableTest, RecordAtIndex)
{
    const LanguageCase& c = GetParam();
    const LanguageList list("http://dict.example");
    const Language& language = list.GetLanguage(c.index);
    EXPECT_EQ(language.m_displayName, c.displayName);
    EXPECT_EQ(language.m_nativeName, c.nativeName);
    EXPECT_EQ(language.m_code, c.code);
    const std::string expectedUrl = c.hasDictionary ? "http://dict.example" + kRaePath : "";
    EXPECT_EQ(language.m_dictionaryUrl, expectedUrl);
    EXPECT_EQ(list.GetDictionaryUrl(c.index), expectedUrl);
}

INSTANTIATE_TEST_SUITE_P(Table, LanguageTableTest,
    ::testing::Values(LanguageCase {0, "English", "English", "en", false},
                      LanguageCase {1, "Italian", "Italiano", "it", false},
                      LanguageCase {2, "Spanish", "Espaniol", "es", true}));

TEST(LanguageListTest, HoldsThreeLanguages)
{
    const LanguageList list;
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(LanguageList::kCount, list.GetCount());
}

TEST(LanguageListTest, DefaultDictionaryAddressIsAnHttpAddressWithTheFixedPath)
{
    const std::string url = LanguageList().GetDictionaryUrl(2);
    EXPECT_EQ(url.rfind("http", 0), 0u) << url;
    ASSERT_GT(url.size(), kRaePath.size());
    EXPECT_EQ(url.substr(url.size() - kRaePath.size()), kRaePath);
}

TEST(LanguageListTest, SetDictionaryHostReplacesTheHostAndDropsTrailingSlashes)
{
    LanguageList list("http://first.example");
    list.SetDictionaryHost("https://second.example//");
    EXPECT_EQ(list.GetDictionaryUrl(2), "https://second.example" + kRaePath);
    EXPECT_EQ(list.GetDictionaryUrl(0), "");
}

struct PairCase {
    int from;
    int to;
    const char* pair;
};

std::ostream& operator<<(std::ostream& os, const PairCase& c)
{
    return os << c.from << "->" << c.to;
}

class LanguagePairTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(LanguagePairTest, CodesJoinedByBar)
{
    const PairCase& c = GetParam();
    EXPECT_EQ(LanguageList().GetLanguagePair(c.from, c.to), c.pair);
}

INSTANTIATE_TEST_SUITE_P(Pairs, LanguagePairTest,
    ::testing::Values(PairCase {0, 1, "en|it"},
                      PairCase {1, 0, "it|en"},
                      PairCase {2, 1, "es|it"},
                      PairCase {0, 0, ""}, // same language: nothing to translate
                      PairCase {2, 2, ""},
                      PairCase {3, 0, ""},
                      PairCase {0, -1, ""},
                      PairCase {INT_MAX, 1, ""},
                      PairCase {INT_MIN, INT_MIN, ""}));

class LanguageBadIndexTest : public ::testing::TestWithParam<int> {};

TEST_P(LanguageBadIndexTest, GivesTheFirstRecordAndNoDictionary)
{
    const LanguageList list;
    EXPECT_EQ(&list.GetLanguage(GetParam()), &list.GetLanguage(0));
    EXPECT_EQ(list.GetDictionaryUrl(GetParam()), "");
    EXPECT_FALSE(list.IsValidIndex(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Indices, LanguageBadIndexTest,
                         ::testing::Values(3, -1, 1000000, INT_MAX, INT_MIN));

} // namespace
