/*
 * Dry run of an import: entries are folded to one per key, looked up in a single store call, and
 * each answer is counted as added, changed or unchanged.
 */
#include "vocab/ImportPreview.h"

#include "vocab/VocabularyStore.h"
#include "vocab/WordText.h"

#include <string>
#include <unordered_map>
#include <vector>

StoreResult PreviewImport(const VocabularyStore& store, std::string_view language,
                          std::span<const WordListText::Entry> entries, ImportPreview& preview)
{
    // Reset first, so a failed lookup leaves all counts at zero.
    preview = {};
    // The last entry of each key, in the order the keys first appear.
    std::unordered_map<std::string, std::size_t> lastOf;
    std::vector<std::string> words;
    std::vector<std::size_t> entryOf;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A new key takes the next index in words; for keys a, b, a, entryOf ends as {2, 1}.
        const auto [it, fresh] = lastOf.try_emplace(WordText::Key(entries[i].word), words.size());
        if (fresh) {
            words.push_back(entries[i].word);
            entryOf.push_back(i);
        } else {
            entryOf[it->second] = i;
        }
    }
    std::vector<StoredWord> found;
    if (StoreResult r = store.Lookup(language, words, found); !r.ok())
        return r;
    // Relies on found[i] answering words[i], since entryOf shares that index.
    for (std::size_t i = 0; i < found.size(); ++i) {
        const StoredWord& stored = found[i];
        const WordListText::Entry& entry = entries[entryOf[i]];
        if (!stored.found) {
            ++preview.added;
            continue;
        }
        // An absent or empty translation leaves the stored one.
        const bool newTranslation =
            entry.translation && !entry.translation->empty() && *entry.translation != stored.translation;
        // Filling an empty stored translation counts as changed, not as a conflict.
        if (newTranslation && !stored.translation.empty())
            ++preview.conflicts;
        if (newTranslation || entry.status != stored.status)
            ++preview.changed;
        else
            ++preview.unchanged;
    }
    return StoreResult::Success();
}
