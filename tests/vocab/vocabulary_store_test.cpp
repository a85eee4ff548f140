// The vocabulary store on files of its own: what it keeps, how it compares
// words, and how it treats files it must not write.

#include "../support/TempFolder.h"
#include "archive/AtomicFile.h"
#include "archive/FileInput.h"
#include "vocab/VocabularyStore.h"
#include "vocab/WordListText.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

std::string ReadBytes(const std::string& path)
{
    std::string bytes;
    FileInput::ReadFile(path, bytes);
    return bytes;
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    // The stream is a temporary: it replaces any earlier content and is closed at the end of this
    // statement, so the bytes are in the file before the caller opens it again.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs SQL on a database file with SQLite itself, outside the store.
void RunSql(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // SQLite owns the error text, so it is copied before sqlite3_free. The result is checked only
    // after the close, because a failing ASSERT returns at once and would leave the database open.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(code, SQLITE_OK) << message;
}

// Gives each test a new store in its own folder. Members are destroyed in reverse order, so the
// store goes before the folder that holds its file.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.ok());
        m_path = m_folder.File("vocabulary.sqlite");
        ASSERT_TRUE(m_store.Open(m_path).ok());
        // A fixed day lets the tests compare first-seen dates with a literal instead of the clock.
        m_store.SetToday("2024-03-01");
    }

    // Looks up a single word and checks only that the call succeeded; an unknown word comes back
    // with found false. If the store gave no answer at all, at(0) throws and the test fails
    // instead of reading past the end.
    StoredWord LookupOne(const std::string& word, const std::string& language = "en")
    {
        std::vector<StoredWord> found;
        EXPECT_TRUE(m_store.Lookup(language, std::vector<std::string>{word}, found).ok());
        return found.at(0);
    }

    TempFolder m_folder{"lexivore-vocab"};
    std::string m_path;
    VocabularyStore m_store;
};

TEST_F(StoreTest, OneWordWhateverItsCaseAndNormalForm)
{
    ASSERT_TRUE(m_store.Mark("en", std::vector<std::string>{"House"}, WordStatus::Known).ok());
    ASSERT_TRUE(m_store.Mark("fr", std::vector<std::string>{"caf\xC3\xA9"}, WordStatus::Learning).ok()); // precomposed
    // The literal is split after \x9F because a hex escape takes every hex digit that follows, and
    // the final e is one.
    ASSERT_TRUE(m_store
                    .Mark("de",
                          std::vector<std::string>{"Stra\xC3\x9F"
                                                   "e"},
                          WordStatus::Known)
                    .ok());

    std::vector<StoredWord> found;
    // Three spellings of the stored word, one with spaces around it, and one different word:
    // matching ignores case and outer blanks but does not reduce a plural to its singular.
    ASSERT_TRUE(m_store.Lookup("en", std::vector<std::string>{"house", "HOUSE", " House ", "houses"}, found).ok());
    ASSERT_EQ(found.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(found[i].found) << i;
        EXPECT_EQ(found[i].display, "House") << "the form first stored is kept";
        EXPECT_EQ(found[i].status, WordStatus::Known);
        EXPECT_EQ(found[i].firstSeen, "2024-03-01");
    }
    EXPECT_FALSE(found[3].found);

    // An "e" with a combining acute accent, and full case folding of ß.
    EXPECT_EQ(LookupOne("CAFE\xCC\x81", "fr").status, WordStatus::Learning);
    // Folding turns ß into ss, so the stored form and this one both become strasse. Plain
    // lowercasing would keep them apart.
    EXPECT_TRUE(LookupOne("STRASSE", "de").found);
    // Each language keeps its own words; codes compare in any case.
    EXPECT_FALSE(LookupOne("house", "es").found);
    EXPECT_TRUE(LookupOne("house", "EN").found);
}

TEST_F(StoreTest, MarkingAgainChangesTheStatusOnly)
{
    ASSERT_TRUE(m_store.SetTranslation("en", "house", "casa").ok());
    // The day moves on before the second change; otherwise a store that overwrote the first-seen
    // date would pass unnoticed.
    m_store.SetToday("2024-04-01");
    // The word is marked in another spelling, which must reach the same entry and leave the stored
    // form as it was.
    ASSERT_TRUE(m_store.Mark("en", std::vector<std::string>{"HOUSE"}, WordStatus::Ignored).ok());
    const StoredWord word = LookupOne("house");
    EXPECT_EQ(word.status, WordStatus::Ignored);
    EXPECT_EQ(word.translation, "casa");
    EXPECT_EQ(word.display, "house");
    EXPECT_EQ(word.firstSeen, "2024-03-01");
}

