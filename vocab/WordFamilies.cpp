#include "vocab/WordFamilies.h"

#include "vocab/WordText.h"

#include <absl/container/flat_hash_map.h>

#include <algorithm>

namespace WordFamilies {

FamilyGrouping Group(std::span<const WordCount> words, const FamilyDictionary* dictionary)
{
    FamilyGrouping grouping;
    grouping.grouped = dictionary != nullptr;
    if (dictionary)
        grouping.sources = dictionary->Sources();

    std::vector<std::vector<FamilyDictionary::Candidate>> stems(words.size());
    absl::flat_hash_map<std::string, std::size_t> support;
    if (dictionary) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            stems[i] = dictionary->Stems(words[i].word);
            for (const FamilyDictionary::Candidate& c : stems[i])
                ++support[WordText::Key(c.stem)];
        }
    }

    absl::flat_hash_map<std::string, std::size_t> familyOf;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string head;
        const std::vector<FamilyDictionary::Candidate>& candidates = stems[i];
        if (candidates.empty()) {
            head = WordText::ToNfc(WordText::Trim(words[i].word));
        } else if (candidates.front().irregular) {
            head = candidates.front().stem;
        } else {
            // Candidates come shortest first; weigh those of the shortest
            // length by how many words of the document share them.
            const std::size_t shortest = WordText::CodePointCount(candidates.front().stem);
            std::size_t best = 0;
            std::size_t bestSupport = 0;
            for (std::size_t c = 0; c < candidates.size(); ++c) {
                if (WordText::CodePointCount(candidates[c].stem) != shortest)
                    break;
                const std::size_t s = support[WordText::Key(candidates[c].stem)];
                if (s > bestSupport) {
                    best = c;
                    bestSupport = s;
                }
            }
            head = candidates[best].stem;
        }
        std::string key = WordText::Key(head);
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
    std::stable_sort(grouping.families.begin(), grouping.families.end(),
                     [](const WordFamily& a, const WordFamily& b) { return a.count > b.count; });
    return grouping;
}

FamilyGrouping Group(std::span<const WordCount> words, std::string_view language,
                     std::span<const std::string> folders, const std::string& wordnetFolder)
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
