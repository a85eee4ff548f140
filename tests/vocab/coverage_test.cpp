// Coverage: what the learner understands of a text, and the curve of what
// learning the most frequent words would give.

#include "vocab/Coverage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace {

using S = WordStatus;

// Known (50) and Ignored (10) make up the 60 understood of 100 running words. Learning does not
// count as understood, nor does it count as known.
TEST(CoverageTest, CountsKnownAndIgnoredAsUnderstood)
{
    const std::vector<std::int64_t> counts = {50, 30, 10, 5, 5};
    const std::vector<WordStatus> statuses = {S::Known, S::New, S::Ignored, S::Learning, S::New};
    const Coverage c = ComputeCoverage(counts, statuses);
    EXPECT_EQ(c.distinctWords, 5u);
    EXPECT_EQ(c.knownWords, 1u);
    EXPECT_EQ(c.understoodWords, 2u);
    EXPECT_EQ(c.runningWords, 100);
    EXPECT_EQ(c.runningUnderstood, 60);
    EXPECT_DOUBLE_EQ(c.percent, 60.0);
    // 60 + 30 = 90, + 5 = 95: two more words.
    EXPECT_EQ(c.wordsTo95, 2u);
    EXPECT_EQ(c.learner.words, 2u);
    EXPECT_DOUBLE_EQ(c.learner.percent, 60.0);

    // The curve ignores the statuses and adds the words up from the most frequent down: 0, 50, 80,
    // 90, 95, 100. It has one point more than there are words, as it starts at zero words.
    ASSERT_EQ(c.curve.size(), 6u);
    const double expected[] = {0, 50, 80, 90, 95, 100};
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(c.curve[k].words, k);
        EXPECT_DOUBLE_EQ(c.curve[k].percent, expected[k]);
    }
}

TEST(CoverageTest, WordsTo95AtItsEdges)
{
    struct Case {
        const char* name;
        std::vector<std::int64_t> counts;
        std::vector<WordStatus> statuses;
        std::size_t expected;
    };
    // Reaching 95 % exactly is enough. In "just under" 94 + 3 = 97 needs one word; with four equal
    // words three give only 75 %, so all four are needed; in the case of ties 70 + 10 + 10 stops
    // at 90, so it takes the third.
    const std::vector<Case> cases = {
        {"empty document", {}, {}, 0},
        {"exactly 95 % known", {95, 5}, {S::Known, S::New}, 0},
        {"just under", {94, 3, 3}, {S::Known, S::New, S::New}, 1},
        {"nothing known", {1, 1, 1, 1}, {S::New, S::New, S::New, S::New}, 4},
        {"ties take any of the most frequent", {10, 10, 10, 70}, {S::New, S::New, S::New, S::Ignored}, 3},
        {"learning is not understood", {90, 10}, {S::Known, S::Learning}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComputeCoverage(c.counts, c.statuses).wordsTo95, c.expected) << c.name;
}

// The decimals are cut and not rounded: 94.97 gives 94.9 and 0.05 gives 0.0. A total of zero gives
// 0.0 instead of a division by zero.
TEST(CoverageTest, PercentIsCutToOneDecimal)
{
    EXPECT_EQ(FormatPercent(874, 1000), "87.4");
    EXPECT_EQ(FormatPercent(9497, 10000), "94.9") << "never shown as more than it is";
    EXPECT_EQ(FormatPercent(2, 3), "66.6");
    EXPECT_EQ(FormatPercent(1, 1), "100.0");
    EXPECT_EQ(FormatPercent(0, 7), "0.0");
    EXPECT_EQ(FormatPercent(0, 0), "0.0");
    EXPECT_EQ(FormatPercent(1, 2000), "0.0");
}

TEST(CoverageTest, TheCurveOfABookIsThinnedButTrue)
{
    // A Zipf-like book: 100,000 distinct words.
    std::vector<std::int64_t> counts;
    std::vector<WordStatus> statuses;
    // The fixed seed gives the same statuses on every run.
    std::mt19937 random(7);
    for (int i = 1; i <= 100000; ++i) {
        // The counts fall from 1,000,001 to 11. The first word alone makes up about 8 % of the
        // text.
        counts.push_back(1 + 1000000 / i);
        statuses.push_back(random() % 3 == 0 ? S::Known : S::New);
    }
    std::shuffle(counts.begin(), counts.end(), random);
    const Coverage c = ComputeCoverage(counts, statuses, 500);
    ASSERT_GE(c.curve.size(), 100u);
    EXPECT_LE(c.curve.size(), 502u);
    EXPECT_EQ(c.curve.front().words, 0u);
    EXPECT_EQ(c.curve.back().words, 100000u);
    EXPECT_DOUBLE_EQ(c.curve.back().percent, 100.0);
    for (std::size_t i = 1; i < c.curve.size(); ++i) {
        EXPECT_GT(c.curve[i].words, c.curve[i - 1].words);
        // The limit on a step below is 0.4 points (two parts in 500) plus the share of the most
        // frequent word, since a single word cannot be split between two points; the last term
        // allows for rounding.
        EXPECT_GE(c.curve[i].percent, c.curve[i - 1].percent);
        // No step of the drawn curve hides a large rise.
        EXPECT_LE(c.curve[i].percent - c.curve[i - 1].percent,
                  100.0 * 2 / 500 + 100.0 * 1000002 / c.runningWords + 1e-9);
    }
    // The learner can never beat learning the most frequent words.
    std::vector<std::int64_t> sorted = counts;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    std::int64_t best = 0;
    for (std::size_t k = 0; k < c.learner.words; ++k)
        best += sorted[k];
    EXPECT_LE(c.learner.percent, 100.0 * static_cast<double>(best) / static_cast<double>(c.runningWords));
    EXPECT_GT(c.learner.percent, 0.0);
    // The first point is kept by its rise: a few words cover much of a text.
    EXPECT_GT(c.curve[1].percent, 5.0);
}

} // namespace
