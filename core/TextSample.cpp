#include "core/TextSample.h"

#include "archive/Archive.h"
#include "core/CodePage.h"

#include <cstdio>

const ClassInfo TextSample::classInfo = {"TextSample", 1 | VERSIONABLE_SCHEMA, nullptr};

namespace {

bool IsMark(char c) { return c == '.' || c == '?' || c == '!'; }
// Sentence splitting looks at ASCII letters only.
bool IsAsciiLetterOrUnderscore(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

} // namespace

std::ptrdiff_t TextSample::FindSentenceEnd(std::ptrdiff_t start, std::ptrdiff_t& nextStart) const
{
    nextStart = -1;
    const std::ptrdiff_t length = static_cast<std::ptrdiff_t>(m_text.size());
    const char* text = m_text.data();
    // The first letter or underscore after a mark is the same for every mark
    // before it, so it is searched once per run of marks: the whole split stays
    // linear even for a text of nothing but full stops.
    std::ptrdiff_t letter = -1;
    for (std::ptrdiff_t i = start < 0 ? 0 : start; i < length; ++i) {
        if (!IsMark(text[i]))
            continue;
        if (letter < i) {
            letter = i;
            while (letter < length && !IsAsciiLetterOrUnderscore(text[letter]))
                ++letter;
        }
        if (letter == length - 1)
            return -1;
        if (letter < length && text[letter] >= 'A' && text[letter] <= 'Z') {
            nextStart = letter;
            return i;
        }
        // A mark followed by a lower-case word, an underscore or nothing at all
        // ends no sentence; once no letter is left, no later mark can either.
        if (letter == length)
            break;
    }
    return -100;
}

std::string TextSample::GetNextSentence(std::ptrdiff_t& position) const
{
    std::ptrdiff_t next = -1;
    const std::ptrdiff_t end = FindSentenceEnd(position, next);
    if (end > position) {
        std::string sentence = m_text.substr(static_cast<std::size_t>(position),
                                             static_cast<std::size_t>(end - position + 1));
        position = next;
        return sentence;
    }
    return {};
}

int TextSample::SplitIntoSentences()
{
    std::ptrdiff_t position = 0;
    for (;;) {
        std::string sentence = GetNextSentence(position);
        if (sentence.empty())
            break;
        m_sentences.push_back(std::move(sentence));
    }
    // The text after the last sentence end still belongs to the learner's
    // text: a final sentence ending in a full stop, or a text without any
    // sentence end at all, must not lose its words.
    const std::size_t from = static_cast<std::size_t>(position);
    if (from < m_text.size()) {
        for (std::size_t i = from; i < m_text.size(); ++i) {
            if (CodePage::IsLetter(m_text[i])) {
                m_sentences.push_back(m_text.substr(from));
                break;
            }
        }
    }
    m_sentences.emplace_back(); // the terminator
    m_bSplit = 1;
    return 1;
}

std::string TextSample::GetNumberedSentences() const
{
    std::string out;
    std::size_t size = 0;
    for (const std::string& s : m_sentences)
        size += s.size() + 20;
    out.reserve(size);
    char separator[32];
    for (std::size_t i = 0; i < m_sentences.size(); ++i) {
        std::snprintf(separator, sizeof separator, "\r\n=| %zu |=\r\n", i + 1);
        out += separator;
        out += m_sentences[i];
    }
    return out;
}

void TextSample::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(m_sentences.size());
        for (const std::string& s : m_sentences)
            ar.WriteString(s);
        ar.WriteString(m_text);
        return;
    }
    const std::uint32_t count = ar.ReadCount(1);
    m_sentences.clear();
    // Grown as strings arrive rather than sized up front, so a count that a
    // damaged file inflates cannot make us allocate for sentences it lacks.
    for (std::uint32_t i = 0; i < count; ++i)
        m_sentences.push_back(ar.ReadString());
    m_text = ar.ReadString();
    m_bSplit = m_sentences.size() > 1 ? 1 : 0;
}
