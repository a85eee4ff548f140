#pragma once

#include "dictionary/DictdBody.h"
#include "dictionary/DictdIndex.h"
#include "dictionary/DictdKey.h"
#include "dictionary/DictionaryDamage.h"
#include "dictionary/MappedFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One dictd dictionary, read from its files directly: the index searched in
// place, the text read by chunks. Not for two threads at once (the text keeps
// inflated chunks).
class Dictionary {
public:
    struct Definition {
        std::string key;  // the index's headword
        std::string text; // the definition as the dictionary has it
    };

    // Maps both files. Null when one cannot be opened (damage is Unreadable,
    // error the errno) or the text's header is damaged.
    static std::unique_ptr<Dictionary> Open(const std::string& indexPath, const std::string& dataPath,
                                            DictionaryDamage& damage, int& error);
    // Over bytes the caller keeps alive (tests and the fuzzer build them).
    static std::unique_ptr<Dictionary> FromBytes(std::string_view index, std::string_view data,
                                                 DictionaryDamage& damage);

    // The definitions of word (any case, put in the index's form first), in
    // the index's order, at most limit of them. A damaged entry ends the
    // search with its damage; the definitions read before it stay in out.
    DictionaryDamage Define(std::string_view word, std::vector<Definition>& out, std::size_t limit = SIZE_MAX);

    // The definitions whose senses have word as one of their terms (the
    // parts between commas and semicolons, as SuggestionText leaves them):
    // the dictionary read from the other side. The first call reads every
    // definition once to build a table of terms.
    DictionaryDamage DefineReverse(std::string_view word, std::vector<Definition>& out);

    // A header entry's text without its first line ("short" for
    // 00-database-short); empty when there is none.
    std::string Header(std::string_view name);

    std::size_t EntryCount() const { return m_index->EntryCount(); }
    const DictdIndex& Index() const { return *m_index; }
    DictdKeyRules Rules() const { return m_rules; }

private:
    Dictionary() = default;
    DictionaryDamage Init(std::string_view index, std::string_view data);
    DictionaryDamage ReadEntries(const std::vector<DictdIndex::Entry>& entries, std::vector<Definition>& out,
                                 std::size_t limit = SIZE_MAX);
    DictionaryDamage BuildReverse();

    MappedFile m_indexFile;
    MappedFile m_dataFile;
    std::unique_ptr<DictdIndex> m_index;
    DictdBody m_body;
    DictdKeyRules m_rules;

    bool m_reverseBuilt = false;
    DictionaryDamage m_reverseDamage = DictionaryDamage::None;
    std::unordered_map<std::string, std::vector<DictdIndex::Entry>> m_reverse;
};
