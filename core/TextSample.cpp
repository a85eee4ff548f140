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

// Where sentence lies in text from cursor on, as the split left it: where
// the one before it ended, or at the first letter after the marks and blanks
// between them; npos when nowhere near.
std::size_t Locate(std::string_view text, std::size_t cursor, std::string_view sentence)
{
    const std::size_t limit = std::min(text.size(), cursor + 256);
    for (std::size_t p = cursor; p < limit; ++p)
        if (text[p] == sentence[0] && text.compare(p, sentence.size(), sentence) == 0)
            return p;
    return std::string_view::npos;
}

// The stored sentence at position (which moves past it), as UTF-8: a view of
// the file's bytes, or of decoded when they needed decoding.
std::string_view SentenceAt(const Archive& ar, std::size_t& position, std::string& decoded)
{
    return Archive::DecodeInto(ar.StringSpanAt(position), decoded);
}

// A stretch of a book's stored sentences that one thread locates.
struct SentencePiece {
    std::uint32_t first = 0;  // its first sentence
    std::size_t position = 0; // where that sentence lies in the archive
    std::size_t before = 0;   // the bytes of the sentences before it
};

// A book has hundreds of thousands of sentences, and finding each in the
// text is a pass over the whole book: below this many, one thread does it.
constexpr std::uint32_t kSentencesPerPiece = 8192;
// A piece begins at the longest of this many sentences, which is the least
// likely to be written once more just before its place.
constexpr std::uint32_t kStartChoices = 16;
// A guess looks for the first bytes of a piece's first sentence, in the
// stretch of text after the bytes of the sentences before it that is an
// eighth of those bytes long (what lies between sentences is a few
// hundredths of a book), and a little more: a file that repeats one letter
// in a long sentence and its text costs a bounded search, not one that
// compares the whole sentence at every place in the book.
constexpr std::size_t kGuessBytes = 64;
constexpr std::size_t kGuessStretch = std::size_t{64} << 10;

// Finds where each of the count stored sentences lies in the text it was cut
// from (see Locate), one after the other; one that lies nowhere near is kept
// as a string of its own. A book's are found in pieces on several threads,
// with the same outcome. Each piece but the first starts from a guess: the
// first place, from the bytes of the sentences before it, where its first
// sentence is written. The guesses are then checked in order: a piece's guess holds when
// the piece before it ends where the guess began, or when the first sentence
// is found at the same place from there; a piece whose guess does not hold
// is located again from where the piece before it ends.
void LocateInPieces(const Archive& ar, std::uint32_t count, std::string_view text,
                    const std::vector<SentencePiece>& pieces, SentenceList& sentences)
{
    constexpr std::size_t kNowhere = std::string_view::npos;
    const auto n = static_cast<unsigned>(pieces.size());
    struct Outcome {
        std::size_t start = 0;
        std::size_t end = 0;
        std::size_t firstAt = kNowhere;
        std::vector<std::pair<std::uint32_t, std::string>> owned;
    };
    std::vector<Outcome> outcomes(n);
    sentences.Resize(count);
    auto locate = [&](unsigned p, std::size_t cursor) {
        Outcome& outcome = outcomes[p];
        outcome.start = cursor;
        outcome.firstAt = kNowhere;
        outcome.owned.clear();
        std::size_t position = pieces[p].position;
        std::string decoded;
        const std::uint32_t last = p + 1 < n ? pieces[p + 1].first : count;
        for (std::uint32_t i = pieces[p].first; i < last; ++i) {
            const std::string_view sentence = SentenceAt(ar, position, decoded);
            if (sentence.empty()) {
                sentences.SetPiece(i, text.size(), 0);
                continue;
            }
            const std::size_t at = Locate(text, cursor, sentence);
            if (i == pieces[p].first)
                outcome.firstAt = at;
            if (at == kNowhere) {
                outcome.owned.emplace_back(i, std::string(sentence));
                continue;
            }
            sentences.SetPiece(i, at, sentence.size());
            cursor = at + sentence.size();
        }
        outcome.end = cursor;
    };
    auto firstSentence = [&](unsigned p, std::string& decoded) {
        std::size_t position = pieces[p].position;
        return SentenceAt(ar, position, decoded);
    };
    Parallel::For(n, [&](unsigned p) {
        std::size_t cursor = 0;
        if (p > 0) {
            std::string decoded;
            const std::string_view sentence = firstSentence(p, decoded);
            cursor = std::min(pieces[p].before, text.size());
            const std::string_view head = sentence.substr(0, kGuessBytes);
            const std::size_t stretch = pieces[p].before / 8 + kGuessStretch + head.size();
            if (!head.empty())
                if (const std::size_t at = text.substr(cursor, stretch).find(head); at != kNowhere)
                    cursor += at;
        }
        locate(p, cursor);
    });
    for (unsigned p = 1; p < n; ++p) {
        const std::size_t exact = outcomes[p - 1].end;
        if (outcomes[p].start == exact)
            continue;
        std::string decoded;
        const std::string_view sentence = firstSentence(p, decoded);
        if (outcomes[p].firstAt != kNowhere && !sentence.empty() && Locate(text, exact, sentence) == outcomes[p].firstAt)
            continue;
        locate(p, exact);
    }
    for (Outcome& outcome : outcomes)
        for (auto& [i, sentence] : outcome.owned)
            sentences.SetOwned(i, std::move(sentence));
}

} // namespace

