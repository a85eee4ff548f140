/*
 * Opens the fuzzer's bytes as a dictionary and checks that what is read agrees with what the index
 * says. The opened dictionary gives a list of words; each is defined, looked up again in the index
 * itself, and the two results are compared before the definitions go through the entry parser. An
 * input that does not open ends the run once its damage report is checked.
 */
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzTargets.h"

#include "dictionary/DictdIndex.h"
#include "dictionary/DictdKey.h"
#include "dictionary/Dictionary.h"
#include "dictionary/EntryText.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// The input is a dictd dictionary in one piece: the index's length in two
// bytes (little-endian), the index, then the text (plain, gzip or dictzip).
int FuzzDictd(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t indexLength =
        std::min<std::size_t>(bytes[0] | (static_cast<unsigned char>(bytes[1]) << 8), size - 2);
    // The cap at size - 2 keeps both substr calls in range; an index that takes all the rest
    // leaves an empty body.
    const std::string_view index = bytes.substr(2, indexLength);
    const std::string_view body = bytes.substr(2 + indexLength);

    DictionaryDamage damage = DictionaryDamage::None;
    auto dictionary = Dictionary::FromBytes(index, body, damage);
    FuzzCheck((dictionary != nullptr) == (damage == DictionaryDamage::None), "a dictionary opens or says why not");
    if (!dictionary)
        return 0;
    // Every headword of the index, and one that is in no index.
    std::vector<std::string> words = {"zz\xc3\xa4qx"};
    dictionary->Index().ForEach([&](const DictdIndex::Entry& entry) {
        // The made-up word counts towards the 64, so at most 63 headwords are tried however long
        // the index is.
        if (words.size() < 64)
            words.emplace_back(entry.headword);
    });
    for (const std::string& word : words) {
        std::vector<Dictionary::Definition> definitions;
        const DictionaryDamage read = dictionary->Define(word, definitions);
        bool ignored = false;
        const auto entries = dictionary->Index().Find(DictdKey(word, dictionary->Rules()), ignored);
        FuzzCheck(definitions.size() <= entries.size(), "no more definitions than index entries");
        // Pairing by position relies on Define giving its results in the order of Find; a damaged
        // read may only be shorter at the end.
        for (std::size_t i = 0; i < definitions.size(); ++i)
            FuzzCheck(definitions[i].text.size() == entries[i].length, "a definition read has its index length");
        if (read == DictionaryDamage::None)
            FuzzCheck(definitions.size() == entries.size(), "an undamaged read gives every entry");
        for (const Dictionary::Definition& definition : definitions)
            for (const std::string& sense : EntryText::Parse(definition.text).senses)
                FuzzCheck(!sense.empty() && sense.front() != ' ' && sense.back() != ' ',
                          "a sense is trimmed and not empty");
    }
    std::vector<Dictionary::Definition> reverse;
    // Nothing is compared from here on; the calls only have to return.
    dictionary->DefineReverse("cat", reverse);
    dictionary->Header("short");
    dictionary->EntryCount();
    return 0;
}
