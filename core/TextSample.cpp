#include "core/TextSample.h"

#include "archive/Archive.h"
#include "core/CodePage.h"
#include "core/SentenceCut.h"

#include <algorithm>
#include <cstdio>
#include <thread>

const ClassInfo TextSample::classInfo = {"TextSample", 1 | VERSIONABLE_SCHEMA, nullptr};

namespace {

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
    auto findMark = [&](std::ptrdiff_t from) {
        return static_cast<std::ptrdiff_t>(
            FindSentenceMark(text, static_cast<std::size_t>(from), static_cast<std::size_t>(length)));
    };
    for (std::ptrdiff_t i = findMark(start < 0 ? 0 : start); i < length; i = findMark(i + 1)) {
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
    // The same sentences as taking GetNextSentence from the start until it
    // gives none, found in one search (on several threads for a book).
    std::vector<SentenceCut> cuts = FindSentenceCuts(m_text);
    // A text that starts with a sentence end has no first sentence, and
    // GetNextSentence stops there.
    if (!cuts.empty() && cuts.front().end == 0)
        cuts.clear();
    const std::size_t first = m_sentences.size();
    m_sentences.reserve(first + cuts.size() + 2); // the rest and the terminator
    m_sentences.resize(first + cuts.size());
    auto copy = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k) {
            const std::size_t start = k == 0 ? 0 : cuts[k - 1].next;
            m_sentences[first + k].assign(m_text, start, cuts[k].end - start + 1);
        }
    };
    // Copying the sentences out is as much work as finding them; a book's
    // worth is shared out.
    constexpr std::size_t kSentencesPerThread = 16384;
    const unsigned threads = static_cast<unsigned>(std::min<std::size_t>(
        {cuts.size() / kSentencesPerThread + 1, std::max(1u, std::thread::hardware_concurrency()), 8}));
    if (threads <= 1) {
        copy(0, cuts.size());
    } else {
        std::vector<std::thread> workers;
        const std::size_t share = cuts.size() / threads + 1;
        for (unsigned t = 1; t < threads; ++t)
            workers.emplace_back(copy, std::min(cuts.size(), share * t), std::min(cuts.size(), share * (t + 1)));
        copy(0, std::min(cuts.size(), share));
        for (std::thread& w : workers)
            w.join();
    }
    std::ptrdiff_t position = cuts.empty() ? 0 : static_cast<std::ptrdiff_t>(cuts.back().next);
    cuts.clear();
    cuts.shrink_to_fit();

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
    m_split = true;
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
    m_split = m_sentences.size() > 1;
}
