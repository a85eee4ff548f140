// The store shared by several programs at once, and a program killed in the
// middle of a change: real processes, real files.

#include "../support/TempFolder.h"
#include "vocab/VocabularyStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// "w" and 7 -> "w7".
std::string Numbered(const char* prefix, std::size_t n)
{
    std::string name = prefix;
    name += std::to_string(n);
    return name;
}

// Opens the file through a store of its own, so the count is of what reached the disk. The empty
// status filter lets words of every status through. Failures are EXPECTs because ASSERT needs a
// function that returns void.
std::size_t CountWords(const std::string& path, std::string_view language = "en")
{
    VocabularyStore store;
    EXPECT_TRUE(store.Open(path).ok());
    std::vector<StoredWord> words;
    EXPECT_TRUE(store.List(language, {}, words).ok());
    return words.size();
}

// Waits for a child and gives its exit status (-1: it did not exit normally).
int Wait(pid_t child)
{
    int status = 0;
    // A child killed by a signal also gives -1, which no exit status can equal, so a crash is not
    // mistaken for one of the numbered exits below.
    if (::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StoreProcessesTest, TwoWritersInterleavedLoseNothing)
{
    TempFolder folder("lexivore-vocab");
    const std::string path = folder.File("shared.sqlite");
    {
        // This store is gone before the first fork: an SQLite connection must not be carried into
        // a child, so each process opens its own.
        VocabularyStore store;
        ASSERT_TRUE(store.Open(path).ok());
    }
    constexpr int kChanges = 150;
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int writer = 0; writer < 2; ++writer) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves only through _exit, with a different code for each failing step, so it
        // never returns into the test runner or destroys the parent's TempFolder.
        if (child == 0) {
            ::close(start[1]);
            char go;
            // Blocks until the parent writes. The child closes its own copy of the write end
            // first, so a parent that dies shows up as a read of 0 bytes.
            if (::read(start[0], &go, 1) != 1)
                ::_exit(3);
            VocabularyStore store;
            if (!store.Open(path).ok())
                ::_exit(4);
            // Each change its own transaction, so the two writers' changes
            // interleave; the shared word is written by both every time.
            for (int i = 0; i < kChanges; ++i) {
                const std::string word = Numbered(writer ? "w1x" : "w0x", static_cast<std::size_t>(i));
                if (!store.Mark("en", std::vector<std::string>{word, "shared"}, WordStatus::Learning).ok())
                    ::_exit(5);
                if (!store.SetTranslation("en", word, Numbered("t", static_cast<std::size_t>(i))).ok())
                    ::_exit(6);
                // Each round records the same document with a count one higher, so the last round
                // leaves 150 when a recording replaces the one before.
                if (!store
                         .RecordDocument("en", Numbered("doc", static_cast<std::size_t>(writer)),
                                         std::vector<WordCount>{{"shared", i + 1}})
                         .ok())
                    ::_exit(7);
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    ::close(start[0]);
    // Both start together.
    ASSERT_EQ(::write(start[1], "gg", 2), 2);
    ::close(start[1]);
    for (pid_t child : children)
        EXPECT_EQ(Wait(child), 0);

    VocabularyStore store;
    ASSERT_TRUE(store.Open(path).ok());
    std::vector<StoredWord> words;
    ASSERT_TRUE(store.List("en", {}, words).ok());
    // 150 words from each writer plus the one they share: 301.
    EXPECT_EQ(words.size(), 2u * kChanges + 1);
    std::size_t translated = 0;
    // The digits after the x say which translation belongs to the word: w1x42 must have t42. The
    // shared word is skipped first, as std::stoul would throw on it.
    for (const StoredWord& w : words)
        if (w.display != "shared" &&
            w.translation == Numbered("t", std::stoul(w.display.substr(w.display.find('x') + 1))))
            ++translated;
    EXPECT_EQ(translated, 2u * kChanges);
    std::vector<std::pair<std::string, std::int64_t>> seen;
    ASSERT_TRUE(store.Sightings("en", "shared", seen).ok());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].second, kChanges);
    EXPECT_EQ(seen[1].second, kChanges);
    std::vector<StoredWord> shared;
    ASSERT_TRUE(store.Lookup("en", std::vector<std::string>{"shared"}, shared).ok());
    // Documents are counted, not recordings: 300 recordings of two documents give 2.
    EXPECT_EQ(shared[0].timesSeen, 2);
}

// A large import killed halfway: the store afterwards is what it was before,
// or has the whole list, never a part of it.
TEST(StoreProcessesTest, AnImportKilledHalfwayLeavesTheStoreWhole)
{
    TempFolder folder("lexivore-vocab");
    const std::string path = folder.File("killed.sqlite");
    constexpr std::size_t kBefore = 10;
    constexpr std::size_t kImported = 200000;
    {
        VocabularyStore store;
        ASSERT_TRUE(store.Open(path).ok());
        std::vector<std::string> words;
        for (std::size_t i = 0; i < kBefore; ++i)
            words.push_back(Numbered("old", i));
        ASSERT_TRUE(store.Mark("en", words, WordStatus::Known).ok());
    }
    std::vector<WordListText::Entry> entries;
    for (std::size_t i = 0; i < kImported; ++i)
        entries.push_back({Numbered("new", i), WordStatus::Learning, Numbered("t", i), i + 1});

    int halfway[2];
    ASSERT_EQ(::pipe(halfway), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(halfway[0]);
        VocabularyStore store;
        if (!store.Open(path).ok())
            ::_exit(4);
        bool told = false;
        store.Import("en", entries, nullptr, [&](std::size_t done, std::size_t total) {
            // Reports once, at the first progress call with at least 100000 of the 200000 entries
            // done, and then holds the import there.
            if (!told && done * 2 >= total) {
                told = true;
                (void)!::write(halfway[1], "h", 1);
                // Give the parent its moment; the kill lands here.
                ::pause();
            }
        });
        ::_exit(0);
    }
    ::close(halfway[1]);
    char mark;
    // Returns once the child is inside its import. With the parent's write end closed, a child
    // that ends early gives 0 here instead of a wait without end.
    ASSERT_EQ(::read(halfway[0], &mark, 1), 1);
    ::close(halfway[0]);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Rules out a child that finished its import and left through _exit(0).
    ASSERT_TRUE(WIFSIGNALED(status));

    const std::size_t after = CountWords(path);
    EXPECT_EQ(after, kBefore) << "killed before its commit, the import left nothing behind";

    // The store is sound: the same import now goes through whole.
    VocabularyStore store;
    ASSERT_TRUE(store.Open(path).ok());
    VocabularyStore::ImportSummary summary;
    ASSERT_TRUE(store.Import("en", entries, &summary).ok());
    // Words already stored would not count as added, so the full number shows that nothing of the
    // killed run remained.
    EXPECT_EQ(summary.added, kImported);
    store.Close();
    EXPECT_EQ(CountWords(path), kBefore + kImported);
}

} // namespace
