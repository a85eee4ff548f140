// How long the offline dictionaries take: opening Debian's largest FreeDict
// dictionary (dict-freedict-deu-eng, some 29 MB), one lookup in it once it is
// open, and a suggestion for every word of a list (as `suggest` makes them).
//
// Usage: lexivore_dictionary_bench [WORDS FROM TO]
// prints "open-ms", "lookup-us-median", "lookup-us-p99" for deu-eng and,
// with a word list (one word a line), "suggest-ms" and "suggested N of M"
// for the pair FROM TO of /usr/share/dictd.
#include "dictionary/Dictionary.h"
#include "dictionary/DictionaryFinder.h"
#include "dictionary/DictionaryShelf.h"
#include "vocab/VocabularyPaths.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

int main(int argc, char** argv)
{
    const std::string index = "/usr/share/dictd/freedict-deu-eng.index";
    const std::string data = "/usr/share/dictd/freedict-deu-eng.dict.dz";
    std::vector<double> opens;
    for (int round = 0; round < 21; ++round) {
        DictionaryDamage damage = DictionaryDamage::None;
        int error = 0;
        const auto start = Clock::now();
        auto dictionary = Dictionary::Open(index, data, damage, error);
        opens.push_back(Milliseconds(Clock::now() - start));
        if (!dictionary) {
            std::fprintf(stderr, "cannot open %s (dict-freedict-deu-eng)\n", data.c_str());
            return 1;
        }
    }
    std::sort(opens.begin(), opens.end());
    std::printf("open-ms %.3f\n", opens[opens.size() / 2]);

    DictionaryDamage damage = DictionaryDamage::None;
    int error = 0;
    auto dictionary = Dictionary::Open(index, data, damage, error);
    // 2,000 headwords spread through the index, each looked up once: the
    // chunks they lie in are mostly not among those kept from the last one.
    std::vector<std::string> headwords;
    dictionary->Index().ForEach([&](const DictdIndex::Entry& entry) { headwords.emplace_back(entry.headword); });
    std::vector<std::string> sample;
    for (std::size_t i = 0; i < headwords.size(); i += headwords.size() / 2000)
        sample.push_back(headwords[i]);
    std::vector<double> lookups;
    std::size_t definitions = 0;
    for (const std::string& word : sample) {
        std::vector<Dictionary::Definition> found;
        const auto start = Clock::now();
        dictionary->Define(word, found);
        lookups.push_back(Milliseconds(Clock::now() - start) * 1000);
        definitions += found.size();
    }
    std::sort(lookups.begin(), lookups.end());
    std::printf("lookup-us-median %.1f\nlookup-us-p99 %.1f\nlookups %zu definitions %zu\n", lookups[lookups.size() / 2],
                lookups[lookups.size() * 99 / 100], lookups.size(), definitions);

    if (argc == 4) {
        std::ifstream in(argv[1]);
        std::vector<std::string> words;
        for (std::string line; std::getline(in, line);)
            if (!line.empty())
                words.push_back(line);
        const std::vector<std::string> folders = DictionaryFinder::Folders({}, nullptr);
        const auto start = Clock::now();
        DictionaryShelf shelf(DictionaryFinder::Find(folders),
                              VocabularyPaths::DictionaryFolders(std::getenv("DICPATH")),
                              VocabularyPaths::WordNetFolder(std::getenv("WNSEARCHDIR")));
        std::size_t suggested = 0;
        for (const std::string& word : words)
            suggested += SuggestedTranslation(shelf.LookupForSuggestion(word, argv[2], argv[3])).empty() ? 0 : 1;
        std::printf("suggest-ms %.1f\nsuggested %zu of %zu\n", Milliseconds(Clock::now() - start), suggested,
                    words.size());
    }
    return 0;
}
