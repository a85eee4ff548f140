#include "core/WordDataList.h"

#include "archive/Archive.h"
#include "archive/Utf8.h"
#include "core/Unicode.h"
#include "core/WordExtraction.h"

#include <algorithm>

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
    if (m_onModified)
        m_onModified(flag != 0);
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
