/*
 * Runs LoadSettings and SaveSettings against a store in memory that holds values as text and logs
 * each access. Tests plant raw text and check the fields it loads into, or save fields and check
 * the text and the order of access. Loading does the repair work: missing or malformed values
 * become defaults, trailing slashes go, and bad language indices are reset. The round trip
 * therefore holds only for values that loading leaves alone, and the install path is outside it
 * because it is read but not saved.
 */
#include "settings/SettingsStorage.h"

#include "MemoryProfileStore.h"
#include "settings/LanguageList.h"
#include "settings/SignedLimit.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Kind = MemoryProfileStore::AccessKind;
using Access = MemoryProfileStore::Access;

// The section is spelled out here instead of being taken from the code under test, so a renamed
// section, which would orphan the stored settings, fails these tests.
const std::string kSection = "Version 1.1";

// The fallback export folder is handed to LoadSettings by the caller; the other first-run values
// come with AppSettings itself.
SettingsDefaults DocumentsDefaults()
{
    SettingsDefaults defaults;
    defaults.m_lastExportDir = "/home/ana/Documents";
    return defaults;
}

// Settings that differ from the first-run values in every field.
AppSettings Customised()
{
    AppSettings settings;
    settings.m_dialogFlags = 6;
    settings.m_flags = 0;
    settings.m_langFrom = 2;
    settings.m_langTo = 0;
    // Spaces and accented letters here and in the paths below show that strings come back from the
    // store unaltered.
    settings.m_lastExportDir = "/home/ana/quiz lists/verbi è più";
    settings.m_htmlMaxCount = 50;
    settings.m_htmlMinCount = 0;
    // A negative limit means switched off with the number kept: this is off with 250.
    settings.m_htmlMaxEntries = -250;
    // The hosts carry no trailing slash because loading strips it, and the round trip would then
    // not compare equal.
    settings.m_translationHost = "https://translate.example";
    settings.m_dictionaryHost = "http://dict.example";
    settings.m_webSiteHost = "www.example.org";
    settings.m_vocabularyStore = "/home/ana/vocabulário/mine.sqlite";
    settings.m_hideUnderstood = true;
    settings.m_dictionaryFolder = "/home/ana/diccionários";
    settings.m_dictionaryPaneShown = true;
    settings.m_dictionaryPaneArea = 1;
    return settings;
}

// m_installFolder is left out because saving does not write it. A newly stored field must be added
// both here and in Customised(), or the round trip cannot notice that it gets lost.
void ExpectSameStoredFields(const AppSettings& actual, const AppSettings& expected)
{
    EXPECT_EQ(actual.m_dialogFlags, expected.m_dialogFlags);
    EXPECT_EQ(actual.m_flags, expected.m_flags);
    EXPECT_EQ(actual.m_langFrom, expected.m_langFrom);
    EXPECT_EQ(actual.m_langTo, expected.m_langTo);
    EXPECT_EQ(actual.m_lastExportDir, expected.m_lastExportDir);
    EXPECT_EQ(actual.m_htmlMaxCount, expected.m_htmlMaxCount);
    EXPECT_EQ(actual.m_htmlMinCount, expected.m_htmlMinCount);
    EXPECT_EQ(actual.m_htmlMaxEntries, expected.m_htmlMaxEntries);
    EXPECT_EQ(actual.m_translationHost, expected.m_translationHost);
    EXPECT_EQ(actual.m_dictionaryHost, expected.m_dictionaryHost);
    EXPECT_EQ(actual.m_webSiteHost, expected.m_webSiteHost);
    EXPECT_EQ(actual.m_vocabularyStore, expected.m_vocabularyStore);
    EXPECT_EQ(actual.m_hideUnderstood, expected.m_hideUnderstood);
    EXPECT_EQ(actual.m_dictionaryFolder, expected.m_dictionaryFolder);
    EXPECT_EQ(actual.m_dictionaryPaneShown, expected.m_dictionaryPaneShown);
    EXPECT_EQ(actual.m_dictionaryPaneArea, expected.m_dictionaryPaneArea);
}