TEST_F(StoreTest, TranslationsAreSetAndCleared)
{
    // A word the store did not know yet is stored as new with its translation.
    ASSERT_TRUE(m_store.SetTranslation("en", "cat", "  gatto ").ok());
    // The translation was given with blanks around it and must come back trimmed.
    StoredWord cat = LookupOne("Cat");
    EXPECT_TRUE(cat.found);
    EXPECT_EQ(cat.status, WordStatus::New);
    EXPECT_EQ(cat.translation, "gatto");

    // An empty translation means clear, not store an empty one as news: the entry stays and only
    // its translation goes.
    ASSERT_TRUE(m_store.SetTranslation("en", "cat", "").ok());
    cat = LookupOne("cat");
    EXPECT_TRUE(cat.found) << "clearing a translation keeps the word";
    EXPECT_EQ(cat.translation, "");

    // Clearing the translation of a word never stored stores nothing.
    ASSERT_TRUE(m_store.SetTranslation("en", "dog", "").ok());
    EXPECT_FALSE(LookupOne("dog").found);
}

TEST_F(StoreTest, DocumentsCountOnceHoweverOftenRecorded)
{
    ASSERT_TRUE(m_store.Mark("en", std::vector<std::string>{"the"}, WordStatus::Known).ok());
    // Two spellings of one word in a single document. They share an entry, so together they still
    // count as one document.
    const std::vector<WordCount> a = {{"The", 5}, {"the", 7}, {"cat", 2}};
    ASSERT_TRUE(m_store.RecordDocument("en", "a.cool", a).ok());
    // The same document name again: the new counts take the place of the old ones, so 4 and 1 are
    // what remains for a.cool.
    ASSERT_TRUE(m_store.RecordDocument("en", "a.cool", std::vector<WordCount>{{"the", 4}, {"cat", 1}}).ok());
    ASSERT_TRUE(m_store.RecordDocument("en", "b.cool", std::vector<WordCount>{{"cat", 3}}).ok());

    const StoredWord the = LookupOne("the");
    EXPECT_EQ(the.status, WordStatus::Known) << "recording keeps a status";
    // One document, although the word came in two spellings and the document was recorded twice.
    EXPECT_EQ(the.timesSeen, 1);
    const StoredWord cat = LookupOne("cat");
    EXPECT_EQ(cat.status, WordStatus::New);
    // Two documents hold the word. The number is not the sum of its counts, which would be 1 + 3 =
    // 4.
    EXPECT_EQ(cat.timesSeen, 2);

    std::vector<std::pair<std::string, std::int64_t>> seen;
    ASSERT_TRUE(m_store.Sightings("en", "CAT", seen).ok());
    // The comparison is by position, so it also fixes the order in which the documents come back.
    const std::vector<std::pair<std::string, std::int64_t>> expected = {{"a.cool", 1}, {"b.cool", 3}};
    EXPECT_EQ(seen, expected) << "the second recording of a.cool replaced its counts";
    ASSERT_TRUE(m_store.Sightings("en", "the", seen).ok());
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::int64_t>>{{"a.cool", 4}}));
}

