#include "settings/SignedLimit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct SplitCase {
    std::int32_t stored;
    bool on;
    std::int32_t number;
};

std::ostream& operator<<(std::ostream& os, const SplitCase& c)
{
    return os << "stored " << c.stored;
}

class SplitLimitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLimitTest, GivesStateAndNumber)
{
    const SplitCase& c = GetParam();
    bool on = !c.on;
    std::int32_t number = -12345;
    SplitLimit(c.stored, on, number);
    EXPECT_EQ(on, c.on);
    EXPECT_EQ(number, c.number);
}

INSTANTIATE_TEST_SUITE_P(Values, SplitLimitTest,
                         ::testing::Values(SplitCase{1000, true, 1000},                   // max entries default
                                           SplitCase{-100, false, 100},                   // max count default
                                           SplitCase{-1, false, 1},                       // min count default
                                           SplitCase{1, true, 1}, SplitCase{0, false, 0}, // on with 0 reads back as off
                                           SplitCase{kMax, true, kMax}, SplitCase{kMin + 1, false, kMax},
                                           SplitCase{kMin, false, kMax})); // no magnitude fits: clamped

struct JoinCase {
    bool on;
    std::int32_t number;
    std::int32_t stored;
};

std::ostream& operator<<(std::ostream& os, const JoinCase& c)
{
    return os << (c.on ? "on " : "off ") << c.number;
}

class JoinLimitTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinLimitTest, StoresSignedValue)
{
    const JoinCase& c = GetParam();
    EXPECT_EQ(JoinLimit(c.on, c.number), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Values, JoinLimitTest,
                         ::testing::Values(JoinCase{true, 1000, 1000},
                                           JoinCase{false, 1000, -1000}, // max entries switched off
                                           JoinCase{true, 2, 2}, JoinCase{true, 0, 0}, JoinCase{false, 0, 0},
                                           JoinCase{true, -5, -5}, // reads back as off with 5
                                           JoinCase{false, -5, 5}, // reads back as on with 5
                                           JoinCase{true, kMin, kMin}, JoinCase{false, kMax, kMin + 1},
                                           JoinCase{false, kMin, kMax})); // negating would overflow

// What the export options dialog relies on: a positive number survives being
// switched off and on again, whatever the state.
TEST(SignedLimitRoundTrip, PositiveNumbersKeepStateAndNumber)
{
    for (std::int32_t number : {1, 2, 100, 1000, kMax - 1, kMax}) {
        for (bool on : {true, false}) {
            bool readOn = !on;
            std::int32_t readNumber = 0;
            SplitLimit(JoinLimit(on, number), readOn, readNumber);
            EXPECT_EQ(readOn, on) << number;
            EXPECT_EQ(readNumber, number) << number;
        }
    }
}

} // namespace
