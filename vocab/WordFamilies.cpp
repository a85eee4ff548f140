/*
 * Sorts a document's words into families in two passes: the first analyses each word and counts
 * how many words back each possible stem, the second picks one head per word and adds the word to
 * the family with that head's key. Families refer to words by index, so FormsOf and StatusOf need
 * spans in the order of the one given to Group. The overload that takes folders opens the
 * dictionary itself and then runs the same grouping.
 */
#include "vocab/WordFamilies.h"

#include "vocab/WordText.h"

#include <absl/container/flat_hash_map.h>

#include <algorithm>
#include <tuple>

namespace WordFamilies {

FamilyGrouping Group(std::span<const WordCount> words, const FamilyDictionary* dictionary)
{
    FamilyGrouping grouping;
    grouping.grouped = dictionary != nullptr;
    if (dictionary)
        grouping.sources = dictionary->Sources();

    // Without a dictionary these analyses stay empty, so each word below takes its own trimmed
    // text as head.
    std::vector<FamilyDictionary::Analysis> analyses(words.size());
    // Must be complete before the first head is chosen, because rank reads it; hence two loops
    // over the words.
    absl::flat_hash_map<std::string, std::size_t> support;
    if (dictionary) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            analyses[i] = dictionary->Analyse(words[i].word);
            // A word of its own backs itself as a stem of the others.
            if (!analyses[i].root.empty())
                ++support[WordText::Key(analyses[i].root)];
            for (const std::string& stem : analyses[i].stems)
                ++support[WordText::Key(stem)];
        }
    }

    absl::flat_hash_map<std::string, std::size_t> familyOf;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const FamilyDictionary::Analysis& analysis = analyses[i];
        std::string head;
        if (!analysis.irregular.empty()) {
            head = analysis.irregular.front();
        } else if (analysis.rootEverywhere || analysis.stems.empty()) {
            head = analysis.root.empty() ? WordText::ToNfc(WordText::Trim(words[i].word)) : analysis.root;
        } else {
            const std::string key = WordText::Key(words[i].word);
            // Tuples compare from left to right and the greatest wins, so the length is negated,
            // after a cast to signed, to favour the shorter stem. For "casas", both "casa" and
            // "casar" share 4 characters; with equal support, -4 beats -5 and "casa" is taken.
            auto rank = [&](const std::string& stem) {
                const std::string stemKey = WordText::Key(stem);
                // Longer shared starts first, then more support, then shorter.
                return std::make_tuple(WordText::SharedPrefixLength(stemKey, key), support[stemKey],
                                       -static_cast<std::ptrdiff_t>(WordText::CodePointCount(stemKey)));
            };
            std::size_t best = 0;
            // The strict comparison keeps the earlier stem on a full tie.
            for (std::size_t c = 1; c < analysis.stems.size(); ++c)
                if (rank(analysis.stems[c]) > rank(analysis.stems[best]))
                    best = c;
            head = analysis.stems[best];
        }
        std::string key = WordText::Key(head);
        // The map holds indices, not pointers, because push_back may move the families. The size
        // passed here is the index a new family is about to get.
        auto [it, added] = familyOf.try_emplace(key, grouping.families.size());
        if (added) {
            WordFamily family;
            family.head = std::move(head);
            family.headKey = std::move(key);
            grouping.families.push_back(std::move(family));
        }
        WordFamily& family = grouping.families[it->second];
        family.count += words[i].count;
        family.forms.push_back(i);
    }

    for (WordFamily& family : grouping.families)
        std::stable_sort(family.forms.begin(), family.forms.end(),
                         [&](std::size_t a, std::size_t b) { return words[a].count > words[b].count; });
    // Runs last, since reordering the families makes the indices in familyOf stale.
    std::stable_sort(grouping.families.begin(), grouping.families.end(),
                     [](const WordFamily& a, const WordFamily& b) { return a.count > b.count; });
    return grouping;
}

FamilyGrouping Group(std::span<const WordCount> words, std::string_view language, std::span<const std::string> folders,
                     const std::string& wordnetFolder)
{
    std::string message;
    const std::unique_ptr<FamilyDictionary> dictionary =
        FamilyDictionary::Open(language, folders, wordnetFolder, message);
    FamilyGrouping grouping = Group(words, dictionary.get());
    grouping.message = message;
    return grouping;
}

std::vector<std::string> FormsOf(const WordFamily& family, std::span<const WordCount> words)
{
    std::vector<std::string> forms;
    for (std::size_t i : family.forms)
        if (i < words.size())
            forms.push_back(words[i].word);
    return forms;
}

// Forms without an entry in statuses are skipped; a family with no status at all gives none, the
// same answer as one with differing statuses.
std::optional<WordStatus> StatusOf(const WordFamily& family, std::span<const WordStatus> statuses)
{
    std::optional<WordStatus> common;
    for (std::size_t i : family.forms) {
        if (i >= statuses.size())
            continue;
        if (common && *common != statuses[i])
            return std::nullopt;
        common = statuses[i];
    }
    return common;
}

} // namespace WordFamilies