// The Spanish dictionary moved; its old address form leads nowhere now.
TEST(SettingsStorageHosts, TheFormerDictionaryHostReadsAsTheNewOne)
{
    MemoryProfileStore store;
    // The stored form ends in a slash, so the former host has to be recognised with it.
    store.SetRaw(kSection, "dictionary host", "https://buscon.rae.es/");
    AppSettings settings;
    LoadSettings(store, settings, DocumentsDefaults());
    EXPECT_EQ(settings.m_dictionaryHost, "https://dle.rae.es");
    // Other hosts are the user's own choice and must pass through. The second load also shows that
    // the same object can be loaded again, with the new value replacing the earlier one.
    store.SetRaw(kSection, "dictionary host", "https://my.dictionary.example");
    LoadSettings(store, settings, DocumentsDefaults());
    EXPECT_EQ(settings.m_dictionaryHost, "https://my.dictionary.example");
}

TEST(SettingsStorageTest, FirstRunGivesTheDefaults)
{
    MemoryProfileStore store;
    // Starting from altered settings shows that an empty store resets the fields; starting from
    // fresh ones, a field that loading forgot would still look right.
    AppSettings settings = Customised();
    settings.m_installFolder = "/left/over";
    LoadSettings(store, settings, DocumentsDefaults());

    bool on = false;
    std::int32_t number = 0;
    // The sign of a limit holds its on/off state: -100 splits into off and 100, -1 into off and 1,
    // and 1000 into on and 1000.
    SplitLimit(settings.m_htmlMaxCount, on, number);
    EXPECT_FALSE(on);
    EXPECT_EQ(number, 100);
    SplitLimit(settings.m_htmlMinCount, on, number);
    EXPECT_FALSE(on);
    EXPECT_EQ(number, 1);
    SplitLimit(settings.m_htmlMaxEntries, on, number);
    EXPECT_TRUE(on);
    EXPECT_EQ(number, 1000);

    EXPECT_EQ(settings.m_langFrom, 0);
    EXPECT_EQ(settings.m_langTo, 1);
    EXPECT_EQ(settings.m_flags, 1);
    // -1 has every bit set, so each tip starts out enabled.
    EXPECT_EQ(settings.m_dialogFlags, -1);
    EXPECT_TRUE(settings.IsFlagSet(AppSettings::kFlagIncludeTranslation));
    EXPECT_TRUE(settings.IsTipEnabled(AppSettings::kTipInternetLinks));
    EXPECT_EQ(settings.m_lastExportDir, "/home/ana/Documents");
    EXPECT_EQ(settings.m_installFolder, "");

    const AppSettings fresh;
    EXPECT_EQ(settings.m_translationHost, fresh.m_translationHost);
    EXPECT_EQ(settings.m_dictionaryHost, fresh.m_dictionaryHost);
    EXPECT_EQ(settings.m_webSiteHost, fresh.m_webSiteHost);
    // Without these three checks the comparisons above would also pass if both sides were empty.
    EXPECT_FALSE(fresh.m_translationHost.empty());
    EXPECT_FALSE(fresh.m_dictionaryHost.empty());
    EXPECT_FALSE(fresh.m_webSiteHost.empty());
    // The default vocabulary, and every word shown.
    EXPECT_EQ(settings.m_vocabularyStore, "");
    EXPECT_FALSE(settings.m_hideUnderstood);

    EXPECT_EQ(store.GetValueCount(), 0u) << "loading must not write";
}

