/*
 * Looks a word up across the installed dictionaries and picks the translation to suggest. Lookup
 * chooses files by language pair and has Search try the word and then its dictionary forms, or the
 * reverse direction when no file has the pair itself. Search gets its dictionaries from OpenFile,
 * which keeps each one and its damage for later calls, and adds entries and damages to the
 * caller's result. Damage in one dictionary does not stop the others. SuggestedTranslation works
 * from a finished result alone.
 */
#include "dictionary/DictionaryShelf.h"

#include "dictionary/DictdKey.h"
#include "dictionary/Dictionary.h"
#include "dictionary/EntryText.h"
#include "vocab/FamilyDictionary.h"

#include <unistd.h>

#include <algorithm>

namespace {

// Where a damage lies: the index for its lines, the text for the rest.
std::string DamagedPath(const DictionaryFile& file, DictionaryDamage damage)
{
    if (damage == DictionaryDamage::BadIndexLine)
        return file.indexPath;
    // Opening tries the index first, so if the index is readable it is the text that failed.
    if (damage == DictionaryDamage::Unreadable)
        return ::access(file.indexPath.c_str(), R_OK) == 0 ? file.dataPath : file.indexPath;
    return file.dataPath;
}

} // namespace

// The open dictionaries, their damages and the tried flags run parallel to m_files, one slot per
// file. They are sized from m_files, not from the moved parameter, so m_files has to be
// initialised before them.
DictionaryShelf::DictionaryShelf(std::vector<DictionaryFile> files, std::vector<std::string> hunspellFolders,
                                 std::string wordnetFolder)
    : m_files(std::move(files)), m_hunspellFolders(std::move(hunspellFolders)),
      m_wordnetFolder(std::move(wordnetFolder)), m_open(m_files.size()), m_openDamage(m_files.size()),
      m_tried(m_files.size(), false)
{
}

DictionaryShelf::~DictionaryShelf() = default;

Dictionary* DictionaryShelf::OpenFile(std::size_t file, LookupResult::Damage& damage)
{
    if (!m_tried[file]) {
        // Marked before opening, so a file that fails is not tried again and its recorded damage
        // is handed out each time.
        m_tried[file] = true;
        LookupResult::Damage& opened = m_openDamage[file];
        opened.dictionary = m_files[file].name;
        m_open[file] = Dictionary::Open(m_files[file].indexPath, m_files[file].dataPath, opened.damage, opened.error);
        if (opened.damage != DictionaryDamage::None)
            opened.path = DamagedPath(m_files[file], opened.damage);
    }
    damage = m_openDamage[file];
    return m_open[file].get();
}

const FamilyDictionary* DictionaryShelf::Families(std::string_view language)
{
    if (m_hunspellFolders.empty())
        return nullptr;
    auto it = m_families.find(language);
    if (it == m_families.end()) {
        std::string message;
        // The outcome is kept even when it is null, so each language is opened once.
        it = m_families
                 .emplace(std::string(language),
                          FamilyDictionary::Open(language, m_hunspellFolders, m_wordnetFolder, message))
                 .first;
    }
    return it->second.get();
}

bool DictionaryShelf::Search(std::span<const std::size_t> files, std::string_view word, LookupMatch match,
                             std::size_t limit, LookupResult& result)
{
    bool found = false;
    const bool reverse = match == LookupMatch::Reverse;
    for (const std::size_t file : files) {
        LookupResult::Damage damage;
        Dictionary* dictionary = OpenFile(file, damage);
        if (!dictionary) {
            // Lookup may search the same files again for each dictionary form, so a file that does
            // not open is listed just once.
            if (std::none_of(result.damaged.begin(), result.damaged.end(),
                             [&](const auto& d) { return d.dictionary == damage.dictionary; }))
                result.damaged.push_back(damage);
            continue;
        }
        std::vector<Dictionary::Definition> definitions;
        const DictionaryDamage read =
            reverse ? dictionary->DefineReverse(word, definitions) : dictionary->Define(word, definitions, limit);
        // Definitions read before the damage are still used below.
        if (read != DictionaryDamage::None)
            result.damaged.push_back({m_files[file].name, DamagedPath(m_files[file], read), read, 0});
        std::vector<LookupEntry> asWritten;
        std::vector<LookupEntry> others;
        for (Dictionary::Definition& definition : definitions) {
            EntryText text = EntryText::Parse(definition.text);
            LookupEntry entry;
            entry.dictionary = m_files[file].name;
            entry.definition = std::move(definition.text);
            if (reverse) {
                entry.headword = std::string(word);
                // Seen from the other side, the word sought is the headword and the dictionary's
                // headword is its translation.
                entry.senses = {text.headword};
            } else {
                entry.headword = text.headword.empty() ? definition.key : text.headword;
                entry.senses = std::move(text.senses);
            }
            entry.match = match;
            // Keys are compared with case folded by default, so "casa" may bring up "Casa"; only
            // this exact comparison tells them apart.
            if (match == LookupMatch::AsWritten && entry.headword != word)
                entry.match = LookupMatch::LowerCase;
            (entry.match == LookupMatch::LowerCase ? others : asWritten).push_back(std::move(entry));
        }
        found = found || !definitions.empty();
        for (auto* group : {&asWritten, &others})
            for (LookupEntry& entry : *group)
                result.entries.push_back(std::move(entry));
    }
    // Entries matched as written lead across the dictionaries too.
    std::stable_sort(result.entries.begin(), result.entries.end(), [](const LookupEntry& a, const LookupEntry& b) {
        // This is a valid ordering only because one result never mixes these two kinds with
        // Reverse or DictionaryForm, which would compare equal to both.
        return a.match == LookupMatch::AsWritten && b.match == LookupMatch::LowerCase;
    });
    return found;
}