// A text can hold a "word" of a million letters; recording the document
// keeps the rest of its words and leaves that one out.
TEST_F(StoreTest, RecordingADocumentLeavesOutWordsOverTheCap)
{
    // Exactly at the cap, the longest word that is still stored; overCap below is one letter
    // longer.
    const std::string atCap(WordListText::kMaxWordLength, 'b');
    // Counted in characters, not bytes: 256 letters of two bytes each fit.
    const std::string wideAtCap = [] {
        std::string word;
        for (std::size_t i = 0; i < WordListText::kMaxWordLength; ++i)
            word += "\u00e9";
        return word;
    }();
    const std::string overCap(WordListText::kMaxWordLength + 1, 'c');
    const std::string huge(1 << 20, 'd');
    // The words that are too long stand between ones that fit, so a recording that stopped at the
    // first of them would lose atCap and wideAtCap.
    const std::vector<WordCount> words = {{"cat", 2}, {overCap, 1}, {atCap, 1}, {huge, 3}, {wideAtCap, 1}};
    // Starts at a value the call cannot leave by chance, so the check below shows that the count
    // was really written.
    std::size_t leftOut = 99;
    ASSERT_TRUE(m_store.RecordDocument("en", "a.cool", words, &leftOut).ok());
    // Counts the words left out, overCap and huge, not their occurrences, which would be 1 + 3 =
    // 4.
    EXPECT_EQ(leftOut, 2u);
    EXPECT_TRUE(LookupOne("cat").found);
    EXPECT_TRUE(LookupOne(atCap).found);
    EXPECT_TRUE(LookupOne(wideAtCap).found);
    // Looking up a word over the cap succeeds and finds nothing, since LookupOne also checks the
    // result. Marking such a word is refused instead.
    EXPECT_FALSE(LookupOne(overCap).found);
    EXPECT_FALSE(LookupOne(huge).found);

    // Only words over the cap: nothing but the document is written.
    ASSERT_TRUE(m_store.RecordDocument("en", "b.cool", std::vector<WordCount>{{huge, 1}}, &leftOut).ok());
    // The count is set anew by each call; added to the earlier 2 it would be 3.
    EXPECT_EQ(leftOut, 1u);
    std::vector<StoredWord> all;
    ASSERT_TRUE(m_store.List("en", {}, all).ok());
    // cat, atCap and wideAtCap from the first document; the second added no word.
    EXPECT_EQ(all.size(), 3u);
}

TEST_F(StoreTest, RemoveForgetsTheWordAndItsSightings)
{
    ASSERT_TRUE(m_store.RecordDocument("en", "a.cool", std::vector<WordCount>{{"cat", 2}, {"dog", 1}}).ok());
    ASSERT_TRUE(m_store.SetTranslation("en", "cat", "gatto").ok());
    std::size_t removed = 0;
    // A word the store does not have is no error and is not counted, so only cat adds to the
    // number removed.
    ASSERT_TRUE(m_store.Remove("en", std::vector<std::string>{"Cat", "unicorn"}, &removed).ok());
    EXPECT_EQ(removed, 1u);
    EXPECT_FALSE(LookupOne("cat").found);
    std::vector<std::pair<std::string, std::int64_t>> seen;
    // Asking for the sightings of a forgotten word succeeds with an empty list.
    ASSERT_TRUE(m_store.Sightings("en", "cat", seen).ok());
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(LookupOne("dog").found);

    // Stored again, it starts afresh.
    ASSERT_TRUE(m_store.RecordDocument("en", "b.cool", std::vector<WordCount>{{"cat", 1}}).ok());
    // The sighting in a.cool went with the word. Had it survived, this would be 2.
    EXPECT_EQ(LookupOne("cat").timesSeen, 1);
    EXPECT_EQ(LookupOne("cat").translation, "");
}

// A book's lookup reads the whole list when that is quicker; the answers
// must be the same as word by word.
TEST_F(StoreTest, ABookSizedLookupAgreesWithSingleLookups)
{
    std::vector<std::string> stored;
    for (int i = 0; i < 3000; ++i)
        stored.push_back("Word" + std::to_string(i));
    ASSERT_TRUE(m_store.Mark("en", stored, WordStatus::Learning).ok());
    ASSERT_TRUE(m_store.SetTranslation("en", "word7", "sette").ok());
    // A word that only Spanish has. The English lookup below asks for it and must not find it.
    ASSERT_TRUE(m_store.Mark("es", std::vector<std::string>{"solo"}, WordStatus::Known).ok());

    std::vector<std::string> book;
    // Odd numbers give stored words in another case, even ones give words never stored: WORD1 is
    // found as Word1, unknown2 is not. That makes 1250 of each.
    for (int i = 0; i < 2500; ++i)
        book.push_back((i % 2 ? "WORD" : "unknown") + std::to_string(i));
    // These land at fixed places after the first 2500: word7 at 2500 and again at 2501, the
    // invalid UTF-8 at 2502 and the Spanish word at 2503. With WORD7 at index 7, one stored word
    // is asked for three times.
    book.push_back("word7");
    book.push_back("word7");
    book.push_back("bad\xFF");
    book.push_back("solo");
    // Read in the table's order while English holds most of the store, then
    // through the index once another language holds more.
    for (const int others : {0, 7000}) {
        std::vector<std::string> spanish;
        for (int i = 0; i < others; ++i)
            spanish.push_back("palabra" + std::to_string(i));
        // In the first round the list is empty, which must succeed and change nothing.
        ASSERT_TRUE(m_store.Mark("es", spanish, WordStatus::Known).ok());
        std::vector<StoredWord> together;
        ASSERT_TRUE(m_store.Lookup("en", book, together).ok());
        // One answer for each word asked, in the same order, with repeats and the unreadable word
        // included. The checks by index depend on this.
        ASSERT_EQ(together.size(), book.size());
        for (std::size_t i = 0; i < book.size(); ++i) {
            // The single lookup is the reference: both ways must agree on the key as well, even
            // for words that are not found.
            const StoredWord one = LookupOne(book[i]);
            EXPECT_EQ(together[i].found, one.found) << book[i];
            EXPECT_EQ(together[i].key, one.key) << book[i];
            EXPECT_EQ(together[i].display, one.display) << book[i];
            EXPECT_EQ(together[i].status, one.status) << book[i];
            EXPECT_EQ(together[i].translation, one.translation) << book[i];
        }
        EXPECT_TRUE(together[1].found);
        EXPECT_EQ(together[1].display, "Word1");
        EXPECT_EQ(together[2500].translation, "sette");
        EXPECT_EQ(together[2501].translation, "sette");
        EXPECT_FALSE(together[2502].found);
        EXPECT_FALSE(together[2503].found) << "another language's word is not this one's";
    }
}