TEST(SettingsStorageTest, ReadsInOrder)
{
    MemoryProfileStore store;
    AppSettings settings;
    LoadSettings(store, settings, DocumentsDefaults());
    // The log holds kind, section and key of each access, so an extra, missing or reordered read
    // fails too. The two bool fields, "hide known words" and "dictionary pane", travel as
    // integers.
    const std::vector<Access> expected = {
        {Kind::GetInt, kSection, "html - max count"},      {Kind::GetInt, kSection, "html - min count"},
        {Kind::GetInt, kSection, "html - max entries"},    {Kind::GetString, kSection, "InstallPath"},
        {Kind::GetString, kSection, "last RC export dir"}, {Kind::GetInt, kSection, "lang index From"},
        {Kind::GetInt, kSection, "lang index To"},         {Kind::GetInt, kSection, "flags"},
        {Kind::GetInt, kSection, "dialog flags"},          {Kind::GetString, kSection, "translation host"},
        {Kind::GetString, kSection, "dictionary host"},    {Kind::GetString, kSection, "web site host"},
        {Kind::GetString, kSection, "vocabulary store"},   {Kind::GetInt, kSection, "hide known words"},
        {Kind::GetString, kSection, "dictionary folder"},  {Kind::GetInt, kSection, "dictionary pane"},
        {Kind::GetInt, kSection, "dictionary pane area"},
    };
    EXPECT_EQ(store.GetLog(), expected);
}

TEST(SettingsStorageTest, WritesInOrderAndNeverTheInstallPath)
{
    MemoryProfileStore store;
    AppSettings settings;
    // A folder is set so that its absence from the log cannot be put down to an empty value.
    settings.m_installFolder = "/opt/lexivore";
    SaveSettings(store, settings);
    // The same order as for reading, with "InstallPath" left out: 16 writes against 17 reads.
    const std::vector<Access> expected = {
        {Kind::WriteInt, kSection, "html - max count"},
        {Kind::WriteInt, kSection, "html - min count"},
        {Kind::WriteInt, kSection, "html - max entries"},
        {Kind::WriteString, kSection, "last RC export dir"},
        {Kind::WriteInt, kSection, "lang index From"},
        {Kind::WriteInt, kSection, "lang index To"},
        {Kind::WriteInt, kSection, "flags"},
        {Kind::WriteInt, kSection, "dialog flags"},
        {Kind::WriteString, kSection, "translation host"},
        {Kind::WriteString, kSection, "dictionary host"},
        {Kind::WriteString, kSection, "web site host"},
        {Kind::WriteString, kSection, "vocabulary store"},
        {Kind::WriteInt, kSection, "hide known words"},
        {Kind::WriteString, kSection, "dictionary folder"},
        {Kind::WriteInt, kSection, "dictionary pane"},
        {Kind::WriteInt, kSection, "dictionary pane area"},
    };
    EXPECT_EQ(store.GetLog(), expected);
    EXPECT_FALSE(store.Has(kSection, "InstallPath"));
}

TEST(SettingsStorageTest, SavedSettingsLoadBack)
{
    MemoryProfileStore store;
    const AppSettings saved = Customised();
    SaveSettings(store, saved);
    // The limit is stored as signed decimal text in a single value; there is no separate key for
    // its on/off state.
    EXPECT_EQ(store.GetRaw(kSection, "html - max entries"), "-250");

    AppSettings loaded;
    LoadSettings(store, loaded, DocumentsDefaults());
    ExpectSameStoredFields(loaded, saved);
}

TEST(SettingsStorageTest, InstallPathIsReadWithoutTrailingSlash)
{
    struct Case {
        const char* stored;
        const char* folder;
    };
    // All trailing slashes go, but a lone "/" stays: stripping it would turn the root folder into
    // "", which is what a missing install path gives.
    for (const Case& c : {Case{"/opt/lexivore", "/opt/lexivore"}, Case{"/opt/lexivore/", "/opt/lexivore"},
                          Case{"/opt/lexivore//", "/opt/lexivore"}, Case{"/", "/"}, Case{"", ""}}) {
        MemoryProfileStore store;
        store.SetRaw(kSection, "InstallPath", c.stored);
        AppSettings settings;
        LoadSettings(store, settings, DocumentsDefaults());
        EXPECT_EQ(settings.m_installFolder, c.folder) << c.stored;
    }
}

