#include "core/SentenceCut.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <thread>

// The split's rule: a mark ends a sentence when the first ASCII letter or
// underscore after it is an upper-case letter, and the next sentence starts at
// that letter. Every mark between the two shares that letter, so of a run of
// marks sharing their next letter only the first one ends a sentence. The
// first mark whose next letter is the text's last byte, or that has no letter
// after it at all, ends the search: no later mark can end a sentence either.
//
// So a mark is a cut exactly when its next letter qualifies and no earlier mark
// shares that letter, which is decided by the text around the mark alone: each
// piece of the text can be searched on its own, looking past its ends only to
// find that letter and the mark before.

namespace {

bool IsMark(char c) { return c == '.' || c == '?' || c == '!'; }
bool IsAsciiLetterOrUnderscore(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

struct Piece {
    std::vector<SentenceCut> cuts;
    bool stopped = false; // the search ends in this piece
};

// The cuts at marks in [from, to).
void SearchPiece(std::string_view text, std::size_t from, std::size_t to, Piece& piece)
{
    const char* data = text.data();
    const std::size_t length = text.size();
    std::size_t i = FindSentenceMark(data, from, to);
    if (i >= to)
        return;
    // A mark in an earlier piece with the same next letter has had its say.
    std::size_t taken = length + 1; // the letter of the last cut or earlier mark
    for (std::size_t back = i; back > 0;) {
        const char c = data[--back];
        if (IsAsciiLetterOrUnderscore(c))
            break;
        if (IsMark(c)) {
            taken = std::size_t(-1); // resolved below, once the letter is known
            break;
        }
    }
    // The next letter is the same for every mark before it, so it is searched
    // once per run of marks: the search stays linear even for a text of
    // nothing but full stops.
    std::size_t letter = 0;
    bool known = false;
    for (; i < to; i = FindSentenceMark(data, i + 1, to)) {
        if (!known || letter < i) {
            letter = i;
            while (letter < length && !IsAsciiLetterOrUnderscore(data[letter]))
                ++letter;
            known = true;
        }
        if (taken == std::size_t(-1))
            taken = letter;
        if (letter + 1 >= length) {
            piece.stopped = true;
            return;
        }
        if (data[letter] >= 'A' && data[letter] <= 'Z' && letter != taken)
            piece.cuts.push_back({i, letter});
        taken = letter;
    }
}

constexpr std::size_t kBytesPerPiece = std::size_t{4} << 20;
constexpr unsigned kMaximumPieces = 8;

} // namespace

std::size_t FindSentenceMark(const char* text, std::size_t from, std::size_t length)
{
    std::size_t i = from;
    if constexpr (std::endian::native == std::endian::little) {
        // Eight bytes at a time: between two marks of a book lie a hundred
        // bytes or more, and this scan is most of the split's work.
        constexpr std::uint64_t ones = 0x0101010101010101ull;
        constexpr std::uint64_t highs = 0x8080808080808080ull;
        // Flags the first byte equal to the pattern's byte (and possibly bytes
        // above it, which the lowest set bit never reports).
        auto matches = [](std::uint64_t word, std::uint64_t pattern) {
            const std::uint64_t x = word ^ pattern;
            return (x - ones) & ~x & highs;
        };
        while (i + 8 <= length) {
            std::uint64_t word;
            std::memcpy(&word, text + i, sizeof word);
            const std::uint64_t found =
                matches(word, ones * '.') | matches(word, ones * '?') | matches(word, ones * '!');
            if (found)
                return i + static_cast<std::size_t>(std::countr_zero(found)) / 8;
            i += 8;
        }
    }
    while (i < length && !IsMark(text[i]))
        ++i;
    return i;
}

std::vector<SentenceCut> FindSentenceCuts(std::string_view text, unsigned pieces)
{
    if (pieces == 0) {
        const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
        pieces = static_cast<unsigned>(
            std::min<std::size_t>({text.size() / kBytesPerPiece + 1, hardware, kMaximumPieces}));
    }
    pieces = static_cast<unsigned>(std::clamp<std::size_t>(pieces, 1, std::max<std::size_t>(text.size(), 1)));
    std::vector<Piece> found(pieces);
    auto bound = [&](unsigned p) { return text.size() / pieces * p + (p == pieces ? text.size() % pieces : 0); };
    if (pieces == 1) {
        SearchPiece(text, 0, text.size(), found[0]);
    } else {
        std::vector<std::thread> workers;
        for (unsigned p = 1; p < pieces; ++p)
            workers.emplace_back([&, p] { SearchPiece(text, bound(p), bound(p + 1), found[p]); });
        SearchPiece(text, 0, bound(1), found[0]);
        for (std::thread& w : workers)
            w.join();
    }
    std::vector<SentenceCut> cuts;
    std::size_t total = 0;
    for (const Piece& piece : found)
        total += piece.cuts.size();
    cuts.reserve(total);
    for (const Piece& piece : found) {
        cuts.insert(cuts.end(), piece.cuts.begin(), piece.cuts.end());
        if (piece.stopped)
            break;
    }
    return cuts;
}
