#pragma once

#include <QString>

class Language;

// A language as the From and To lists show it: its name in the user's
// interface language, and beside it the language's own name, which is what
// a native speaker looks for ("Italian — Italiano", "Italiano" in an Italian
// interface).
QString ShownLanguageName(const Language& language);