TEST_F(StoreTest, ABookSizedLookupInALanguageWithoutWordsStillGivesEachKey)
{
    // The only stored word is English, so the French lookup has nothing to match and the keys must
    // come from the words asked for.
    ASSERT_TRUE(m_store.Mark("en", std::vector<std::string>{"house"}, WordStatus::Known).ok());
    std::vector<std::string> book;
    for (int i = 0; i < 2500; ++i)
        book.push_back("Mot" + std::to_string(i));
    book.push_back(" House ");
    book.push_back("bad\xFF");
    std::vector<StoredWord> found;
    ASSERT_TRUE(m_store.Lookup("fr", book, found).ok());
    ASSERT_EQ(found.size(), book.size());
    EXPECT_EQ(found[0].key, "mot0");
    // The key is the trimmed and folded form, so " House " gives house whether or not the language
    // has the word.
    EXPECT_EQ(found[2500].key, "house");
    // Invalid UTF-8 has no key. It gets an empty one and keeps its place in the answers instead of
    // making the whole lookup fail.
    EXPECT_EQ(found[2501].key, "");
    EXPECT_TRUE(std::none_of(found.begin(), found.end(), [](const StoredWord& w) { return w.found; }));
}

TEST_F(StoreTest, ListsByKeyWithAStatusFilter)
{
    // Marked out of order on purpose: a list in order of storing would begin with zebra.
    ASSERT_TRUE(m_store.Mark("en", std::vector<std::string>{"zebra", "Apple"}, WordStatus::Known).ok());
    ASSERT_TRUE(m_store.Mark("en", std::vector<std::string>{"mango"}, WordStatus::Learning).ok());
    ASSERT_TRUE(m_store.Mark("es", std::vector<std::string>{"casa"}, WordStatus::Known).ok());

    std::vector<StoredWord> words;
    ASSERT_TRUE(m_store.List("en", {}, words).ok());
    std::vector<std::string> names;
    for (const StoredWord& w : words)
        names.push_back(w.display);
    EXPECT_EQ(names, (std::vector<std::string>{"Apple", "mango", "zebra"}));

    const std::vector<WordStatus> known = {WordStatus::Known};
    // The vector still holds the three words of the first call. Two afterwards shows that List
    // replaces its content and does not append.
    ASSERT_TRUE(m_store.List("en", known, words).ok());
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].display, "Apple");
    EXPECT_EQ(words[1].display, "zebra");
}

