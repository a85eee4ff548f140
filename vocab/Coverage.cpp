/*
 * Adds up how much of a text's running words is understood, how many more words bring that to 95
 * %, and how coverage grows as words are learned by falling frequency. One pass fills the totals
 * and splits off the counts still to learn. The goal count and the curve come after it because
 * both measure against the complete total.
 */
#include "vocab/Coverage.h"

#include <algorithm>
#include <functional>

namespace {

double Percent(std::int64_t part, std::int64_t whole)
{
    return whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

// 95 % reached, in whole numbers so that no rounding decides it.
bool Reaches95(std::int64_t covered, std::int64_t whole)
{
    return covered * 100 >= whole * 95;
}

} // namespace

Coverage ComputeCoverage(std::span<const std::int64_t> counts, std::span<const WordStatus> statuses,
                         std::size_t maxPoints)
{
    Coverage c;
    const std::size_t n = std::min(counts.size(), statuses.size());
    c.distinctWords = n;
    std::vector<std::int64_t> all;
    std::vector<std::int64_t> toLearn;
    all.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        // A negative count is taken as 0, so the running totals never fall and the curve never
        // drops.
        const std::int64_t count = std::max<std::int64_t>(counts[i], 0);
        c.runningWords += count;
        all.push_back(count);
        if (statuses[i] == WordStatus::Known)
            ++c.knownWords;
        if (IsUnderstood(statuses[i])) {
            ++c.understoodWords;
            c.runningUnderstood += count;
        } else {
            toLearn.push_back(count);
        }
    }
    c.percent = Percent(c.runningUnderstood, c.runningWords);
    c.learner = {c.understoodWords, c.percent};

    if (c.runningWords > 0 && !Reaches95(c.runningUnderstood, c.runningWords)) {
        // Taking the largest counts first gives the fewest words. With 900 of 1000 understood and
        // counts 30, 15 and 10 to learn, the sums are 930, 945 and 955, so wordsTo95 is 3.
        std::sort(toLearn.begin(), toLearn.end(), std::greater<>());
        std::int64_t covered = c.runningUnderstood;
        for (std::int64_t count : toLearn) {
            covered += count;
            ++c.wordsTo95;
            if (Reaches95(covered, c.runningWords))
                break;
        }
    }

    // The curve keeps a point once it has moved on by a fair step in either
    // direction: the steep start (a few words cover much of any text) and the
    // long flat tail both get their share of the points.
    std::sort(all.begin(), all.end(), std::greater<>());
    const std::size_t half = std::max<std::size_t>(maxPoints / 2, 1);
    const auto halfCount = static_cast<std::int64_t>(half);
    // Rounding up keeps the points due to each step within half the limit: 1000 words and
    // maxPoints 500 give a half of 250 and a step of 4.
    const std::size_t wordStep = std::max<std::size_t>((n + half - 1) / half, 1);
    const std::int64_t textStep = std::max<std::int64_t>((c.runningWords + halfCount - 1) / halfCount, 1);
    c.curve.push_back({0, 0.0});
    std::size_t lastWords = 0;
    std::int64_t lastCovered = 0;
    std::int64_t covered = 0;
    for (std::size_t k = 1; k <= n; ++k) {
        covered += all[k - 1];
        if (k == n || k - lastWords >= wordStep || covered - lastCovered >= textStep) {
            c.curve.push_back({k, Percent(covered, c.runningWords)});
            lastWords = k;
            lastCovered = covered;
        }
    }
    return c;
}

std::string FormatPercent(std::int64_t part, std::int64_t whole)
{
    // Integer division does the cutting: 9497 of 10000 gives 949 tenths, shown as 94.9.
    const std::int64_t tenths = whole > 0 ? part * 1000 / whole : 0;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}
