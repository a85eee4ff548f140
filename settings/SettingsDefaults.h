#pragma once

#include <string>

// The defaults that LoadSettings cannot know by itself because they depend on
// the machine it runs on. Every other default is that of a fresh AppSettings.
struct SettingsDefaults {
    // Where the quiz-list save dialog opens on a first run; the desktop passes
    // the user's documents folder.
    std::string m_lastExportDir;
};