TEST_F(StoreTest, ImportIsAllOrNothing)
{
    std::vector<WordListText::Entry> entries;
    // The first line carries its own status and translation. The second has a word alone and takes
    // the default passed here, Known.
    ASSERT_TRUE(WordListText::Parse("cat\tlearning\tgatto\ndog\n", WordStatus::Known, "list", entries).ok());
    VocabularyStore::ImportSummary summary;
    // dog is in the store before the import with another status, so the import has one word to add
    // and one to change.
    ASSERT_TRUE(m_store.Mark("en", std::vector<std::string>{"dog"}, WordStatus::Ignored).ok());
    ASSERT_TRUE(m_store.Import("en", entries, &summary).ok());
    EXPECT_EQ(summary.words, 2u);
    // Only cat is new; dog was there already and counts among the words but not among the added.
    EXPECT_EQ(summary.added, 1u);
    EXPECT_EQ(LookupOne("cat").translation, "gatto");
    EXPECT_EQ(LookupOne("cat").status, WordStatus::Learning);
    EXPECT_EQ(LookupOne("dog").status, WordStatus::Known);

    // A word that cannot be stored refuses the whole list, earlier lines too.
    entries.clear();
    // The valid entry comes first, so an import that wrote as it went would leave owl behind when
    // the next one is refused.
    entries.push_back({"owl", WordStatus::Known, std::nullopt, 1});
    entries.push_back({"bad\xFF", WordStatus::Known, std::nullopt, 2});
    const StoreResult refused = m_store.Import("en", entries);
    EXPECT_EQ(refused.kind, StoreResult::Kind::BadInput);
    EXPECT_FALSE(LookupOne("owl").found);
}

TEST_F(StoreTest, RefusesWhatItCannotStore)
{
    // One call that must be refused, with a name that the checks print when it fails.
    struct Case {
        const char* name;
        std::function<StoreResult(VocabularyStore&)> call;
    };
    const std::vector<Case> cases = {
        {"language with a digit",
         [](VocabularyStore& s) { return s.Mark("e1", std::vector<std::string>{"a"}, WordStatus::Known); }},
        {"empty language", [](VocabularyStore& s) { return s.SetTranslation("", "a", "b"); }},
        {"long language", [](VocabularyStore& s) { return s.Remove("english", std::vector<std::string>{"a"}); }},
        {"blank word",
         [](VocabularyStore& s) {
             // The good word comes before the blank one: it would be stored if the batch were
             // written word by word.
             return s.Mark("en", std::vector<std::string>{"ok", " \t"}, WordStatus::Known);
         }},
        {"invalid UTF-8 word", [](VocabularyStore& s) { return s.SetTranslation("en", "\xC3", "x"); }},
        {"invalid UTF-8 translation", [](VocabularyStore& s) { return s.SetTranslation("en", "ok", "\xC3"); }},
        {"document without a name",
         [](VocabularyStore& s) {
             // The word is fine and only the name is blank, so a refusal here must also come
             // before any word is written.
             return s.RecordDocument("en", " ", std::vector<WordCount>{{"ok", 1}});
         }},
        {"word over the cap marked",
         [](VocabularyStore& s) {
             // Marking refuses the whole batch for one word over the cap, whereas recording a
             // document leaves such a word out and goes on.
             return s.Mark("en", std::vector<std::string>{"ok", std::string(WordListText::kMaxWordLength + 1, 'a')},
                           WordStatus::Known);
         }},
        {"word over the cap translated",
         [](VocabularyStore& s) {
             const std::vector<std::pair<std::string, std::string>> translations = {
                 {"ok", "bene"}, {std::string(WordListText::kMaxWordLength + 1, 'a'), "x"}};
             return s.SetTranslations("en", translations);
         }},
    };
    // All the cases run on the same store, so the single lookup of ok after the loop covers each
    // batch that contained it.
    for (const Case& c : cases) {
        const StoreResult result = c.call(m_store);
        EXPECT_EQ(result.kind, StoreResult::Kind::BadInput) << c.name;
        // Being refused is not enough: the result must also carry a message.
        EXPECT_FALSE(result.message.empty()) << c.name;
    }
    EXPECT_FALSE(LookupOne("ok").found) << "a refused batch stores none of its words";
}