void TextSample::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(m_sentences.size());
        ar.WriteStrings(m_sentences.size(), [this](std::size_t i) { return m_sentences[i]; });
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
    // Where the stretches that threads locate begin; see LocateInPieces.
    const unsigned wanted = count / kSentencesPerPiece > 1 ? Parallel::PiecesFor(count, kSentencesPerPiece) : 1;
    const std::uint32_t per = count / wanted;
    std::vector<SentencePiece> pieces{{0, sentencesAt, 0}};
    SentencePiece start;
    std::size_t startLength = 0;
    std::size_t before = 0;
    const std::uint8_t* sentencesBegin = nullptr;
    const std::uint8_t* sentencesEnd = nullptr;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t position = ar.Tell();
        const Archive::StringSpan span = ar.ReadStringSpan();
        if (i == 0)
            sentencesBegin = span.bytes;
        sentencesEnd = span.bytes + span.length * (span.wide ? 2 : 1);
        if (wanted > 1 && i >= per && i / per < wanted) {
            const std::uint32_t into = i % per;
            if (into == 0 || (into < kStartChoices && span.length > startLength)) {
                start = {i, position, before};
                startLength = span.length;
            }
            if (into == kStartChoices - 1)
                pieces.push_back(start);
        }
        before += span.length;
    }
    m_sentences.reserve(count);
    const Archive::StringSpan text = ar.ReadStringSpan();
    const std::string_view stored(reinterpret_cast<const char*>(text.bytes), text.wide ? 0 : text.length);
    if (!text.wide && IsAsciiOnAllCores(stored)) {
        // The usual case: the stored bytes are the text itself. The
        // sentences are found in them, and then the file's own memory
        // becomes the text, so it is neither copied nor held twice.
        LocateInPieces(ar, count, stored, pieces, m_sentences);
        m_text = ar.TakeText(text, true);
    } else {
        m_text = ar.DecodeBulk(text);
        if (pieces.size() > 1) {
            // The bytes of the sentences before each piece, as UTF-8: the
            // guesses are made in the decoded text.
            std::vector<std::size_t> bytes(pieces.size(), 0);
            Parallel::For(static_cast<unsigned>(pieces.size()), [&](unsigned p) {
                std::size_t position = pieces[p].position;
                const std::uint32_t last = p + 1 < pieces.size() ? pieces[p + 1].first : count;
                for (std::uint32_t i = pieces[p].first; i < last; ++i)
                    bytes[p] += Archive::Utf8Size(ar.StringSpanAt(position));
            });
            for (std::size_t p = 1; p < pieces.size(); ++p)
                pieces[p].before = pieces[p - 1].before + bytes[p - 1];
        }
        LocateInPieces(ar, count, m_text, pieces, m_sentences);
        // Read, and needed no more (the peak came before, with the text
        // decoded beside them).
        if (sentencesBegin)
            ar.Discard(sentencesBegin, sentencesEnd);
    }
    m_split = m_sentences.size() > 1;
}
