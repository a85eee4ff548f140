#pragma once

#include <cstdint>

// What both exports apply, taken from the settings when an export runs. The
// three limits are stored the way the settings hold them: a value above 0 is a
// limit that is on, 0 or below one that is off.
struct ExportOptions {
    std::int32_t maxCount = -100;   // "html - max count"
    std::int32_t minCount = -1;     // "html - min count"
    std::int32_t maxEntries = 1000; // "html - max entries"
    bool includeTranslation = true; // bit 1 of "flags"
};
