// The language the vocabulary remembers for a document, which decides the
// language of a saved document when it is opened again.
#include "tests/support/TempFolder.h"
#include "vocab/VocabularyStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DocumentLanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.ok());
        ASSERT_TRUE(m_store.Open(m_folder.File("vocabulary.sqlite")).ok());
    }

    void Record(const char* day, const char* language, const std::string& name)
    {
        m_store.SetToday(day);
        const std::vector<WordCount> words = {{"palabra", 2}, {"libro", 1}};
        ASSERT_TRUE(m_store.RecordDocument(language, name, words).ok());
    }

    std::string Remembered(const std::string& name)
    {
        std::string code = "unchanged";
        const StoreResult result = m_store.DocumentLanguage(name, code);
        EXPECT_TRUE(result.ok()) << result.message;
        return code;
    }

    TempFolder m_folder;
    VocabularyStore m_store;
};

TEST_F(DocumentLanguageTest, IsEmptyForADocumentNeverRecorded)
{
    Record("2024-03-01", "es", "/home/ana/quijote.cool");
    EXPECT_EQ(Remembered("/home/ana/other.cool"), "");
    EXPECT_EQ(Remembered("quijote.cool"), "");
    EXPECT_EQ(Remembered(std::string("\xff\xfe", 2)), "");
}

TEST_F(DocumentLanguageTest, IsTheLanguageOfTheMostRecentRecord)
{
    const std::string name = "/home/ana/quijote.cool";
    Record("2024-03-01", "es", name);
    EXPECT_EQ(Remembered(name), "es");
    // Saved once under the wrong language, then put right on a later day.
    Record("2024-03-05", "ru", name);
    EXPECT_EQ(Remembered(name), "ru");
    Record("2024-03-09", "es", name);
    EXPECT_EQ(Remembered(name), "es");
    // Records of other documents do not count.
    Record("2024-03-10", "de", "/home/ana/faust.cool");
    EXPECT_EQ(Remembered(name), "es");
}

TEST_F(DocumentLanguageTest, OnOneDayTheLastRecordMadeWins)
{
    const std::string name = "/home/ana/quijote.cool";
    Record("2024-03-01", "es", name);
    Record("2024-03-01", "it", name);
    EXPECT_EQ(Remembered(name), "it");
}

// Names are compared as the store keeps them, in NFC: a path typed with a decomposed accent is the same document.
TEST_F(DocumentLanguageTest, ComparesNamesInNfc)
{
    Record("2024-03-01", "es", "/home/ana/cancio\xCC\x81n.cool"); // o + combining acute
    EXPECT_EQ(Remembered("/home/ana/canci\xC3\xB3n.cool"), "es"); // ó
}

TEST(DocumentLanguage, FailsOnAClosedStore)
{
    VocabularyStore store;
    std::string code = "xx";
    EXPECT_FALSE(store.DocumentLanguage("/a.cool", code).ok());
    EXPECT_EQ(code, "");
}

} // namespace
