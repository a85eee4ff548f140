#pragma once

#include "core/WordData.h"
#include "export/ExportOptions.h"

// True when the entry's count lies within the limits that are on: at least
// the minimum, at most the maximum. A limit that is off does not restrict.
inline bool PassesCountLimits(const WordData& entry, const ExportOptions& options)
{
    if (options.minCount > 0 && entry.m_count < options.minCount)
        return false;
    if (options.maxCount > 0 && entry.m_count > options.maxCount)
        return false;
    return true;
}
