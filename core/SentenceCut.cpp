#include "core/SentenceCut.h"

#include "archive/Parallel.h"
#include "archive/Utf8.h"
#include "core/CharClass.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using CharClass::kCaseless;
using CharClass::kClosing;
using CharClass::kLetter;
using CharClass::kOtherStop;
using CharClass::kStop;
using CharClass::kUnderscore;
using CharClass::kUpper;

inline std::size_t CharAt(std::string_view text, std::size_t i, std::uint16_t& flags)
{
    char32_t cp;
    std::size_t n = Utf8::Decode(text, i, cp);
    if (n == 0) {
        cp = 0xFFFD;
        n = 1;
    }
    flags = CharClass::Of(cp);
    return n;
}

// The bytes that may begin a mark: '.', '?', '!' and the first bytes of the
// other scripts' terminals in UTF-8.
const std::array<bool, 256>& MarkLeads()
{
    static const std::array<bool, 256> leads = [] {
        std::array<bool, 256> t{};
        t['.'] = t['?'] = t['!'] = true;
        // From the character table, not from ICU: asking ICU for the set of
        // terminals cost every run of the program half a millisecond.
        const std::uint16_t* flags = CharClass::BmpFlags();
        for (char32_t cp = 0x80; cp < 0x10000; ++cp) {
            if (flags[cp] & kOtherStop) {
                std::string bytes;
                Utf8::Append(bytes, cp);
                t[static_cast<unsigned char>(bytes[0])] = true;
            }
        }
        // The terminals beyond the Basic Multilingual Plane (Brahmi, Chakma
        // and their kin) all begin with F0; a byte here only says "look
        // closer", which the character's flags then answer.
        t[0xF0] = true;
        return t;
    }();
    return leads;
}

// The first letter or underscore at or after from; size when there is none.
std::size_t NextLetter(std::string_view text, std::size_t from, std::uint16_t& flags)
{
    const std::size_t size = text.size();
    std::size_t i = from;
    while (i < size) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            if (((b | 0x20) >= 'a' && (b | 0x20) <= 'z') || b == '_') {
                flags = CharClass::Of(b);
                return i;
            }
            i += Utf8::AsciiNonLetterRun(text, i);
            continue;
        }
        const std::size_t n = CharAt(text, i, flags);
        if (flags & (kLetter | kUnderscore))
            return i;
        i += n;
    }
    flags = 0;
    return size;
}

// Whether the letter with these flags starts a sentence after the mark.
inline bool Starts(std::uint16_t mark, std::uint16_t letter)
{
    if (mark & kStop)
        return letter & (kUpper | kCaseless);
    return letter & kLetter;
}

// One past the mark at i and the closing quotes and brackets right after it.
std::size_t SentenceEnd(std::string_view text, std::size_t i, std::size_t markLength)
{
    std::size_t end = i + markLength;
    std::uint16_t flags = 0;
    while (end < text.size()) {
        const std::size_t n = CharAt(text, end, flags);
        if (!(flags & kClosing))
            break;
        end += n;
    }
    return end;
}

// What a mark at i decides: a cut, nothing, or the end of the search.
enum class Decision { Cut, None, Stop };

Decision Decide(std::string_view text, std::size_t i, std::size_t& letter, SentenceCut& cut)
{
    std::uint16_t markFlags = 0;
    const std::size_t markLength = CharAt(text, i, markFlags);
    std::uint16_t letterFlags = 0;
    letter = NextLetter(text, i + markLength, letterFlags);
    if (letter >= text.size())
        return Decision::Stop;
    std::uint16_t ignored = 0;
    if (letter + CharAt(text, letter, ignored) >= text.size())
        return Decision::Stop;
    if (!Starts(markFlags, letterFlags))
        return Decision::None;
    cut = {i, SentenceEnd(text, i, markLength), letter};
    return Decision::Cut;
}

// What lies first before a place, looking back over non-letters: a mark
// (which then shares the next letter of a mark at that place), a letter, or
// neither as far as the look goes.
enum class Before { Mark, Letter, Nothing };

// Looks back from i to from.
Before LookBack(std::string_view text, std::size_t i, std::size_t from)
{
    const auto& leads = MarkLeads();
    std::size_t k = i;
    while (k > from) {
        --k;
        // Back to the first byte of the character (from is the first byte
        // of one).
        while (k > from && (static_cast<unsigned char>(text[k]) & 0xC0) == 0x80)
            --k;
        std::uint16_t flags = 0;
        CharAt(text, k, flags);
        if (flags & (kLetter | kUnderscore))
            return Before::Letter;
        if (leads[static_cast<unsigned char>(text[k])] && (flags & (kStop | kOtherStop)))
            return Before::Mark;
    }
    return Before::Nothing;
}

