#pragma once

#include "cli/CliContext.h"
#include "cli/CliRequest.h"

// The offline dictionaries on the command line: lookup, dictionaries and
// suggest. The dictionaries are those of --dictionaries DIR (each), then of
// $LEXIVORE_DICTIONARIES or, when it is not set, Debian's /usr/share/dictd.
namespace DictionaryCommands {

// The exit status of a lookup that found nothing.
inline constexpr int kExitNotFound = 4;

// DICTIONARY<TAB>headword<TAB>sense, a line for each sense of each entry.
int Lookup(const CliRequest& request, CliContext& context);
// name<TAB>from<TAB>to<TAB>entries, a line for each installed dictionary.
int Dictionaries(const CliRequest& request, CliContext& context);
// Writes the analysis with the empty translations filled from the
// dictionaries; prints how many words got one.
int Suggest(const CliRequest& request, CliContext& context);

} // namespace DictionaryCommands