TEST_F(StoreTest, KeepsItsSchemaVersionAndJournal)
{
    // The store lets go of the file first, and what follows reads it with SQLite directly, so the
    // values checked are the ones kept in the file.
    m_store.Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(m_path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // Runs a query and gives the first column of its first row as text, or an empty string when
    // there is no row. The text is copied before sqlite3_finalize, which ends the life of SQLite's
    // own buffer.
    auto single = [&](const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), SQLITE_OK);
        std::string value;
        if (sqlite3_step(stmt) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
        return value;
    };
    EXPECT_EQ(single("PRAGMA user_version"), std::to_string(VocabularyStore::kSchemaVersion));
    EXPECT_EQ(single("PRAGMA application_id"), std::to_string(VocabularyStore::kApplicationId));
    // SQLite records WAL mode in the database file, so a connection that never asked for it still
    // reports it.
    EXPECT_EQ(single("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(single("SELECT value FROM meta WHERE key = 'application'"), "Lexivore vocabulary");
    sqlite3_close(db);
}

// Files the store is handed that it must never write.
struct ForeignFile {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    // Writes the file at the given path, before the test takes its copy of the bytes.
    std::function<void(const std::string& path)> make;
    // The kind that Open must report, the same for both ways of opening.
    StoreResult::Kind expected;
};

class ForeignFileTest : public ::testing::TestWithParam<ForeignFile> {};

TEST_P(ForeignFileTest, IsReportedAndLeftUntouched)
{
    TempFolder folder("lexivore-vocab");
    const std::string path = folder.File("vocabulary.sqlite");
    GetParam().make(path);
    // Taken after the file is made and before any store touches it; the comparison at the end is
    // against these bytes.
    const std::string before = ReadBytes(path);

    // Opening for writing comes first, as that is where a store could create tables or a journal.
    // Both rounds use the same file.
    for (VocabularyStore::Access access : {VocabularyStore::Access::ReadWrite, VocabularyStore::Access::ReadOnly}) {
        VocabularyStore store;
        const StoreResult result = store.Open(path, access);
        EXPECT_EQ(result.kind, GetParam().expected);
        EXPECT_NE(result.message.find(path), std::string::npos) << "the message names the file: " << result.message;
        // Some refused files can still be open for reading, such as one from a newer version. Such
        // a store must be read-only even when writing was asked for.
        if (store.IsOpen()) {
            EXPECT_TRUE(store.IsReadOnly());
            EXPECT_EQ(store.Mark("en", std::vector<std::string>{"word"}, WordStatus::Known).kind,
                      StoreResult::Kind::ReadOnly);
        }
    }
    // Compared after both stores are destroyed, so a write made while closing would show too.
    EXPECT_EQ(ReadBytes(path), before);
    struct stat st {};
    EXPECT_NE(::stat((path + "-wal").c_str(), &st), 0) << "no journal was started beside it";
}

// A store as this version writes it, with a few words.
void MakeStore(const std::string& path)
{
    VocabularyStore store;
    ASSERT_TRUE(store.Open(path).ok());
    ASSERT_TRUE(store.Mark("en", std::vector<std::string>{"alpha", "beta"}, WordStatus::Known).ok());
    // Closed before the journal mode is changed: SQLite cannot leave WAL mode while another
    // connection has the database open.
    store.Close();
    // Back to a plain rollback journal, so the file alone is the whole store.
    RunSql(path, "PRAGMA journal_mode=DELETE");
}

INSTANTIATE_TEST_SUITE_P(
    Files, ForeignFileTest,
    ::testing::Values(ForeignFile{"TextFile", [](const std::string& p) { WriteBytes(p, "house\tknown\tcasa\n"); },
                                  StoreResult::Kind::NotAVocabulary},
                      ForeignFile{"OtherProgramsDatabase",
                                  [](const std::string& p) {
                                      // A sound SQLite database with somebody else's table: being
                                      // readable by SQLite does not make it a vocabulary.
                                      RunSql(p, "CREATE TABLE bookmarks(url TEXT); INSERT INTO bookmarks VALUES('x')");
                                  },
                                  StoreResult::Kind::NotAVocabulary},
                      ForeignFile{"NewerVersion",
                                  [](const std::string& p) {
                                      MakeStore(p);
                                      const int newer = VocabularyStore::kSchemaVersion + 1;
                                      // Raises the version by one and adds a column this version
                                      // does not know, as a later schema might.
                                      RunSql(p, "PRAGMA user_version=" + std::to_string(newer) +
                                                    "; ALTER TABLE words ADD COLUMN ease REAL");
                                  },
                                  StoreResult::Kind::NewerVersion},
                      ForeignFile{"MissingTable",
                                  [](const std::string& p) {
                                      MakeStore(p);
                                      // The version and the application id stay as they were, so
                                      // the file is still recognised as a vocabulary and reported
                                      // as damaged, not as foreign.
                                      RunSql(p, "DROP TABLE sightings");
                                  },
                                  StoreResult::Kind::Damaged},
                      ForeignFile{"MissingColumn",
                                  [](const std::string& p) {
                                      MakeStore(p);
                                      // Every table is still there. Only a check that looks at the
                                      // columns as well can notice this one.
                                      RunSql(p, "ALTER TABLE words DROP COLUMN times_seen");
                                  },
                                  StoreResult::Kind::Damaged},
                      ForeignFile{"DamagedPages",
                                  [](const std::string& p) {
                                      MakeStore(p);
                                      // Garbage over every page after the first: the header
                                      // still says SQLite, the tables are gone.
                                      std::string bytes = ReadBytes(p);
                                      // The first 4096 bytes stay as they are. After them the
                                      // pattern changes from byte to byte: 0xA5 at 4096, then 0xA2
                                      // at 4097, as 4097 * 7 ends in 0x07.
                                      for (std::size_t i = 4096; i < bytes.size(); ++i)
                                          bytes[i] = static_cast<char>(0xA5 ^ (i * 7));
                                      WriteBytes(p, bytes);
                                  },
                                  StoreResult::Kind::Damaged}),
    [](const ::testing::TestParamInfo<ForeignFile>& info) { return std::string(info.param.name); });

TEST(StoreOpenTest, ANewerStoreCanStillBeRead)
{
    TempFolder folder("lexivore-vocab");
    const std::string path = folder.File("v.sqlite");
    MakeStore(path);
    // Only the version number changes; the tables stay as this version made them, so the words can
    // be read back below.
    RunSql(path, "PRAGMA user_version=7");
    VocabularyStore store;
    const StoreResult result = store.Open(path);
    ASSERT_EQ(result.kind, StoreResult::Kind::NewerVersion);
    EXPECT_NE(result.message.find("newer version"), std::string::npos) << result.message;
    // The result is not ok and yet the store is open, so a caller has to look at the kind or at
    // IsOpen before giving up on the file.
    ASSERT_TRUE(store.IsOpen());
    std::vector<StoredWord> found;
    ASSERT_TRUE(store.Lookup("en", std::vector<std::string>{"Alpha"}, found).ok());
    EXPECT_EQ(found.at(0).status, WordStatus::Known);
}

TEST(StoreOpenTest, CreatesItsFolderAndTakesAnEmptyFile)
{
    TempFolder folder("lexivore-vocab");
    {
        VocabularyStore store;
        // Neither data nor Lexivore exists yet; opening for writing makes both folders on the way
        // to the file.
        ASSERT_TRUE(store.Open(folder.File("data/Lexivore/vocabulary.sqlite")).ok());
        EXPECT_FALSE(store.IsReadOnly());
    }
    // A 0-byte file holds no one's data: it becomes a store.
    const std::string empty = folder.File("empty.sqlite");
    // Unlike the text file among the foreign files, which is refused, this one has no content to
    // lose.
    WriteBytes(empty, "");
    VocabularyStore store;
    ASSERT_TRUE(store.Open(empty).ok());
    EXPECT_TRUE(store.Mark("en", std::vector<std::string>{"a"}, WordStatus::Known).ok());
}

TEST(StoreOpenTest, AMissingStoreOpenedReadOnlyIsEmptyAndStaysMissing)
{
    TempFolder folder("lexivore-vocab");
    const std::string path = folder.File("none/vocabulary.sqlite");
    VocabularyStore store;
    // Opening succeeds although neither the file nor its folder exists, so a reader needs no
    // special case for a first run.
    ASSERT_TRUE(store.Open(path, VocabularyStore::Access::ReadOnly).ok());
    std::vector<StoredWord> words;
    ASSERT_TRUE(store.List("en", {}, words).ok());
    EXPECT_TRUE(words.empty());
    // The refusal is of the kind ReadOnly, with a message that gives the way of opening as the
    // reason.
    const StoreResult refused = store.Mark("en", std::vector<std::string>{"a"}, WordStatus::Known);
    EXPECT_EQ(refused.kind, StoreResult::Kind::ReadOnly);
    EXPECT_NE(refused.message.find("opened for reading only"), std::string::npos) << refused.message;
    struct stat st {};
    // Not even the folder was made, though opening for writing would create it.
    EXPECT_NE(::stat(folder.File("none").c_str(), &st), 0);
}

TEST(StoreOpenTest, AFolderIsNoStore)
{
    TempFolder folder("lexivore-vocab");
    VocabularyStore store;
    // The path exists but is a directory, which is reported as CannotOpen and not as a file with
    // the wrong content.
    EXPECT_EQ(store.Open(folder.Path()).kind, StoreResult::Kind::CannotOpen);
    EXPECT_FALSE(store.IsOpen());
}

} // namespace
