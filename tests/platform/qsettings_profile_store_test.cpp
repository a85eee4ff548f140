/*
 * Checks that settings written through one store object can be read back by another opened on the
 * same file, and that text typed into the file by hand reads sensibly. A fixture gives the tests a
 * temporary folder; most open a store there, let it go out of scope, then open a second one and
 * compare. Other tests write the raw file first, or run SaveSettings and LoadSettings over the
 * store. The last one lets the store choose its own path, steered by an environment variable.
 */
#include "platform/QSettingsProfileStore.h"

#include "settings/SettingsStorage.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace {

// The space matters: in the file this section appears as [Version%201.1], so hand-written test
// files must use the escaped form to match.
const std::string kSection = "Version 1.1";

// Built by appending: GCC 12 warns falsely about "literal" + std::string.
std::string ValueName(const char* prefix, int i)
{
    std::string name = prefix;
    name += std::to_string(i);
    return name;
}

class QSettingsProfileStoreTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
    // usable folder.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString FilePath() const { return m_dir.filePath(QStringLiteral("Lexivore.conf")); }

    // Makes a new object over the same path at each call, so a test can drop the writer and read
    // with a fresh one.
    std::unique_ptr<QSettingsProfileStore> Open() const { return std::make_unique<QSettingsProfileStore>(FilePath()); }

    // The settings file as a user might leave it after editing it by hand.
    void WriteFile(const QByteArray& text) const
    {
        // The QFile closes when this function returns, so the text is on disk before the test
        // opens a store on it.
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(text), text.size());
    }

    QTemporaryDir m_dir;
};

TEST_F(QSettingsProfileStoreTest, MissingValuesReadAsDefaults)
{
    auto store = Open();
    EXPECT_EQ(store->GetInt(kSection, "flags", 17), 17);
    EXPECT_EQ(store->GetString(kSection, "InstallPath", "none"), "none");
    // Asked after the two reads, so this also shows that reading a default does not create the
    // value.
    EXPECT_FALSE(store->Has(kSection, "flags"));
}

// Every value goes through the file, not just the object's cache.
TEST_F(QSettingsProfileStoreTest, IntegersSurviveTheFile)
{
    const std::int32_t values[] = {
        0, 1, -1, -100, 1000, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    {
        // The block destroys the writing store before the reading one is opened.
        auto store = Open();
        int i = 0;
        for (std::int32_t v : values)
            store->WriteInt(kSection, ValueName("value ", i++), v);
        EXPECT_TRUE(store->Sync());
    }
    ASSERT_TRUE(QFileInfo::exists(FilePath()));
    auto store = Open();
    int i = 0;
    for (std::int32_t v : values) {
        const std::string name = ValueName("value ", i++);
        EXPECT_TRUE(store->Has(kSection, name));
        // 12345 is not among the values, so a lost entry cannot pass for a stored one.
        EXPECT_EQ(store->GetInt(kSection, name, 12345), v) << name;
    }
}

// The characters that INI files give a meaning of their own, and text beyond
// ASCII, which is kept as UTF-8 on our side.
TEST_F(QSettingsProfileStoreTest, StringsSurviveTheFile)
{
    const std::string values[] = {
        "",
        "/home/ana/Documents",
        "C:\\Program Files\\Recallio\\data\\",
        "with spaces  and  more ",
        "a,b",
        "a, b, c",
        "@at the start",
        "semi;colon = equals # hash",
        "\"quoted\"",
        "line\nbreak",
        "verbi è più \xE2\x82\xAC", // euro sign
    };
    {
        // No Sync() here, unlike the integer test: the values must reach the file when the store
        // is destroyed at the end of the block.
        auto store = Open();
        int i = 0;
        for (const std::string& v : values)
            store->WriteString(kSection, ValueName("text ", i++), v);
    }
    auto store = Open();
    int i = 0;
    for (const std::string& v : values) {
        const std::string name = ValueName("text ", i++);
        EXPECT_EQ(store->GetString(kSection, name, "default"), v) << name;
    }
}

TEST_F(QSettingsProfileStoreTest, TextWhereANumberBelongsReadsAsTheDefault)
{
    // A text stored with WriteString and the number GetInt must make of it, 77 being the default
    // passed in.
    struct Case {
        const char* text;
        std::int32_t read;
    };
    // The whole text must be a decimal number that fits 32 bits: "12abc" does not read as 12, and
    // -2147483649, one below the minimum, neither wraps nor clamps.
    const Case cases[] = {
        {"abc", 77},        {"12abc", 77},       {"", 77},   {"1.5", 77}, {"0x10", 77},
        {"4000000000", 77}, {"-2147483649", 77}, {"42", 42}, {"-7", -7},
    };
    {
        auto store = Open();
        int i = 0;
        for (const Case& c : cases)
            store->WriteString(kSection, ValueName("n", i++), c.text);
    }
    auto store = Open();
    int i = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(store->GetInt(kSection, ValueName("n", i++), 77), c.read) << '"' << c.text << '"';
    }
}