struct Piece {
    std::vector<SentenceCut> cuts;
    bool stopped = false; // the search ends in this piece
    // The piece's first mark when only non-letters stand before it in the
    // piece: whether a mark of an earlier piece shares its letter is learnt
    // from the pieces before, and the mark is decided then (none: npos).
    std::size_t undecided = std::string_view::npos;
    Before last = Before::Nothing; // the last mark or letter in the piece
};

// The cuts at marks in [from, to), by the same steps as FindNextCut.
void SearchPiece(std::string_view text, std::size_t from, std::size_t to, Piece& piece)
{
    piece.last = LookBack(text, to, from);
    std::size_t i = FindSentenceMark(text.data(), from, to);
    if (i >= to)
        return;
    // Looking back past the piece's start could walk a whole hostile run of
    // non-letters (a megabyte of combining marks) on one thread. What the
    // first mark decides does not change the search after its letter, so
    // the piece goes on as if it were shared, and it is decided later.
    const Before before = LookBack(text, i, from);
    if (before == Before::Nothing && from > 0)
        piece.undecided = i;
    std::size_t letter = 0;
    bool known = false;
    // A mark in an earlier piece with the same next letter has had its say.
    if (before == Before::Mark || piece.undecided == i) {
        std::uint16_t flags = 0;
        letter = NextLetter(text, i, flags);
        known = true;
    }
    // The next letter is the same for every mark before it, so it is
    // searched once per run of marks, and the marks before it are passed
    // over: the search stays linear even for a text of nothing but full
    // stops.
    for (; i < to; i = FindSentenceMark(text.data(), known ? std::max(i + 1, letter) : i + 1, to)) {
        if (known && letter > i)
            continue;
        known = true;
        SentenceCut cut{};
        switch (Decide(text, i, letter, cut)) {
        case Decision::Stop: piece.stopped = true; return;
        case Decision::Cut: piece.cuts.push_back(cut); break;
        case Decision::None: break;
        }
    }
}

constexpr std::size_t kBytesPerPiece = std::size_t{256} << 10;

} // namespace

std::size_t FindSentenceMark(const char* text, std::size_t from, std::size_t length)
{
    const auto& leads = MarkLeads();
    // Whether the byte at i begins a mark.
    auto isMark = [&](std::size_t i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (!leads[b])
            return false;
        if (b < 0x80)
            return true;
        std::uint16_t flags = 0;
        CharAt(std::string_view(text, length), i, flags);
        return (flags & kOtherStop) != 0;
    };
    std::size_t i = from;
#if defined(__SSE2__)
    // Sixteen bytes at a time: between two marks of a book lie a hundred
    // bytes or more, and this scan is most of the split's work. Only bytes
    // that may begin a mark are looked at one by one.
    static const std::vector<unsigned char> highLeads = [&] {
        std::vector<unsigned char> bytes;
        for (unsigned b = 0x80; b < 0x100; ++b)
            if (leads[b])
                bytes.push_back(static_cast<unsigned char>(b));
        return bytes;
    }();
    // The lowest of those leads: the letters of Cyrillic, Greek and Latin
    // lie below it (D6 and up are Armenian, Arabic, the scripts of India and
    // Asia), so a block of them is not compared with every lead.
    static const unsigned char lowestHighLead =
        highLeads.empty() ? 0xFF : *std::min_element(highLeads.begin(), highLeads.end());
    const __m128i dot = _mm_set1_epi8('.');
    const __m128i question = _mm_set1_epi8('?');
    const __m128i exclamation = _mm_set1_epi8('!');
    const __m128i lowest = _mm_set1_epi8(static_cast<char>(lowestHighLead));
    for (; i + 16 <= length; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, dot), _mm_cmpeq_epi8(block, question)),
                                    _mm_cmpeq_epi8(block, exclamation));
        if (_mm_movemask_epi8(block) != 0 &&
            _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(block, lowest), block)) != 0)
            for (const unsigned char lead : highLeads)
                hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, _mm_set1_epi8(static_cast<char>(lead))));
        for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(hits)); mask != 0; mask &= mask - 1) {
            const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(mask));
            if (isMark(at))
                return at;
        }
    }