TEST(SettingsStorageTest, HostsKeepStoredValueButNeverGoEmpty)
{
    MemoryProfileStore store;
    store.SetRaw(kSection, "translation host", "https://translate.example/");
    store.SetRaw(kSection, "dictionary host", "");
    // Unlike the install path, a host of "/" counts as empty once its slash is stripped, so the
    // default takes its place.
    store.SetRaw(kSection, "web site host", "/");
    AppSettings settings;
    LoadSettings(store, settings, DocumentsDefaults());
    const AppSettings fresh;
    EXPECT_EQ(settings.m_translationHost, "https://translate.example");
    EXPECT_EQ(settings.m_dictionaryHost, fresh.m_dictionaryHost);
    EXPECT_EQ(settings.m_webSiteHost, fresh.m_webSiteHost);
}

// Values of another version live in another section and are not ours.
TEST(SettingsStorageTest, OtherSectionsAreIgnored)
{
    MemoryProfileStore store;
    // Both planted values differ from the defaults, 0 against 1 and 5 against 1000, so reading
    // either of them would show.
    store.SetRaw("Version 1.0", "flags", "0");
    store.SetRaw("Settings", "html - max entries", "5");
    AppSettings settings;
    LoadSettings(store, settings, DocumentsDefaults());
    EXPECT_EQ(settings.m_flags, 1);
    EXPECT_EQ(settings.m_htmlMaxEntries, 1000);
}

// "Don't show this message again" before the word context page must hold in
// later runs.
TEST(SettingsStorageTest, DismissedTipStaysDismissed)
{
    MemoryProfileStore store;
    AppSettings run1;
    LoadSettings(store, run1, DocumentsDefaults());
    // The tip is the lowest bit: clearing it in the default -1 gives -2, the text expected in the
    // store below. The other tips stay enabled.
    run1.SetTipEnabled(AppSettings::kTipInternetLinks, false);
    SaveSettings(store, run1);
    EXPECT_EQ(store.GetRaw(kSection, "dialog flags"), "-2");

    AppSettings run2;
    LoadSettings(store, run2, DocumentsDefaults());
    EXPECT_FALSE(run2.IsTipEnabled(AppSettings::kTipInternetLinks));
}

TEST(SettingsStorageTest, LimitSwitchedOnWithZeroReadsBackOffWithZero)
{
    MemoryProfileStore store;
    AppSettings settings;
    // Zero has no sign to hold the state, so JoinLimit(true, 0) gives plain 0, and SplitLimit
    // reads 0 as off.
    settings.m_htmlMinCount = JoinLimit(true, 0);
    SaveSettings(store, settings);
    EXPECT_EQ(store.GetRaw(kSection, "html - min count"), "0");

    AppSettings loaded;
    LoadSettings(store, loaded, DocumentsDefaults());
    // Both variables start with values that differ from the expected ones, so the results must
    // come from SplitLimit.
    bool on = true;
    std::int32_t number = -1;
    SplitLimit(loaded.m_htmlMinCount, on, number);
    EXPECT_FALSE(on);
    EXPECT_EQ(number, 0);
}

// --- values that are not numbers ---

struct IntValue {
    const char* name;
    // A pointer to member lets one test body check a different field for each key.
    std::int32_t AppSettings::*field;
    std::int32_t firstRun;
};

std::ostream& operator<<(std::ostream& os, const IntValue& v)
{
    return os << v.name;
}

class SettingsStorageNotANumberTest : public ::testing::TestWithParam<IntValue> {};

TEST_P(SettingsStorageNotANumberTest, ReadsAsTheDefault)
{
    const IntValue& v = GetParam();
    // The whole text must be a decimal number: "12abc" is not read as 12, "1.5" not as 1, "0x10"
    // not as 16. The last two are numbers outside 32 bits, the second by just one; they give the
    // default and are not clamped to the nearest limit.
    for (const char* text : {"abc", "12abc", "", " ", "1.5", "0x10", "99999999999", "-2147483649"}) {
        MemoryProfileStore store;
        store.SetRaw(kSection, v.name, text);
        // Each field tested here differs from its first-run value in Customised(), so a field that
        // loading leaves untouched fails.
        AppSettings settings = Customised();
        LoadSettings(store, settings, DocumentsDefaults());
        EXPECT_EQ(settings.*v.field, v.firstRun) << '"' << text << '"';
    }
}

