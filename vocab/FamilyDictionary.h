#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Hunspell;

// The dictionary forms a word may belong to, for grouping the forms of one
// word into a family. The answers come from the Hunspell dictionaries
// installed for the language: a form such as "casas" or "running" is taken
// apart by the dictionary's own affix rules into its stem ("casa", "run").
//
// Irregular forms ("ran", "went", "mice") are plain entries in Debian's
// English Hunspell dictionaries, with no morphological field that names their
// stem, so no Hunspell call can relate them. For English the exception lists
// of the WordNet database (verb.exc, noun.exc, adj.exc, adv.exc) fill that
// gap: each names the base forms of an irregular form ("ran run"). A base is
// only taken when the Hunspell dictionaries know it.
class FamilyDictionary {
public:
    struct Found {
        std::string name; // "en_US"
        std::string affPath;
        std::string dicPath;
    };
    // What the dictionaries say of one word.
    struct Analysis {
        bool known = false;                 // some dictionary has a use of it
        bool rootEverywhere = false;        // every dictionary that knows it lists it as a word of its own
        std::string root;                   // the word as the first dictionary listing it spells it
        std::vector<std::string> irregular; // bases from the exception lists, first the first listed
        std::vector<std::string> stems;     // stems by the affix rules, without repeats
    };

    ~FamilyDictionary();
    FamilyDictionary(const FamilyDictionary&) = delete;
    FamilyDictionary& operator=(const FamilyDictionary&) = delete;

    // Every dictionary for the language code in the folders: "<code>.dic" and
    // "<code>_<REGION>.dic" with their .aff files. The language's own region
    // comes first (es_ES for es), then the others by name. A file reached
    // under several names (Debian links es_AR to es_ES) is listed once.
    static std::vector<Found> FindDictionaries(std::string_view language, std::span<const std::string> folders);

    // Opens every dictionary found (and, for English, the WordNet exception
    // lists in wordnetFolder when they are there). Null when the language has
    // no dictionary; message then says so.
    static std::unique_ptr<FamilyDictionary> Open(std::string_view language, std::span<const std::string> folders,
                                                  const std::string& wordnetFolder, std::string& message);

    // The word (UTF-8, any case) taken apart by every dictionary. A stem
    // the affix rules give is kept only when the word begins with it, but for
    // its last three letters at most, and at least three letters of it: a
    // spelling dictionary also derives "his" from "hi", "king" from "k" and
    // "things" from "the", and none of those is the word's family.
    Analysis Analyse(std::string_view word) const;

    // What was opened: dictionary names, and "WordNet exceptions" when used.
    const std::vector<std::string>& Sources() const { return m_sources; }

private:
    struct Dictionary;
    FamilyDictionary() = default;
    void LoadExceptions(const std::string& folder);
    bool Knows(const std::string& word) const;

    std::vector<std::unique_ptr<Dictionary>> m_dictionaries;
    std::vector<std::string> m_sources;
    struct ExceptionIndex;
    std::unique_ptr<ExceptionIndex> m_exceptions;
};
