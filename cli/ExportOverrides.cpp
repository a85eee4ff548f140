#include "cli/ExportOverrides.h"

ExportOptions ExportOverrides::ApplyTo(ExportOptions options) const
{
    if (minCount)
        options.minCount = *minCount;
    if (maxCount)
        options.maxCount = *maxCount;
    if (maxEntries)
        options.maxEntries = *maxEntries;
    // Switched off, the limit keeps its number, as the options dialog keeps
    // it when its box is cleared. A positive value never overflows negated.
    if (noMaxEntries && options.maxEntries > 0)
        options.maxEntries = -options.maxEntries;
    if (includeTranslation)
        options.includeTranslation = *includeTranslation;
    return options;
}
