/*
 * Joins an index and a text body into one dictionary: a word is folded to a key, the index turns
 * the key into offsets and lengths, and the body reads the text there. Init has to run before any
 * lookup, since it sets the index and the folding rules. Reverse lookups go through a table built
 * once from the non-header definitions, and both directions fetch their text with ReadEntries. The
 * index and that table hold views into the index bytes, which must outlive them.
 */
#include "dictionary/Dictionary.h"

#include "dictionary/EntryText.h"

#include <algorithm>

std::unique_ptr<Dictionary> Dictionary::Open(const std::string& indexPath, const std::string& dataPath,
                                             DictionaryDamage& damage, int& error)
{
    std::unique_ptr<Dictionary> dictionary(new Dictionary);
    error = 0;
    // The index is tried first, and the first file that fails sets the error and ends the opening.
    for (auto [file, path] : {std::pair{&dictionary->m_indexFile, &indexPath}, {&dictionary->m_dataFile, &dataPath}})
        if (!file->Open(*path)) {
            damage = DictionaryDamage::Unreadable;
            error = file->Error();
            return nullptr;
        }
    damage = dictionary->Init(dictionary->m_indexFile.Bytes(), dictionary->m_dataFile.Bytes());
    if (damage != DictionaryDamage::None)
        return nullptr;
    return dictionary;
}

std::unique_ptr<Dictionary> Dictionary::FromBytes(std::string_view index, std::string_view data,
                                                  DictionaryDamage& damage)
{
    std::unique_ptr<Dictionary> dictionary(new Dictionary);
    damage = dictionary->Init(index, data);
    if (damage != DictionaryDamage::None)
        return nullptr;
    return dictionary;
}

DictionaryDamage Dictionary::Init(std::string_view index, std::string_view data)
{
    m_index = std::make_unique<DictdIndex>(index);
    // The header entries keep their punctuation only in an index that keeps
    // all characters, so each is looked for in both forms.
    m_rules.allChars = m_index->Has("00-database-allchars") || m_index->Has("00databaseallchars");
    m_rules.caseSensitive = m_index->Has("00-database-case-sensitive") || m_index->Has("00databasecasesensitive");
    return m_body.Open(data);
}

DictionaryDamage Dictionary::ReadEntries(const std::vector<DictdIndex::Entry>& entries, std::vector<Definition>& out,
                                         std::size_t limit)
{
    for (const DictdIndex::Entry& entry : entries) {
        // Checked before reading, so a limit of 0 reads nothing and a limit of 1 never touches the
        // second entry's chunks.
        if (limit-- == 0)
            break;
        Definition definition;
        definition.key = std::string(entry.headword);
        if (const DictionaryDamage damage = m_body.Read(entry.offset, entry.length, definition.text);
            damage != DictionaryDamage::None)
            return damage;
        out.push_back(std::move(definition));
    }
    return DictionaryDamage::None;
}

DictionaryDamage Dictionary::Define(std::string_view word, std::vector<Definition>& out, std::size_t limit)
{
    const std::string key = DictdKey(word, m_rules);
    bool damagedLine = false;
    const std::vector<DictdIndex::Entry> entries = m_index->Find(key, damagedLine);
    // Well-formed entries are read even when a matching line was damaged; the bad line is reported
    // only if reading the text met no damage.
    const DictionaryDamage damage = ReadEntries(entries, out, limit);
    if (damage != DictionaryDamage::None)
        return damage;
    return damagedLine ? DictionaryDamage::BadIndexLine : DictionaryDamage::None;
}

DictionaryDamage Dictionary::BuildReverse()
{
    if (m_reverseBuilt)
        return m_reverseDamage;
    // Set before the work, so a failure is remembered and the next call returns it without reading
    // again.
    m_reverseBuilt = true;
    // Read in the order of the text, not of the index: each chunk is then
    // inflated once, where the index's order would inflate one for nearly
    // every entry.
    std::vector<DictdIndex::Entry> entries;
    m_index->ForEach([&](const DictdIndex::Entry& entry) {
        if (!DictdIndex::IsHeader(entry.headword))
            entries.push_back(entry);
    });
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DictdIndex::Entry& a, const DictdIndex::Entry& b) { return a.offset < b.offset; });
    std::string text;
    for (const DictdIndex::Entry& entry : entries) {
        if (m_reverseDamage != DictionaryDamage::None)
            break;
        if (const DictionaryDamage damage = m_body.Read(entry.offset, entry.length, text);
            damage != DictionaryDamage::None) {
            m_reverseDamage = damage;
            break;
        }
        std::vector<std::string> keys;
        for (const std::string& sense : EntryText::Parse(text).senses) {
            const std::string clean = SuggestionText(sense);
            // A cleaned sense "house, home; House" is cut into "house", " home" and " House",
            // which give the keys house and home when case is folded. The repeat is dropped so
            // that the entry is listed once under each key. A trailing comma leaves an empty last
            // part, whose empty key is skipped.
            for (std::size_t start = 0; start <= clean.size();) {
                std::size_t end = clean.find_first_of(",;", start);
                if (end == std::string::npos)
                    end = clean.size();
                if (std::string key = DictdKey(std::string_view(clean).substr(start, end - start), m_rules);
                    !key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end())
                    keys.push_back(std::move(key));
                start = end + 1;
            }
        }
        for (std::string& key : keys)
            m_reverse[std::move(key)].push_back(entry);
    }
    // A half-built table would answer some words and silently miss others.
    if (m_reverseDamage != DictionaryDamage::None)
        m_reverse.clear();
    return m_reverseDamage;
}

DictionaryDamage Dictionary::DefineReverse(std::string_view word, std::vector<Definition>& out)
{
    if (const DictionaryDamage damage = BuildReverse(); damage != DictionaryDamage::None)
        return damage;
    const auto it = m_reverse.find(DictdKey(word, m_rules));
    if (it == m_reverse.end())
        return DictionaryDamage::None;
    // These entries come in the order of their offsets in the text, as the table was filled.
    return ReadEntries(it->second, out);
}

std::string Dictionary::Header(std::string_view name)
{
    std::vector<Definition> found;
    const std::string full = "00-database-" + std::string(name);
    // Define folds the name too, so "short" is sought as 00databaseshort unless the index keeps
    // all characters. Any damage counts as having no such header.
    if (Define(full, found) != DictionaryDamage::None || found.empty())
        return {};
    std::string_view text = found.front().text;
    // The text repeats the entry's name on its first line.
    if (const std::size_t newline = text.find('\n');
        newline != std::string_view::npos && text.substr(0, newline).find("00") != std::string_view::npos)
        text.remove_prefix(newline + 1);
    return CollapseWhitespace(text);
}
