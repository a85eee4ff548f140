#pragma once

#include "dictionary/LookupResult.h"
#include "ui/TranslationSuggestions.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <set>
#include <thread>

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
// The first lookup of a pair opens its dictionaries and the word families of
// its From language, and when only dictionaries of the opposite direction
// are installed it reads all of their text once to search them in reverse:
// seconds for the largest. So the first lookup of each pair runs on a thread
// of its own (Prepare), and the window asks for lookups only once the pair
// is ready; after that a lookup takes well under a millisecond.
class DictionaryLookup {
public:
    // folder() gives the folder the user added ("" for none); pair() the
    // document's From and To languages as the program's codes.
    DictionaryLookup(std::function<std::string()> folder, std::function<std::pair<std::string, std::string>()> pair);
    ~DictionaryLookup();
    DictionaryLookup(const DictionaryLookup&) = delete;
    DictionaryLookup& operator=(const DictionaryLookup&) = delete;

    // The document's pair has been looked up before, so a lookup is quick;
    // false too while the first one runs.
    bool IsReady() const;
    // Looks the document's pair up once on a thread of its own, then calls
    // done (if any) on the window's thread; calls it at once when the pair
    // is ready.
    void Prepare(std::function<void()> done);

    // Every entry of the word from the document's From language to its To
    // language. Only once the pair is ready (it would wait for the thread).
    LookupResult Lookup(const std::string& word);
    // The suggestion for each word that the dictionaries have, with the
    // dictionary it came from; result is that of the last lookup (for its
    // kind and damage).
    std::vector<TranslationSuggestions::Entry> Suggest(const std::vector<std::string>& words, LookupResult& last);

    // The pair lookups are made in now.
    std::pair<std::string, std::string> Pair() const { return m_pair(); }

    // The Debian package that would hold a FreeDict dictionary of the pair
    // ("dict-freedict-spa-eng": FreeDict names its languages by ISO 639-3
    // codes); empty when a code has no three-letter form.
    static QString FreeDictPackage(const std::string& from, const std::string& to);
    // The dictionary that gave the suggestion text in result.
    static std::string SuggestingDictionary(const LookupResult& result, const std::string& suggestion);

private:
    DictionaryShelf& Shelf();
    // Until the worker has ended: a lookup asked for before the pair is
    // ready waits instead of sharing the shelf with it.
    void Wait();

    std::function<std::string()> m_folder;
    std::function<std::pair<std::string, std::string>()> m_pair;
    std::unique_ptr<DictionaryShelf> m_shelf;
    std::string m_shelfFolder; // the user's folder the shelf was found with

    std::set<std::pair<std::string, std::string>> m_ready; // pairs looked up on this shelf
    std::thread m_worker;
    std::atomic<bool> m_working = false;
    std::vector<std::function<void()>> m_waiting; // called when the worker is done
    QObject m_context;                            // where the worker's end is told
};
