#include "settings/AppSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct BitCase {
    std::int32_t value;
    std::int32_t bit;
    bool set;
};

std::ostream& operator<<(std::ostream& os, const BitCase& c)
{
    return os << "value " << c.value << " bit " << c.bit;
}

// The same test serves the flags and the tip bits, each checked on its own
// field with the other field holding the opposite, so that a test of the
// wrong field shows.
class AppSettingsBitTest : public ::testing::TestWithParam<BitCase> {};

TEST_P(AppSettingsBitTest, FlagIsTestedAsAndGreaterThanZero)
{
    const BitCase& c = GetParam();
    AppSettings settings;
    settings.m_flags = c.value;
    settings.m_dialogFlags = c.set ? 0 : -1;
    EXPECT_EQ(settings.IsFlagSet(c.bit), c.set);
}

TEST_P(AppSettingsBitTest, TipIsTestedAsAndGreaterThanZero)
{
    const BitCase& c = GetParam();
    AppSettings settings;
    settings.m_dialogFlags = c.value;
    settings.m_flags = c.set ? 0 : -1;
    EXPECT_EQ(settings.IsTipEnabled(c.bit), c.set);
}

INSTANTIATE_TEST_SUITE_P(Values, AppSettingsBitTest,
                         ::testing::Values(BitCase{1, 1, true}, BitCase{0, 1, false}, BitCase{-1, 1, true},
                                           BitCase{2, 1, false}, BitCase{6, 2, true},
                                           BitCase{6, 3, true},      // any of the bits asked for
                                           BitCase{-1, kMin, false}, // the sign bit: AND is negative
                                           BitCase{-1, -1, false})); // likewise for all bits at once

TEST(AppSettingsTest, SetFlagChangesOnlyThatBitOfTheFlags)
{
    AppSettings settings;
    settings.m_flags = -1;
    settings.m_dialogFlags = 0;
    settings.SetFlag(AppSettings::kFlagIncludeTranslation, false);
    EXPECT_EQ(settings.m_flags, -2);
    EXPECT_FALSE(settings.IsFlagSet(AppSettings::kFlagIncludeTranslation));
    settings.SetFlag(AppSettings::kFlagIncludeTranslation, true);
    EXPECT_EQ(settings.m_flags, -1);
    settings.SetFlag(4, true);
    EXPECT_EQ(settings.m_flags, -1);
    EXPECT_EQ(settings.m_dialogFlags, 0);
}

TEST(AppSettingsTest, SetTipEnabledChangesOnlyThatBitOfTheDialogFlags)
{
    AppSettings settings;
    settings.m_flags = 0;
    settings.m_dialogFlags = 0;
    settings.SetTipEnabled(4, true);
    EXPECT_EQ(settings.m_dialogFlags, 4);
    settings.SetTipEnabled(AppSettings::kTipInternetLinks, true);
    EXPECT_EQ(settings.m_dialogFlags, 5);
    settings.SetTipEnabled(4, false);
    EXPECT_EQ(settings.m_dialogFlags, 1);
    EXPECT_TRUE(settings.IsTipEnabled(AppSettings::kTipInternetLinks));
    EXPECT_EQ(settings.m_flags, 0);
}

} // namespace
