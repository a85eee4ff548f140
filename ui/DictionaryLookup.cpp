/*
 * Looks words up in the dictionaries for the current language pair and opens those dictionaries
 * ahead of time on a worker thread. Prepare starts the worker, which runs one lookup and then
 * posts a call back through m_context; that call marks the pair ready and runs the waiting
 * callbacks. Lookup and Suggest join the worker before they touch the shelf, so the two threads do
 * not use it at once. Folder and pair are asked for anew on each use, and a changed folder leads
 * to a new shelf.
 */
#include "ui/DictionaryLookup.h"

#include "dictionary/DictionaryFinder.h"
#include "dictionary/DictionaryShelf.h"
#include "dictionary/EntryText.h"
#include "vocab/VocabularyPaths.h"

#include <unicode/locid.h>

#include <cstdlib>

DictionaryLookup::DictionaryLookup(std::function<std::string()> folder,
                                   std::function<std::pair<std::string, std::string>()> pair)
    : m_folder(std::move(folder)), m_pair(std::move(pair))
{
}

DictionaryLookup::~DictionaryLookup()
{
    // The worker uses the shelf, so it must end first; destroying a std::thread that is still
    // joinable would also terminate the program.
    if (m_worker.joinable())
        m_worker.join();
}

bool DictionaryLookup::IsReady() const
{
    // The folder function may be empty and then counts as no folder; m_pair is called unchecked
    // and must be set.
    const std::string folder = m_folder ? m_folder() : std::string();
    return !m_working && m_shelf && folder == m_shelfFolder && m_ready.contains(m_pair());
}

void DictionaryLookup::Prepare(std::function<void()> done)
{
    if (IsReady()) {
        if (done)
            done();
        return;
    }
    // Queued before the check for a running worker, so a call made meanwhile adds its callback to
    // that run instead of starting a second thread.
    if (done)
        m_waiting.push_back(std::move(done));
    if (m_working)
        return;
    Wait();
    // Pair and shelf are fetched here, on the calling thread, so the worker calls neither of the
    // owner's functions.
    const std::pair<std::string, std::string> pair = m_pair();
    DictionaryShelf& shelf = Shelf();
    m_working = true;
    m_worker = std::thread([this, &shelf, pair] {
        // A word no dictionary has: every dictionary of the pair is opened
        // and searched, and the word families are read for the miss.
        shelf.Lookup("zzzzqx", pair.first, pair.second);
        QMetaObject::invokeMethod(
            &m_context,
            [this, pair] {
                Wait();
                m_ready.insert(pair);
                m_working = false;
                std::vector<std::function<void()>> waiting;
                // Swapped out first: a callback may call Prepare again, which could otherwise grow
                // the vector being walked.
                waiting.swap(m_waiting);
                for (const std::function<void()>& done : waiting)
                    done();
            },
            Qt::QueuedConnection);
    });
}

// May destroy the old shelf, so callers must Wait first. Readiness belongs to one shelf and is
// cleared with it.
DictionaryShelf& DictionaryLookup::Shelf()
{
    const std::string folder = m_folder ? m_folder() : std::string();
    if (m_shelf && folder == m_shelfFolder)
        return *m_shelf;
    m_ready.clear();
    std::vector<std::string> given;
    if (!folder.empty())
        given.push_back(folder);
    const std::vector<std::string> folders = DictionaryFinder::Folders(given, std::getenv("LEXIVORE_DICTIONARIES"));
    m_shelf = std::make_unique<DictionaryShelf>(DictionaryFinder::Find(folders),
                                                VocabularyPaths::DictionaryFolders(std::getenv("DICPATH")),
                                                VocabularyPaths::WordNetFolder(std::getenv("WNSEARCHDIR")));
    m_shelfFolder = folder;
    return *m_shelf;
}

void DictionaryLookup::Wait()
{
    if (m_worker.joinable())
        m_worker.join();
}

LookupResult DictionaryLookup::Lookup(const std::string& word)
{
    Wait();
    const auto [from, to] = m_pair();
    return Shelf().Lookup(word, from, to);
}

std::vector<TranslationSuggestions::Entry> DictionaryLookup::Suggest(const std::vector<std::string>& words,
                                                                     LookupResult& last)
{
    Wait();
    const auto [from, to] = m_pair();
    DictionaryShelf& shelf = Shelf();
    std::vector<TranslationSuggestions::Entry> suggestions;
    // With no words, last still names the pair but has no entries. Otherwise it ends as the result
    // of the last word tried.
    last = LookupResult{};
    last.from = from;
    last.to = to;
    for (const std::string& word : words) {
        last = shelf.LookupForSuggestion(word, from, to);
        // Without a dictionary of the pair no other word fares better.
        if (last.kind == LookupResult::Kind::NoDictionary)
            break;
        if (std::string text = SuggestedTranslation(last); !text.empty()) {
            // Must come before the push, which moves text away. Words without a suggestion are
            // skipped, so the list can be shorter than words.
            std::string dictionary = SuggestingDictionary(last, text);
            suggestions.push_back({word, {std::move(text), std::move(dictionary)}});
        }
    }
    return suggestions;
}

std::string DictionaryLookup::SuggestingDictionary(const LookupResult& result, const std::string& suggestion)
{
    // The first entry with a sense that gives the same text wins; if none does, the first entry's
    // dictionary is named.
    for (const LookupEntry& entry : result.entries)
        for (const std::string& sense : entry.senses)
            if (SuggestionText(sense) == suggestion)
                return entry.dictionary;
    return result.entries.empty() ? std::string() : result.entries.front().dictionary;
}

// "de" and "en" give "dict-freedict-deu-eng". A code without a three-letter form gives an empty
// string.
QString DictionaryLookup::FreeDictPackage(const std::string& from, const std::string& to)
{
    const auto threeLetters = [](const std::string& code) -> std::string {
        if (code.size() == 3)
            return code;
        // ISO 639-2/T, which for the languages FreeDict has is the 639-3 code
        // as well ("deu", not the bibliographic "ger").
        const char* iso3 = icu::Locale(code.c_str()).getISO3Language();
        return iso3 ? std::string(iso3) : std::string();
    };
    const std::string a = threeLetters(from);
    const std::string b = threeLetters(to);
    if (a.empty() || b.empty())
        return {};
    return QStringLiteral("dict-freedict-%1-%2").arg(QString::fromStdString(a), QString::fromStdString(b));
}
