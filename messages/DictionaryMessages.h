#pragma once

#include "dictionary/LookupResult.h"

#include <string>

// What the program and the command line say of a dictionary lookup, in the
// user's language, from the parts of its result.
namespace DictionaryMessages {

// Why a dictionary could not be read, without its name: "is damaged: ...".
std::string Damage(const LookupResult::Damage& damage);
// The word is in none of the pair's dictionaries.
std::string NotFound(const LookupResult& result);
// No dictionary joins the pair, in either direction.
std::string NoDictionary(const LookupResult& result);
// The entries come from dictionaries of the opposite direction, searched in
// reverse.
std::string SearchedInReverse(const LookupResult& result);
// The entries are those of the word's dictionary form.
std::string FoundAsDictionaryForm(const LookupResult& result);

} // namespace DictionaryMessages
