#pragma once

#include "archive/ArchiveError.h"

#include <string>

// The kind of damage found in a .cool or .fly file, in the user's language
// ("bad index", "trailing bytes"), for the message that names the file.
std::string DamageName(ArchiveErrorKind kind);
