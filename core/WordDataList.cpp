#include "core/WordDataList.h"

#include "archive/Archive.h"
#include "core/Unicode.h"
#include "core/WordExtraction.h"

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
    std::string capital = Unicode::Capitalize(lower);
    if (capital != lower && Unicode::ToLower(capital) != lower)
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
        if (WordData* entry = m_words.Find(m_variant)) {
            // The capitalised form stood for this word until now; it becomes
            // the word's entry in its place.
            m_words.Rekey(*entry, std::string(word));
            if (WordData* moved = m_words.Find(word))
                moved->m_count += 1;
            return;
        }
    }
    InsertWord(word);
}

void WordDataList::AddMixedCaseWord(std::string_view word)
{
    Unicode::ToLower(word, m_variant);
    if (WordData* entry = m_words.Find(m_variant)) {
        entry->m_count += 1;
        return;
    }
    InsertWord(word);
}

void WordDataList::InsertWord(std::string_view word)
{
    if (word.empty())
        return;
    if (WordData* entry = m_words.Find(word))
        entry->m_count += 1;
    else
        m_words.Insert(std::make_unique<WordData>(std::string(word), 1));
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
        for (const WordData& entry : m_words) {
            ar.WriteString(entry.m_word);
            ar.WriteObject(&entry);
        }
        m_pTextSample->Serialize(ar);
        ar.WriteI32(m_total);
        return;
    }
    // A pair is at least a key byte and a two-byte tag.
    const std::uint32_t pairs = ar.ReadCount(3);
    for (std::uint32_t i = 0; i < pairs; ++i) {
        std::string key = ar.ReadString();
        std::unique_ptr<SerializableObject> object = ar.ReadNewObject(WordData::classInfo);
        std::unique_ptr<WordData> entry(static_cast<WordData*>(object.release()));
        // The key is what the file looks words up by, so it wins.
        if (entry->m_word != key)
            entry->m_word = std::move(key);
        // One key twice is no word list a save ever wrote; keeping either
        // would silently drop the other's translation.
        if (m_words.Find(entry->m_word))
            throw ArchiveException(ArchiveErrorKind::DuplicateKey, "the word list holds a key twice");
        m_words.Insert(std::move(entry));
    }
    m_pTextSample->Serialize(ar);
    m_total = ar.ReadI32();
}
