#include "core/WordDataList.h"

#include "archive/Archive.h"
#include "core/CodePage.h"
#include "core/WordExtraction.h"

const ClassInfo WordDataList::classInfo = {"WordDataList", 1 | VERSIONABLE_SCHEMA, nullptr};

WordDataList::WordDataList() : m_pTextSample(std::make_unique<TextSample>()) {}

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

std::string WordDataList::CleanWord(std::string_view token)
{
    std::string out;
    out.reserve(token.size());
    for (char c : token)
        if (CodePage::IsLetter(c))
            out.push_back(c);
    return out;
}

int WordDataList::ProcessSentence(std::string_view sentence)
{
    // Tokens end at a space, carriage return or line feed; a tab is part of
    // its token. Counted are the tokens that leave a word after cleaning.
    int words = 0;
    std::size_t begin = 0;
    const std::size_t size = sentence.size();
    const char* text = sentence.data();
    for (std::size_t i = 0; i <= size; ++i) {
        if (i < size && text[i] != ' ' && text[i] != '\r' && text[i] != '\n')
            continue;
        if (i > begin) {
            m_clean.clear();
            for (std::size_t k = begin; k < i; ++k)
                if (CodePage::IsLetter(text[k]))
                    m_clean.push_back(text[k]);
            if (!m_clean.empty()) {
                ++words;
                if (IsLowerCase(m_clean))
                    AddLowerCaseWord(m_clean);
                else
                    AddMixedCaseWord(m_clean);
            }
        }
        begin = i + 1;
    }
    return words;
}

void WordDataList::AddToken(std::string_view token)
{
    const std::string word = CleanWord(token);
    if (word.empty())
        return;
    if (IsLowerCase(word))
        AddLowerCaseWord(word);
    else
        AddMixedCaseWord(word);
}

void WordDataList::AddLowerCaseWord(std::string_view word)
{
    m_variant.assign(word);
    if (!m_variant.empty())
        m_variant[0] = CodePage::ToUpper(m_variant[0]);
    if (m_variant != word) {
        if (WordData* entry = m_words.Find(m_variant)) {
            RekeyAsLowerCase(*entry);
            // After the move the entry may have merged; count on the one that
            // now stands under the lower-case word.
            if (WordData* moved = m_words.Find(word))
                moved->m_count += 1;
            return;
        }
    }
    InsertWord(word);
}

void WordDataList::AddMixedCaseWord(std::string_view word)
{
    m_variant.assign(word);
    for (char& c : m_variant)
        c = CodePage::ToLower(c);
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

void WordDataList::RekeyAsLowerCase(WordData& entry)
{
    m_words.Rekey(entry, CodePage::ToLowerCase(entry.m_word));
}

int WordDataList::ExtractWords(ProgressSink& progress)
{
    return WordExtraction::Run(*this, progress);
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
        m_words.Insert(std::move(entry));
    }
    m_pTextSample->Serialize(ar);
    m_total = ar.ReadI32();
}