LookupResult DictionaryShelf::Lookup(std::string_view word, std::string_view from, std::string_view to,
                                     std::size_t limit)
{
    LookupResult result;
    result.word = std::string(word);
    result.from = std::string(from);
    result.to = std::string(to);
    std::vector<std::size_t> direct;
    std::vector<std::size_t> opposite;
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        if (m_files[i].from == from && m_files[i].to == to)
            direct.push_back(i);
        else if (m_files[i].from == to && m_files[i].to == from)
            opposite.push_back(i);
    }
    if (direct.empty() && opposite.empty()) {
        result.kind = LookupResult::Kind::NoDictionary;
        return result;
    }
    bool found = false;
    // The opposite files are used only if no file has the wanted direction, not when those that do
    // lack the word.
    if (!direct.empty()) {
        found = Search(direct, word, LookupMatch::AsWritten, limit, result);
        if (!found) {
            if (const FamilyDictionary* families = Families(from)) {
                const FamilyDictionary::Analysis analysis = families->Analyse(word);
                // The order decides: irregular forms, then stems, then the root, and the first
                // form with a hit ends the search.
                std::vector<std::string> forms = analysis.irregular;
                forms.insert(forms.end(), analysis.stems.begin(), analysis.stems.end());
                if (!analysis.root.empty())
                    forms.push_back(analysis.root);
                const std::string key = DictdKey(word);
                for (const std::string& form : forms) {
                    // Under the default rules this form has the same key as the word, which has
                    // just been sought without a hit.
                    if (DictdKey(form) == key)
                        continue;
                    if (Search(direct, form, LookupMatch::DictionaryForm, limit, result)) {
                        result.dictionaryForm = form;
                        found = true;
                        break;
                    }
                }
            }
        }
    } else {
        for (const std::size_t i : opposite)
            result.reversed.push_back(m_files[i].name);
        found = Search(opposite, word, LookupMatch::Reverse, limit, result);
    }
    // Damage decides the kind only when nothing was found; a Found result may still list damaged
    // dictionaries.
    if (found)
        result.kind = LookupResult::Kind::Found;
    else
        result.kind = result.damaged.empty() ? LookupResult::Kind::NotFound : LookupResult::Kind::Damaged;
    return result;
}

LookupResult DictionaryShelf::LookupForSuggestion(std::string_view word, std::string_view from, std::string_view to)
{
    // Each definition costs a chunk of its own, as a headword's entries lie
    // apart in the text: the first is read alone, and the rest only when it
    // has no sense of the word's own without a label.
    LookupResult first = Lookup(word, from, to, 1);
    if (first.kind != LookupResult::Kind::Found)
        return first;
    // A headword in another case ("casa" for "Casa") may have one as
    // written further on, which comes first.
    const LookupEntry& entry = first.entries.front();
    const bool own =
        entry.match == LookupMatch::AsWritten ||
        (entry.match == LookupMatch::DictionaryForm && DictdKey(entry.headword) == DictdKey(first.dictionaryForm));
    // The limit of 1 holds for each dictionary, so two dictionaries can give two entries, and then
    // the wider lookup below runs.
    if (first.entries.size() == 1 && own)
        for (const std::string& sense : entry.senses)
            if (!sense.starts_with('[') && !SuggestionText(sense).empty())
                return first;
    return Lookup(word, from, to, kSuggestionDefinitions);
}

DictionaryShelf::Count DictionaryShelf::EntryCount(std::size_t file)
{
    Count count;
    // When the file does not open, entries keeps its default and damage tells why.
    if (Dictionary* dictionary = OpenFile(file, count.damage))
        count.entries = dictionary->EntryCount();
    return count;
}

std::string SuggestedTranslation(const LookupResult& result)
{
    if (!result.ok() || result.entries.empty())
        return {};
    const LookupEntry& first = result.entries.front();
    if (first.match == LookupMatch::Reverse)
        return first.senses.empty() ? std::string() : SuggestionText(first.senses.front());
    const std::string wanted = DictdKey(result.dictionaryForm.empty() ? result.word : result.dictionaryForm);
    const std::string* fallback = nullptr;
    // The first pass takes only entries under the wanted headword, the second takes them all. A
    // sense without a label wins at once, while the first labelled one is remembered and used only
    // after both passes. So an unlabelled sense under another headword beats a sense such as
    // "[bot.] x" under the word's own.
    for (const bool ownHeadword : {true, false})
        for (const LookupEntry& entry : result.entries) {
            if (ownHeadword && DictdKey(entry.headword) != wanted)
                continue;
            for (const std::string& sense : entry.senses) {
                if (SuggestionText(sense).empty())
                    continue;
                if (!sense.starts_with('['))
                    return SuggestionText(sense);
                if (!fallback)
                    fallback = &sense;
            }
        }
    return fallback ? SuggestionText(*fallback) : std::string();
}