#else
    if constexpr (std::endian::native == std::endian::little) {
        // Eight ASCII bytes at a time, as long as they are ASCII.
        constexpr std::uint64_t ones = 0x0101010101010101ull;
        constexpr std::uint64_t highs = 0x8080808080808080ull;
        auto matches = [](std::uint64_t word, std::uint64_t pattern) {
            const std::uint64_t x = word ^ pattern;
            return (x - ones) & ~x & highs;
        };
        for (;;) {
            while (i + 8 <= length) {
                std::uint64_t word;
                std::memcpy(&word, text + i, sizeof word);
                if (word & highs)
                    break;
                const std::uint64_t found =
                    matches(word, ones * '.') | matches(word, ones * '?') | matches(word, ones * '!');
                if (found)
                    return i + static_cast<std::size_t>(std::countr_zero(found)) / 8;
                i += 8;
            }
            const std::size_t stop = std::min(length, i + 8);
            for (; i < stop; ++i)
                if (isMark(i))
                    return i;
            if (i >= length)
                return length;
        }
    }
#endif
    for (; i < length; ++i)
        if (isMark(i))
            return i;
    return length;
}

bool FindNextCut(std::string_view text, std::size_t from, SentenceCut& cut)
{
    std::size_t letter = 0;
    bool known = false;
    // A mark before the letter of the mark that came first shares it, and
    // the first one has decided for both: the search goes on from there.
    for (std::size_t i = FindSentenceMark(text.data(), from, text.size()); i < text.size();
         i = FindSentenceMark(text.data(), known ? std::max(i + 1, letter) : i + 1, text.size())) {
        if (known && letter > i)
            continue;
        known = true;
        switch (Decide(text, i, letter, cut)) {
        case Decision::Stop: return false;
        case Decision::Cut: return true;
        case Decision::None: break;
        }
    }
    return false;
}

std::vector<std::vector<SentenceCut>> FindSentenceCutsByPiece(std::string_view text, unsigned pieces)
{
    if (pieces == 0)
        pieces = Parallel::PiecesFor(text.size(), kBytesPerPiece);
    pieces = static_cast<unsigned>(std::clamp<std::size_t>(pieces, 1, std::max<std::size_t>(text.size(), 1)));
    const std::vector<std::size_t> bounds = Parallel::CharacterBounds(text, pieces);
    std::vector<Piece> found(pieces);
    // Room for a sentence per 128 bytes (a novel has one per 100 to 200): a
    // list that grows by moving to ever larger blocks, on every core at
    // once, has the threads queue for the system's memory map. Made here, so
    // that the memory comes back to this thread's heap, not to the heaps of
    // the threads kept for jobs.
    for (unsigned p = 0; p < pieces; ++p)
        found[p].cuts.reserve((bounds[p + 1] - bounds[p]) / 128 + 1);
    Parallel::For(pieces, [&](unsigned p) { SearchPiece(text, bounds[p], bounds[p + 1], found[p]); });
    // An undecided first mark learns from the last mark or letter of the
    // pieces before it whether an earlier mark shares its letter; when none
    // does, it is decided as the search would have.
    for (unsigned p = 1; p < pieces; ++p) {
        Piece& piece = found[p];
        if (piece.undecided == std::string_view::npos)
            continue;
        bool shared = false;
        for (unsigned q = p; q-- > 0;) {
            if (found[q].last != Before::Nothing) {
                shared = found[q].last == Before::Mark;
                break;
            }
        }
        if (shared)
            continue;
        std::size_t letter = 0;
        SentenceCut cut{};
        switch (Decide(text, piece.undecided, letter, cut)) {
        case Decision::Stop:
            piece.stopped = true;
            piece.cuts.clear();
            break;
        case Decision::Cut: piece.cuts.insert(piece.cuts.begin(), cut); break;
        case Decision::None: break;
        }
    }
    std::vector<std::vector<SentenceCut>> cuts;
    cuts.reserve(pieces);
    for (Piece& piece : found) {
        cuts.push_back(std::move(piece.cuts));
        if (piece.stopped)
            break;
    }
    return cuts;
}

std::vector<SentenceCut> FindSentenceCuts(std::string_view text, unsigned pieces)
{
    std::vector<std::vector<SentenceCut>> byPiece = FindSentenceCutsByPiece(text, pieces);
    std::vector<SentenceCut> cuts;
    std::size_t total = 0;
    for (const std::vector<SentenceCut>& piece : byPiece)
        total += piece.size();
    cuts.reserve(total);
    for (const std::vector<SentenceCut>& piece : byPiece)
        cuts.insert(cuts.end(), piece.begin(), piece.end());
    return cuts;
}
