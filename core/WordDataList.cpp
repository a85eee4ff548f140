#include "core/WordDataList.h"

#include "archive/Archive.h"
#include "archive/Utf8.h"
#include "core/Unicode.h"
#include "core/WordExtraction.h"

#include <algorithm>
#include <unordered_set>

const ClassInfo WordDataList::classInfo = {"WordDataList", 1 | VERSIONABLE_SCHEMA, nullptr};

WordDataList::WordDataList() : m_pTextSample(std::make_unique<TextSample>())
{
}

int WordDataList::Clear()
{
    const int removed = static_cast<int>(m_words.Clear());
    m_total = 0;
    if (m_pTextSample)
        m_pTextSample = std::make_unique<TextSample>();
    return removed;
}

void WordDataList::MarkDocumentModified(int flag)
{
    if (flag != 0)
        Notify(WordChange::Kind::Counted, {});
}

void WordDataList::Notify(WordChange::Kind kind, std::vector<std::string> words)
{
    if (m_listener)
        m_listener(WordChange{kind, std::move(words)});
}

bool WordDataList::SetTranslation(std::string_view word, std::string_view translation)
{
    const std::pair<std::string, std::string> one(word, translation);
    return SetTranslations(std::span(&one, 1)) == 1;
}

std::size_t WordDataList::SetTranslations(std::span<const std::pair<std::string, std::string>> translations)
{
    std::vector<std::string> changed;
    for (const auto& [word, translation] : translations) {
        const WordMap::Id entry = m_words.Find(word);
        if (entry == WordMap::kNone || m_words.Translation(entry) == translation)
            continue;
        m_words.SetTranslation(entry, translation);
        changed.push_back(word);
    }
    const std::size_t count = changed.size();
    if (count > 0)
        Notify(WordChange::Kind::Translated, std::move(changed));
    return count;
}

std::vector<WordDataList::RemovedWord> WordDataList::Remove(std::span<const std::string> words)
{
    std::vector<RemovedWord> removed;
    if (words.empty())
        return removed;
    // The places are found in one pass over the list; a lone word needs no
    // set to look in.
    std::unordered_set<std::string_view> wanted;
    if (words.size() > 1)
        wanted.insert(words.begin(), words.end());
    std::size_t place = 0;
    for (const WordEntry entry : m_words) {
        if (words.size() == 1 ? entry.word == words.front() : wanted.contains(entry.word))
            removed.push_back({place, m_words.Copy(entry.id)});
        ++place;
    }
    std::vector<std::string> gone;
    gone.reserve(removed.size());
    for (const RemovedWord& word : removed) {
        m_words.Remove(word.entry.m_word);
        gone.push_back(word.entry.m_word);
    }
    if (!gone.empty())
        Notify(WordChange::Kind::Removed, std::move(gone));
    return removed;
}

void WordDataList::Restore(std::span<const RemovedWord> removed)
{
    if (removed.empty())
        return;
    // The list is rebuilt in order with the removed entries merged in at
    // their places; entries that were last need no rebuild.
    const bool atTheEnd = removed.front().place >= m_words.size();
    std::vector<WordData> kept;
    if (!atTheEnd) {
        kept.reserve(m_words.size());
        for (const WordEntry entry : m_words)
            kept.push_back(m_words.Copy(entry.id));
        m_words.Clear();
    }
    std::size_t next = 0;
    std::size_t place = 0;
    std::vector<std::string> back;
    back.reserve(removed.size());
    for (const RemovedWord& word : removed) {
        while (place < word.place && next < kept.size()) {
            m_words.Insert(kept[next++]);
            ++place;
        }
        m_words.Insert(word.entry);
        back.push_back(word.entry.m_word);
        ++place;
    }
    while (next < kept.size())
        m_words.Insert(kept[next++]);
    Notify(WordChange::Kind::Restored, std::move(back));
}