// QSettings reads an unquoted comma as a list, and an unquoted value that
// looks like a number as text; neither must lose the user's value.
TEST_F(QSettingsProfileStoreTest, HandEditedFileIsRead)
{
    // Keys escape spaces as %20, while the values hold raw spaces and a comma, as typed by a user.
    WriteFile("[Version%201.1]\n"
              "last%20RC%20export%20dir=/home/ana/a, b\n"
              "flags=  0  \n"
              "dialog%20flags=letters\n"
              "html%20-%20max%20entries=250\n");
    auto store = Open();
    EXPECT_EQ(store->GetString(kSection, "last RC export dir", ""), "/home/ana/a, b");
    // The defaults here differ from the numbers in the file, so 0 and 250 can only come from the
    // file; "letters" falls back to -1.
    EXPECT_EQ(store->GetInt(kSection, "flags", 1), 0);
    EXPECT_EQ(store->GetInt(kSection, "dialog flags", -1), -1);
    EXPECT_EQ(store->GetInt(kSection, "html - max entries", 1000), 250);
}

TEST_F(QSettingsProfileStoreTest, SettingsRoundTripThroughTheFile)
{
    AppSettings saved;
    saved.m_dialogFlags = -2;
    saved.m_flags = 0;
    saved.m_langFrom = 2;
    saved.m_langTo = 2;
    // The comma would split this path into a list if it were stored unquoted.
    saved.m_lastExportDir = "/home/ana/quiz, lists";
    saved.m_htmlMaxCount = 40;
    saved.m_htmlMinCount = 0;
    saved.m_htmlMaxEntries = -1000;
    saved.m_translationHost = "https://translate.example";
    saved.m_dictionaryHost = "http://dict.example";
    saved.m_webSiteHost = "www.example.org";
    // Set only to show that SaveSettings leaves it out: the reopened store must have no
    // InstallPath.
    saved.m_installFolder = "/must/not/be/written";
    {
        auto store = Open();
        SaveSettings(*store, saved);
    }
    auto store = Open();
    EXPECT_FALSE(store->Has(kSection, "InstallPath"));
    SettingsDefaults defaults;
    // Would turn up in the loaded settings if the saved export folder were not found.
    defaults.m_lastExportDir = "/unused";
    AppSettings loaded;
    LoadSettings(*store, loaded, defaults);
    EXPECT_EQ(loaded.m_dialogFlags, saved.m_dialogFlags);
    EXPECT_EQ(loaded.m_flags, saved.m_flags);
    EXPECT_EQ(loaded.m_langFrom, saved.m_langFrom);
    EXPECT_EQ(loaded.m_langTo, saved.m_langTo);
    EXPECT_EQ(loaded.m_lastExportDir, saved.m_lastExportDir);
    EXPECT_EQ(loaded.m_htmlMaxCount, saved.m_htmlMaxCount);
    EXPECT_EQ(loaded.m_htmlMinCount, saved.m_htmlMinCount);
    EXPECT_EQ(loaded.m_htmlMaxEntries, saved.m_htmlMaxEntries);
    EXPECT_EQ(loaded.m_translationHost, saved.m_translationHost);
    EXPECT_EQ(loaded.m_dictionaryHost, saved.m_dictionaryHost);
    EXPECT_EQ(loaded.m_webSiteHost, saved.m_webSiteHost);
    EXPECT_EQ(loaded.m_installFolder, "");
}

TEST_F(QSettingsProfileStoreTest, InstallPathWrittenByTheInstallationIsRead)
{
    WriteFile("[Version%201.1]\nInstallPath=/opt/lexivore/share/lexivore/\n");
    auto store = Open();
    AppSettings settings;
    LoadSettings(*store, settings, SettingsDefaults());
    // The slash at the end of the stored path is gone after loading.
    EXPECT_EQ(settings.m_installFolder, "/opt/lexivore/share/lexivore");
}

// The user's own store must land in the per-user configuration folder under
// the company and product names.
TEST_F(QSettingsProfileStoreTest, DefaultStoreUsesCompanyAndProductNames)
{
    // Stays empty when the variable was not set, so the end of the test can tell "unset it" from
    // "put the old value back".
    std::optional<QByteArray> saved;
    if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
        saved = qgetenv("XDG_CONFIG_HOME");
    // Must come before the store is constructed, as the default constructor gets no path and has
    // to find the folder itself.
    qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
    {
        QSettingsProfileStore store;
        store.WriteInt(kSection, "flags", 3);
        EXPECT_TRUE(store.Sync());
    }
    const QString expected = m_dir.filePath(QStringLiteral("Nimbo_Deck/Lexivore.conf"));
    EXPECT_TRUE(QFileInfo::exists(expected)) << expected.toStdString();
    EXPECT_EQ(QSettingsProfileStore(expected).GetInt(kSection, "flags", 0), 3);
    // The checks above are EXPECT, which do not leave the test early, so the environment is
    // restored even when one fails. Otherwise later tests in this process would point at a deleted
    // folder.
    if (saved)
        qputenv("XDG_CONFIG_HOME", *saved);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

} // namespace
