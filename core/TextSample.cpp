#include "core/TextSample.h"

#include "archive/Archive.h"
#include "archive/Parallel.h"
#include "archive/Utf8.h"
#include "core/CharClass.h"
#include "core/SentenceCut.h"

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

const ClassInfo TextSample::classInfo = {"TextSample", 1 | VERSIONABLE_SCHEMA, nullptr};

std::string TextSample::GetNextSentence(std::ptrdiff_t& position) const
{
    if (position < 0 || static_cast<std::size_t>(position) >= m_text.size())
        return {};
    SentenceCut cut{};
    if (!FindNextCut(m_text, static_cast<std::size_t>(position), cut) || cut.mark <= static_cast<std::size_t>(position))
        return {};
    std::string sentence =
        m_text.substr(static_cast<std::size_t>(position), cut.end - static_cast<std::size_t>(position));
    position = static_cast<std::ptrdiff_t>(cut.next);
    return sentence;
}

int TextSample::SplitIntoSentences()
{
    // The same sentences as taking GetNextSentence from the start until it
    // gives none, found in one search (on several threads for a book).
    std::vector<std::vector<SentenceCut>> pieces = FindSentenceCutsByPiece(m_text);
    std::size_t count = 0;
    for (const std::vector<SentenceCut>& piece : pieces)
        count += piece.size();
    // A text that starts with a sentence end has no first sentence, and
    // GetNextSentence stops there.
    for (const std::vector<SentenceCut>& piece : pieces) {
        if (piece.empty())
            continue;
        if (piece.front().mark == 0) {
            pieces.clear();
            count = 0;
        }
        break;
    }
    m_sentences.reserve(m_sentences.size() + count + 2); // the rest and the terminator
    std::size_t start = 0;
    for (std::vector<SentenceCut>& piece : pieces) {
        for (const SentenceCut& cut : piece) {
            m_sentences.AddPiece(start, cut.end - start);
            start = cut.next;
        }
        // Each piece's memory goes as soon as its sentences are in the list.
        std::vector<SentenceCut>().swap(piece);
    }

    // The text after the last sentence end still belongs to the learner's
    // text: a final sentence ending in a full stop, or a text without any
    // sentence end at all, must not lose its words.
    for (std::size_t i = start; i < m_text.size();) {
        if (const std::size_t none = Utf8::AsciiNonLetterRun(m_text, i); none > 0) {
            i += none;
            continue;
        }
        char32_t cp;
        std::size_t n = Utf8::Decode(m_text, i, cp);
        if (n == 0)
            n = 1;
        else if (CharClass::IsLetter(cp)) {
            m_sentences.AddPiece(start, m_text.size() - start);
            break;
        }
        i += n;
    }
    m_sentences.AddPiece(m_text.size(), 0); // the terminator
    m_split = true;
    return 1;
}

std::string TextSample::GetNumberedSentences() const
{
    std::string out;
    std::size_t size = 0;
    for (std::string_view s : m_sentences)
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

namespace {

bool IsAsciiOnAllCores(std::string_view text)
{
    const unsigned pieces = Parallel::PiecesFor(text.size(), std::size_t{4} << 20);
    std::vector<char> ascii(pieces, 1);
    Parallel::For(pieces, [&](unsigned p) {
        const std::size_t from = text.size() / pieces * p;
        const std::size_t to = p + 1 == pieces ? text.size() : text.size() / pieces * (p + 1);
        ascii[p] = Utf8::IsAscii(text.substr(from, to - from));
    });
    return std::find(ascii.begin(), ascii.end(), 0) == ascii.end();
}

// Reads the count stored sentences that start at the archive's position and
// finds where each lies in the text it was cut from; one that lies nowhere
// near is kept as a string of its own. With release, the sentences' bytes in
// the file are given back as they are passed, a few megabytes at a time.
void LocateSentences(Archive& ar, std::uint32_t count, std::string_view text, bool release, SentenceList& sentences)
{
    constexpr std::size_t kDiscardStep = std::size_t{4} << 20;
    std::size_t cursor = 0;
    std::string decoded;
    const std::uint8_t* kept = nullptr;
    const std::uint8_t* end = nullptr;
    for (std::uint32_t i = 0; i < count; ++i) {
        const Archive::StringSpan span = ar.ReadStringSpan();
        end = span.bytes + span.length * (span.wide ? 2 : 1);
        if (!kept)
            kept = span.bytes;
        if (release && span.bytes - kept >= static_cast<std::ptrdiff_t>(kDiscardStep)) {
            ar.Discard(kept, span.bytes);
            kept = span.bytes;
        }
        std::string_view sentence;
        decoded = Archive::Decode(span, &sentence);
        if (!decoded.empty())
            sentence = decoded;
        if (sentence.empty()) {
            sentences.AddPiece(text.size(), 0);
            continue;
        }
        // A split sentence starts where the one before it ended, or at the
        // first letter after the marks and blanks between them.
        std::size_t at = std::string_view::npos;
        const std::size_t limit = std::min(text.size(), cursor + 256);
        for (std::size_t p = cursor; p < limit; ++p) {
            if (text[p] == sentence[0] && text.compare(p, sentence.size(), sentence) == 0) {
                at = p;
                break;
            }
        }
        if (at == std::string_view::npos) {
            sentences.AddOwned(std::string(sentence));
            continue;
        }
        sentences.AddPiece(at, sentence.size());
        cursor = at + sentence.size();
    }
    if (release && kept)
        ar.Discard(kept, end);
}

} // namespace

void TextSample::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(m_sentences.size());
        for (std::string_view s : m_sentences)
            ar.WriteString(s);
        ar.WriteString(m_text);
        return;
    }
    const std::uint32_t count = ar.ReadCount(1);
    m_sentences.clear();
    // The sentences come before the text they were cut from. They are only
    // located here and decoded once the text is known, so that a sentence
    // that is a piece of the text takes no memory of its own. Grown as they
    // arrive rather than sized up front, so that a count a damaged file
    // inflates cannot make us allocate for sentences it lacks.
    // Passed over once to reach the text (the count has been checked
    // against what the file holds), then read again to be located in it.
    const std::size_t sentencesAt = ar.Tell();
    for (std::uint32_t i = 0; i < count; ++i)
        (void)ar.ReadStringSpan();
    m_sentences.reserve(count);
    const Archive::StringSpan text = ar.ReadStringSpan();
    const std::size_t after = ar.Tell();
    const std::string_view stored(reinterpret_cast<const char*>(text.bytes), text.wide ? 0 : text.length);
    if (!text.wide && IsAsciiOnAllCores(stored)) {
        // The usual case: the stored bytes are the text itself. The
        // sentences are found in them, and then the file's own memory
        // becomes the text, so it is neither copied nor held twice.
        ar.Seek(sentencesAt);
        LocateSentences(ar, count, stored, false, m_sentences);
        ar.Seek(after);
        m_text = ar.TakeText(text);
    } else {
        m_text = ar.DecodeBulk(text);
        ar.Seek(sentencesAt);
        LocateSentences(ar, count, m_text, true, m_sentences);
        ar.Seek(after);
    }
    m_split = m_sentences.size() > 1;
}
