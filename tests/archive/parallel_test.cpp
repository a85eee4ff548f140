// The pieces of one pass on several threads: every piece runs once, a
// failure comes back to the caller after all have ended, and text is cut
// only where a character begins.
#include "archive/Parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

TEST(Parallel, RunsEveryPieceOnce)
{
    for (unsigned pieces : {0u, 1u, 2u, 7u, 64u}) {
        std::vector<std::atomic<int>> runs(pieces);
        Parallel::For(pieces, [&](unsigned p) { ++runs[p]; });
        for (unsigned p = 0; p < pieces; ++p)
            EXPECT_EQ(runs[p].load(), 1) << pieces << " pieces, piece " << p;
    }
}

TEST(Parallel, AFailureIsThrownAfterEveryPieceHasEnded)
{
    std::atomic<int> ended{0};
    EXPECT_THROW(Parallel::For(8,
                               [&](unsigned p) {
                                   if (p % 3 == 1)
                                       throw std::runtime_error("piece " + std::to_string(p));
                                   ++ended;
                               }),
                 std::runtime_error);
    EXPECT_EQ(ended.load(), 5);
    // The threads kept for the next job are not lost to the failure.
    std::atomic<int> after{0};
    Parallel::For(8, [&](unsigned) { ++after; });
    EXPECT_EQ(after.load(), 8);
}

// Calls from several threads at once, and calls from inside a piece (a book
// split while another is saved), must each get all their pieces run.
TEST(Parallel, CallsAtOnceAndInsidePiecesAllFinish)
{
    std::vector<std::thread> callers;
    std::atomic<long> total{0};
    for (int c = 0; c < 6; ++c) {
        callers.emplace_back([&] {
            for (int round = 0; round < 200; ++round) {
                Parallel::For(5, [&](unsigned) {
                    Parallel::For(4, [&](unsigned q) { total += q + 1; });
                });
            }
        });
    }
    for (std::thread& t : callers)
        t.join();
    EXPECT_EQ(total.load(), 6L * 200 * 5 * (1 + 2 + 3 + 4));
}

// Threads started ahead (while a book is read) take the pieces of the jobs
// that follow, also when a job comes while they are still being started,
// and when other callers prepare and run jobs at the same time.
TEST(Parallel, JobsRunWhileThreadsAreStartedAhead)
{
    std::vector<std::thread> callers;
    std::atomic<long> total{0};
    for (int c = 0; c < 4; ++c) {
        callers.emplace_back([&, c] {
            for (int round = 0; round < 100; ++round) {
                Parallel::Prepare(static_cast<unsigned>(2 + (round + c) % 30));
                Parallel::For(6, [&](unsigned p) { total += p + 1; });
            }
        });
    }
    for (std::thread& t : callers)
        t.join();
    EXPECT_EQ(total.load(), 4L * 100 * (1 + 2 + 3 + 4 + 5 + 6));
    std::vector<std::atomic<int>> runs(64);
    Parallel::Prepare(64);
    Parallel::For(64, [&](unsigned p) { ++runs[p]; });
    for (unsigned p = 0; p < 64; ++p)
        EXPECT_EQ(runs[p].load(), 1) << "piece " << p;
}

TEST(Parallel, CharacterBoundsNeverCutACharacter)
{
    // Two-, three- and four-byte characters between ASCII, cut in every
    // number of pieces up to more pieces than bytes.
    const std::string text = "a\u00e9\u4f60\U0001F600b\u00e9\u00e9\u4f60\U0001F600\U0001F600c";
    for (unsigned pieces = 1; pieces <= text.size() + 3; ++pieces) {
        const std::vector<std::size_t> bounds = Parallel::CharacterBounds(text, pieces);
        ASSERT_EQ(bounds.size(), pieces + 1);
        EXPECT_EQ(bounds.front(), 0u);
        EXPECT_EQ(bounds.back(), text.size());
        for (unsigned p = 1; p < pieces; ++p) {
            EXPECT_LE(bounds[p - 1], bounds[p]);
            if (bounds[p] < text.size()) {
                EXPECT_NE(static_cast<unsigned char>(text[bounds[p]]) & 0xC0, 0x80) << pieces << " pieces";
            }
        }
    }
}
