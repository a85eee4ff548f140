#include "settings/SettingsExportOptions.h"

ExportOptions ExportOptionsFromSettings(const AppSettings& settings)
{
    ExportOptions options;
    options.maxCount = settings.m_htmlMaxCount;
    options.minCount = settings.m_htmlMinCount;
    options.maxEntries = settings.m_htmlMaxEntries;
    options.includeTranslation = settings.IsFlagSet(AppSettings::kFlagIncludeTranslation);
    return options;
}

void ApplyExportOptions(AppSettings& settings, const ExportOptions& options)
{
    settings.m_htmlMaxCount = options.maxCount;
    settings.m_htmlMinCount = options.minCount;
    settings.m_htmlMaxEntries = options.maxEntries;
    // Only the one bit: other bits of the flags are not the exports' to touch.
    settings.SetFlag(AppSettings::kFlagIncludeTranslation, options.includeTranslation);
}
