#pragma once

#include <QString>

// Where the program finds its data and keeps its own files on this machine.
// Every path is '/'-separated and has no trailing slash.

// The folder that holds the installed data (browser/lv_template.html and the
// help pages). The executable sits in bin/ both when installed and in the
// build tree, with the data in ../share/lexivore (or where the configured
// install directories put it, seen from bin/); a relocated bundle may keep
// share/lexivore beside the executable instead. The first candidate that holds
// the report template wins, then the first that exists at all, and with
// neither the executable's own folder, so that the messages about a missing
// template name a path the user can recognise.
QString FindInstallFolder();
// The same search from a given executable folder, for tests.
QString FindInstallFolderFrom(const QString& applicationDir);

// A folder of the user's own for the pages the program writes (the report,
// the word context page), created when missing; empty when it cannot be
// created. Installed data folders are often not writable, this one always is.
QString UserBrowserFolder();

// The user's documents folder, or the home folder on desktops without one.
QString DocumentsFolder();
