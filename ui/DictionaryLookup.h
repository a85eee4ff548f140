#pragma once

#include "dictionary/LookupResult.h"
#include "ui/TranslationSuggestions.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class DictionaryShelf;

// The program's dictionaries: the shelf of the installed ones, found and
// opened when a word is first looked up (most sessions never ask), for the
// Dictionary pane, the word details and Suggest Translations alike. The
// folders are the one the user added in the settings, then those of
// $LEXIVORE_DICTIONARIES, else the system's.
//
// The shelf opens a dictionary by mapping its files and reading its
// header, a few milliseconds even for the largest Debian has, so the first
// lookup runs where it is asked for.
class DictionaryLookup {
public:
    // folder() gives the folder the user added ("" for none); pair() the
    // document's From and To languages as the program's codes.
    DictionaryLookup(std::function<std::string()> folder, std::function<std::pair<std::string, std::string>()> pair);
    ~DictionaryLookup();
    DictionaryLookup(const DictionaryLookup&) = delete;
    DictionaryLookup& operator=(const DictionaryLookup&) = delete;

    // Every entry of the word from the document's From language to its To
    // language.
    LookupResult Lookup(const std::string& word);
    // The suggestion for each word that the dictionaries have, with the
    // dictionary it came from; result is that of the last lookup (for its
    // kind and damage).
    std::vector<TranslationSuggestions::Entry> Suggest(const std::vector<std::string>& words, LookupResult& last);

    // The pair lookups are made in now.
    std::pair<std::string, std::string> Pair() const { return m_pair(); }

    // The folders changed: the next lookup finds the dictionaries again.
    void Forget();

    // The Debian package that would hold a FreeDict dictionary of the pair
    // ("dict-freedict-spa-eng": FreeDict names its languages by ISO 639-3
    // codes); empty when a code has no three-letter form.
    static QString FreeDictPackage(const std::string& from, const std::string& to);
    // The dictionary that gave the suggestion text in result.
    static std::string SuggestingDictionary(const LookupResult& result, const std::string& suggestion);

private:
    DictionaryShelf& Shelf();

    std::function<std::string()> m_folder;
    std::function<std::pair<std::string, std::string>()> m_pair;
    std::unique_ptr<DictionaryShelf> m_shelf;
    std::string m_shelfFolder; // the user's folder the shelf was found with
};
