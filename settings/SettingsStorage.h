#pragma once

#include "settings/AppSettings.h"
#include "settings/ProfileStore.h"
#include "settings/SettingsDefaults.h"

// Moves the settings between the profile store and memory. Everything lives in
// the section named by the version string. The program loads once at start-up
// and saves once at exit; in between only the in-memory fields change.

// Reads every value, in a fixed order, into settings. A missing value, or one
// that does not read as its type, takes its default: the value of a fresh
// AppSettings, or for the last quiz export folder defaults.m_lastExportDir.
// A stored language index outside the table sets both indices back to their
// defaults, since half of a bad pair is no better guess than the defaults. A
// missing install folder leaves m_installFolder empty for the caller to fill.
void LoadSettings(ProfileStore& store, AppSettings& settings, const SettingsDefaults& defaults);

// Writes every value back, in a fixed order. The install folder is never
// written: the installation owns it.
void SaveSettings(ProfileStore& store, const AppSettings& settings);
