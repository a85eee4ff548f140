#pragma once

#include "export/ExportOptions.h"

#include <cstdint>
#include <optional>

// The export options given on the command line for one run. They are laid
// over the user's saved settings and never written back: a script that asks
// for --min 3 once must not change what the desktop program exports later.
struct ExportOverrides {
    // Each limit as the settings store it: a value above 0 switches the limit
    // on with that number, 0 or below switches it off.
    std::optional<std::int32_t> minCount;
    std::optional<std::int32_t> maxCount;
    std::optional<std::int32_t> maxEntries;
    bool noMaxEntries = false;
    std::optional<bool> includeTranslation;

    // options with every override that was given put in place.
    ExportOptions ApplyTo(ExportOptions options) const;
};
