#pragma once

#include "export/ExportOptions.h"
#include "settings/AppSettings.h"

// The exports take their limits and translation choice as a value, so that
// they need not know where settings live. These two functions move that value
// in and out of the settings.
ExportOptions ExportOptionsFromSettings(const AppSettings& settings);
void ApplyExportOptions(AppSettings& settings, const ExportOptions& options);