std::string WordDataList::CapitalVariant(std::string_view lower)
{
    // An ASCII word in lower case: its capital lowers back to it by itself,
    // with no second pass over a word that may be a whole book long.
    if (Utf8::LowerAsciiRun(lower, 0) == lower.size()) {
        std::string capital(lower);
        if (const char letter = AsciiCapital(lower); letter != '\0')
            capital[0] = letter;
        return capital;
    }
    std::string capital = Unicode::Capitalize(lower);
    if (capital != lower && !Unicode::LowersTo(capital, lower))
        return std::string(lower);
    return capital;
}

int WordDataList::ProcessSentence(std::string_view sentence, WordScanner& scanner)
{
    int words = 0;
    scanner.Reset(sentence);
    std::string_view word;
    while (scanner.Next(word)) {
        ++words;
        if (scanner.LastIsLowerCase())
            AddLowerCaseWord(word);
        else
            AddWord(word);
    }
    return words;
}

void WordDataList::AddWord(std::string_view word)
{
    if (word.empty())
        return;
    if (Unicode::IsLowerCase(word))
        AddLowerCaseWord(word);
    else
        AddMixedCaseWord(word);
}

void WordDataList::AddLowerCaseWord(std::string_view word)
{
    m_variant = CapitalVariant(word);
    if (m_variant != word) {
        if (const WordMap::Id entry = m_words.Find(m_variant); entry != WordMap::kNone) {
            // The capitalised form stood for this word until now; it becomes
            // the word's entry in its place.
            m_words.AddCount(m_words.Rekey(entry, word), 1);
            return;
        }
    }
    InsertWord(word);
}

void WordDataList::AddMixedCaseWord(std::string_view word)
{
    Unicode::ToLower(word, m_variant);
    if (const WordMap::Id entry = m_words.Find(m_variant); entry != WordMap::kNone) {
        m_words.AddCount(entry, 1);
        return;
    }
    InsertWord(word);
}

void WordDataList::InsertWord(std::string_view word)
{
    if (word.empty())
        return;
    const std::uint64_t hash = WordMap::Hash(word);
    if (const WordMap::Id entry = m_words.Find(word, hash); entry != WordMap::kNone)
        m_words.AddCount(entry, 1);
    else
        m_words.InsertNew(word, hash, 1);
    MarkDocumentModified(1);
}

int WordDataList::ExtractWords(ProgressSink& progress, std::string_view languageCode)
{
    return WordExtraction::Run(*this, progress, languageCode);
}

void WordDataList::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(m_words.size());
        for (const WordEntry entry : m_words) {
            ar.WriteString(entry.word);
            ar.WriteNewObjectHeader(WordData::classInfo);
            WordData::WriteFields(ar, entry.word, entry.translation, entry.count);
        }
        m_pTextSample->Serialize(ar);
        ar.WriteI32(m_total);
        return;
    }
    // A pair is at least a key byte and a two-byte tag.
    const std::uint32_t pairs = ar.ReadCount(3);
    // The smallest real pair is nine bytes (empty key and word, an empty
    // translation, the tag and the count): room for what the file can hold.
    m_words.Reserve(std::min<std::size_t>(pairs, ar.Remaining() / 9));
    std::string keyBuffer, translationBuffer;
    for (std::uint32_t i = 0; i < pairs; ++i) {
        // ASCII strings are used where they lie in the file, not copied.
        std::string_view key;
        keyBuffer = Archive::Decode(ar.ReadStringSpan(), &key);
        if (key.empty())
            key = keyBuffer;
        WordData::CheckSchema(ar.ReadNewObjectHeader(WordData::classInfo));
        // The entry's own copy of its word: the key is what the file looks
        // words up by, so it wins.
        ar.ReadStringSpan();
        std::string_view translation;
        translationBuffer = Archive::Decode(ar.ReadStringSpan(), &translation);
        if (translation.empty())
            translation = translationBuffer;
        const std::int32_t count = ar.ReadI32();
        // One key twice is no word list a save ever wrote; keeping either
        // would silently drop the other's translation.
        const std::uint64_t hash = WordMap::Hash(key);
        if (m_words.Find(key, hash) != WordMap::kNone)
            throw ArchiveException(ArchiveErrorKind::DuplicateKey, "the word list holds a key twice");
        m_words.InsertNew(key, hash, count, translation);
    }
    m_pTextSample->Serialize(ar);
    m_total = ar.ReadI32();
}