// The expected limits are in signed form: -100 is off with 100, -1 is off with 1.
INSTANTIATE_TEST_SUITE_P(Values, SettingsStorageNotANumberTest,
                         ::testing::Values(IntValue{"html - max count", &AppSettings::m_htmlMaxCount, -100},
                                           IntValue{"html - min count", &AppSettings::m_htmlMinCount, -1},
                                           IntValue{"html - max entries", &AppSettings::m_htmlMaxEntries, 1000},
                                           IntValue{"lang index From", &AppSettings::m_langFrom, 0},
                                           IntValue{"lang index To", &AppSettings::m_langTo, 1},
                                           IntValue{"flags", &AppSettings::m_flags, 1},
                                           IntValue{"dialog flags", &AppSettings::m_dialogFlags, -1}));

TEST(SettingsStorageTest, ExtremeIntegersAreReadAsStored)
{
    MemoryProfileStore store;
    // The outermost values that still fit, the counterpart to the overflowing texts above.
    // INT32_MIN has no positive partner in 32 bits, so loading must keep the raw value and not
    // split it into state and number.
    store.SetRaw(kSection, "html - max count", "-2147483648");
    store.SetRaw(kSection, "html - max entries", "2147483647");
    store.SetRaw(kSection, "dialog flags", "-2");
    AppSettings settings;
    LoadSettings(store, settings, DocumentsDefaults());
    EXPECT_EQ(settings.m_htmlMaxCount, INT32_MIN);
    EXPECT_EQ(settings.m_htmlMaxEntries, INT32_MAX);
    EXPECT_EQ(settings.m_dialogFlags, -2);
}

// --- language indices ---

struct LangCase {
    std::int32_t from;
    std::int32_t to;
    std::int32_t readFrom;
    std::int32_t readTo;
};

std::ostream& operator<<(std::ostream& os, const LangCase& c)
{
    return os << c.from << "->" << c.to;
}

class SettingsStorageLanguageTest : public ::testing::TestWithParam<LangCase> {};

TEST_P(SettingsStorageLanguageTest, IndexOutsideTheTableResetsBoth)
{
    const LangCase& c = GetParam();
    MemoryProfileStore store;
    // The cases below rely on 22 being the last valid index and 23 the first bad one. When the
    // table grows, this stops the test before it reports misleading failures; change the count and
    // the edge cases together.
    ASSERT_EQ(LanguageList::Count(), 23) << "the cases name indices of the table";
    store.SetRaw(kSection, "lang index From", std::to_string(c.from));
    store.SetRaw(kSection, "lang index To", std::to_string(c.to));
    AppSettings settings;
    LoadSettings(store, settings, DocumentsDefaults());
    EXPECT_EQ(settings.m_langFrom, c.readFrom);
    EXPECT_EQ(settings.m_langTo, c.readTo);
}

// One bad index resets the pair, so 2->999 reads as 0->1 and not as 2->1. Replacing only the bad
// half could pair a language with itself: 1->999 would become 1->1.
INSTANTIATE_TEST_SUITE_P(Indices, SettingsStorageLanguageTest,
                         ::testing::Values(LangCase{2, 0, 2, 0}, LangCase{2, 2, 2, 2}, // same language is allowed
                                           LangCase{0, 0, 0, 0},
                                           LangCase{3, 2, 3, 2},     // French, one of the languages added later
                                           LangCase{22, 12, 22, 12}, // Korean to Russian
                                           LangCase{23, 2, 0, 1},    // one past the table
                                           LangCase{2, 999, 0, 1}, LangCase{-1, 2, 0, 1}, LangCase{2, -1, 0, 1},
                                           LangCase{INT32_MAX, 2, 0, 1}, LangCase{2, INT32_MIN, 0, 1}));

} // namespace
