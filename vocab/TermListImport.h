#pragma once

#include "vocab/ImportedTerms.h"

#include <functional>
#include <string_view>

// The term lists reading tools export: CSV or TSV (RFC 4180 quoting, either
// separator) whose first row names the columns, such as
// "language,term,translation,parent,status,tags". Only term is needed; the
// names are matched without regard to case. Statuses are the tools' numbers
// (1 to 5: learning, 98: ignored, 99: known, 0: new), their letters ("W" for
// well known, "I" for ignored) or our own names; a row without one is known.
namespace TermListImport {

// Whether the first line of text names the columns of a term list: a term
// column beside at least one other column a term list has. A plain word list
// ("word" or "word<TAB>status<TAB>translation") never does, so today's lists
// keep their meaning. separator is what splits the line.
bool HasHeader(std::string_view text, char separator);
// The separator of a list without a given format: a tab when the first line
// has one, else a comma.
char GuessSeparator(std::string_view text);

// Whether a row's language (its language column's value, as written) is the
// one being imported. A list with a single language, or without the column,
// is taken whole and never asks.
using LanguageMatch = std::function<bool(std::string_view language)>;

// Reads the whole list (UTF-8, with or without a byte order mark).
ImportFailure Read(std::string_view text, char separator, const LanguageMatch& matches, ImportedTerms& terms);

} // namespace TermListImport
