#pragma once

#include <string>
#include <string_view>

// The form in which dictd compares headwords: the index holds every
// headword in it, and a query is put in it before the search. Unless the
// dictionary says "00-database-allchars", only letters, digits and spaces
// count (dictfmt drops the rest from the index); unless it says
// "00-database-case-sensitive", case is folded letter by letter, as dictd's
// towlower does (so "ß" stays "ß", where full case folding would give
// "ss"). Runs of spaces become one and the ends are trimmed.
struct DictdKeyRules {
    bool allChars = false;
    bool caseSensitive = false;
};

// UTF-8 in, UTF-8 out; bytes that are no UTF-8 are dropped.
std::string DictdKey(std::string_view word, DictdKeyRules rules = {});
