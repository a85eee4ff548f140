#include "settings/SettingsExportOptions.h"

#include <gtest/gtest.h>

namespace {

// The exports' own defaults and the settings' first-run values are written in
// two places; an export run on a first start must see the same limits either way.
TEST(SettingsExportOptionsTest, FirstRunSettingsGiveTheExportDefaults)
{
    const ExportOptions fromSettings = ExportOptionsFromSettings(AppSettings());
    const ExportOptions defaults;
    EXPECT_EQ(fromSettings.maxCount, defaults.maxCount);
    EXPECT_EQ(fromSettings.minCount, defaults.minCount);
    EXPECT_EQ(fromSettings.maxEntries, defaults.maxEntries);
    EXPECT_EQ(fromSettings.includeTranslation, defaults.includeTranslation);
}

TEST(SettingsExportOptionsTest, TakesLimitsAndTranslationBit)
{
    AppSettings settings;
    settings.m_htmlMaxCount = 50;
    settings.m_htmlMinCount = 2;
    settings.m_htmlMaxEntries = -1000;
    settings.m_flags = 6; // other bits set, the translation bit clear
    const ExportOptions options = ExportOptionsFromSettings(settings);
    EXPECT_EQ(options.maxCount, 50);
    EXPECT_EQ(options.minCount, 2);
    EXPECT_EQ(options.maxEntries, -1000);
    EXPECT_FALSE(options.includeTranslation);
}

TEST(SettingsExportOptionsTest, ApplyStoresLimitsAndTouchesOnlyTheTranslationBit)
{
    AppSettings settings;
    settings.m_flags = 6;
    settings.m_dialogFlags = 0;
    ExportOptions options;
    options.maxCount = 0;
    options.minCount = -5;
    options.maxEntries = 7;
    options.includeTranslation = true;
    ApplyExportOptions(settings, options);
    EXPECT_EQ(settings.m_htmlMaxCount, 0);
    EXPECT_EQ(settings.m_htmlMinCount, -5);
    EXPECT_EQ(settings.m_htmlMaxEntries, 7);
    EXPECT_EQ(settings.m_flags, 7);
    EXPECT_EQ(settings.m_dialogFlags, 0);

    options.includeTranslation = false;
    ApplyExportOptions(settings, options);
    EXPECT_EQ(settings.m_flags, 6);
}

} // namespace
