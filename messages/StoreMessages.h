#pragma once

#include "vocab/StoreResult.h"

#include <string>

// The vocabulary store's failures in the user's words, for the command line
// and the desktop program alike, made from the result's parts in the user's
// language, with SQLite's or the system's own reason in brackets.
namespace StoreMessages {

std::string Describe(const StoreResult& result);

} // namespace StoreMessages
