#pragma once

#include "dictionary/DictionaryDamage.h"

#include <string>
#include <vector>

// How an entry was reached.
enum class LookupMatch {
    AsWritten,      // its headword is the word exactly as given
    LowerCase,      // its headword is the word in another case
    DictionaryForm, // the word's dictionary form (Hunspell) has it
    Reverse,        // a dictionary of the opposite direction has the word among a definition's senses
};

struct LookupEntry {
    std::string dictionary; // "freedict-deu-eng"
    // The headword as the definition writes it ("Haus"); for a reverse
    // match, the word looked up, and the senses are the headwords that
    // translate it.
    std::string headword;
    std::vector<std::string> senses;
    LookupMatch match = LookupMatch::AsWritten;
    std::string definition; // the text as the dictionary has it
};

// A lookup as a value: what was found, and how, for each front end to word.
struct LookupResult {
    enum class Kind {
        Found,
        NotFound,     // the pair's dictionaries do not have the word
        NoDictionary, // no dictionary of the pair is installed, in either direction
        Damaged,      // nothing found, and a dictionary of the pair is damaged
    };
    struct Damage {
        std::string dictionary;
        std::string path;
        DictionaryDamage damage = DictionaryDamage::None;
        int error = 0; // errno, for Unreadable
    };

    Kind kind = Kind::NotFound;
    std::string word;
    std::string from;
    std::string to;
    std::vector<LookupEntry> entries; // entries matched as written first, then in each dictionary's order
    std::string dictionaryForm;       // the form that was found, for DictionaryForm
    // No dictionary of the direction asked is installed; these of the
    // opposite direction were searched in reverse.
    std::vector<std::string> reversed;
    std::vector<Damage> damaged; // dictionaries that could not be read, found or not

    bool ok() const { return kind == Kind::Found; }
};

// The translation to suggest from a result: the first sense of the first
// entry whose headword is the word (in any case) or its dictionary form,
// preferring a sense without a domain label ("[electr.] ..."), as
// SuggestionText leaves it; for a reverse result, the first headword. Empty
// when nothing was found.
std::string SuggestedTranslation(const LookupResult& result);
