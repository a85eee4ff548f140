#include "core/Unicode.h"

#include "archive/MemoryPages.h"
#include "archive/Parallel.h"
#include "archive/Utf8.h"
#include "archive/Windows1252.h"
#include "core/CharClass.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <vector>

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/stringpiece.h>
#include <unicode/ucasemap.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

namespace Unicode {

namespace {

const icu::Normalizer2* Nfc()
{
    static const icu::Normalizer2* const nfc = [] {
        UErrorCode error = U_ZERO_ERROR;
        const icu::Normalizer2* n = icu::Normalizer2::getNFCInstance(error);
        return U_SUCCESS(error) ? n : nullptr;
    }();
    return nfc;
}

// One case map per thread: the extraction lower-cases on several threads.
UCaseMap* CaseMap()
{
    struct Closer {
        void operator()(UCaseMap* map) const { ucasemap_close(map); }
    };
    thread_local std::unique_ptr<UCaseMap, Closer> map = [] {
        UErrorCode error = U_ZERO_ERROR;
        return std::unique_ptr<UCaseMap, Closer>(ucasemap_open("", U_FOLD_CASE_DEFAULT, &error));
    }();
    return map.get();
}

// Puts a combining grapheme joiner (U+034F) after every 30 combining marks
// in a row, as Unicode's stream-safe text format does. No language writes
// that many marks on one letter, but a hostile text can, and reordering a run
// of marks costs the square of its length in the normaliser: 1 MB of
// alternating marks would take hours. The joiner is itself a mark, so the
// run stays in its word.
constexpr int kMaxMarkRun = 30;


// A mark to the stream-safe format: a character of combining class not 0.
// bmp is CharClass::BmpFlags(), fetched once by the loops that ask this of
// every character (the accessor tests its static each time).
bool IsNonStarterMark(std::size_t n, char32_t cp, const std::uint16_t* bmp)
{
    return n > 1 && ((cp < 0x10000 ? bmp[cp] : CharClass::OfAstral(cp)) & CharClass::kNonStarter);
}

// The marks in a row a run stands at after count more of them, from run.
int RunAfter(int run, std::size_t count)
{
    return count == 0 ? run : static_cast<int>((run + count - 1) % kMaxMarkRun) + 1;
}

// Calls mark(i) for each mark to the stream-safe format in text and other(i)
// for each other character or run of ASCII, i where it starts.
template <typename Mark, typename Other>
void ForEachMark(std::string_view text, Mark mark, Other other)
{
    const std::uint16_t* bmp = CharClass::BmpFlags();
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t ascii = Utf8::AsciiRun(text, i); ascii > 0) {
            other(i);
            i += ascii;
            continue;
        }
        char32_t cp;
        std::size_t n = Utf8::Decode(text, i, cp);
        if (n == 0)
            n = 1;
        if (IsNonStarterMark(n, cp, bmp))
            mark(i);
        else
            other(i);
        i += n;
    }
}

// A quick look first: real text never has a run this long, and the marks are
// found by the character table without asking ICU.
bool NeedsStreamSafe(std::string_view text)
{
    int run = 0;
    bool tooLong = false;
    ForEachMark(
        text, [&](std::size_t) { tooLong |= ++run > kMaxMarkRun; }, [&](std::size_t) { run = 0; });
    return tooLong;
}

// Calls copy(from, to) for each stretch of text between the joiners and
// joiner() where one goes, the first run of marks in text continuing a run
// of `run` marks before it.
template <typename Copy, typename Joiner>
void ForEachStreamSafeStretch(std::string_view text, int run, Copy copy, Joiner joiner)
{
    std::size_t copied = 0;
    ForEachMark(
        text,
        [&](std::size_t i) {
            if (++run > kMaxMarkRun) {
                copy(copied, i);
                copied = i;
                joiner();
                run = 1;
            }
        },
        [&](std::size_t) { run = 0; });
    copy(copied, text.size());
}

constexpr std::string_view kJoiner = "\xCD\x8F";

// text with the joiners put in, its first run of marks continuing a run of
// `run` marks before it.
void AppendStreamSafe(std::string_view text, int run, std::string& out)
{
    ForEachStreamSafeStretch(
        text, run, [&](std::size_t from, std::size_t to) { out.append(text, from, to - from); },
        [&] { out += kJoiner; });
}

// The joiners a run of count marks gets when run marks came before it.
std::size_t JoinersIn(int run, std::size_t count)
{
    return count == 0 ? 0 : (static_cast<std::size_t>(run) + count - 1) / kMaxMarkRun;
}

std::string StreamSafe(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    AppendStreamSafe(text, 0, out);
    return out;
}

// The same on a whole book, in pieces, when it needs it (true then): each
// piece first learns its runs of marks, which tells whether any run is too
// long (across pieces too) and every piece the run it starts in.
bool MakeStreamSafe(std::string& text, unsigned pieces)
{
    if (pieces < 2) {
        if (!NeedsStreamSafe(text))
            return false;
        text = StreamSafe(text);
        return true;
    }
    const std::vector<std::size_t> bounds = Parallel::CharacterBounds(text, pieces);
    struct Runs {
        std::size_t leading = 0;  // marks before the first other character
        std::size_t longest = 0;  // the longest run inside the piece
        std::size_t trailing = 0; // marks after the last other character
        std::size_t joiners = 0;  // the joiners of the runs after the leading one
        bool allMarks = true;
    };
    std::vector<Runs> runsOf(pieces);
    Parallel::For(pieces, [&](unsigned p) {
        // Counted here and stored once: the pieces' records share cache
        // lines.
        Runs runs;
        ForEachMark(
            std::string_view(text).substr(bounds[p], bounds[p + 1] - bounds[p]),
            [&](std::size_t) { runs.longest = std::max(runs.longest, ++runs.trailing); },
            [&](std::size_t) {
                if (runs.allMarks)
                    runs.leading = runs.trailing;
                else
                    runs.joiners += JoinersIn(0, runs.trailing);
                runs.trailing = 0;
                runs.allMarks = false;
            });
        if (runs.allMarks)
            runs.leading = runs.trailing;
        else
            runs.joiners += JoinersIn(0, runs.trailing);
        runsOf[p] = runs;
    });
    bool needed = false;
    std::size_t reaching = 0; // the marks of the run that reaches into piece p
    std::vector<int> startRun(pieces, 0);
    // Where each piece goes in the result: the joiners before it move it on.
    std::vector<std::size_t> at(pieces + 1, 0);
    for (unsigned p = 0; p < pieces; ++p) {
        const Runs& runs = runsOf[p];
        needed |= runs.longest > kMaxMarkRun || reaching + runs.leading > kMaxMarkRun;
        if (p + 1 < pieces)
            startRun[p + 1] = RunAfter(runs.allMarks ? startRun[p] : 0, runs.trailing);
        reaching = runs.allMarks ? reaching + runs.trailing : runs.trailing;
        const std::size_t joiners = runs.joiners + JoinersIn(startRun[p], runs.leading);
        at[p + 1] = at[p] + (bounds[p + 1] - bounds[p]) + joiners * kJoiner.size();
    }
    if (!needed)
        return false;
    // Each piece written where it goes, the pages of the result first
    // touched on all the threads at once.
    std::string out;
    MemoryPages::ResizeForFill(out, at[pieces]);
    Parallel::For(pieces, [&](unsigned p) {
        const std::string_view piece = std::string_view(text).substr(bounds[p], bounds[p + 1] - bounds[p]);
        char* o = out.data() + at[p];
        ForEachStreamSafeStretch(
            piece, startRun[p],
            [&](std::size_t from, std::size_t to) {
                std::memcpy(o, piece.data() + from, to - from);
                o += to - from;
            },
            [&] {
                std::memcpy(o, kJoiner.data(), kJoiner.size());
                o += kJoiner.size();
            });
    });
    text = std::move(out);
    return true;
}

} // namespace

namespace {

// The least a piece holds; a book is cut into a few pieces per thread
// (kPiecesPerThread), which the threads take as they finish.
constexpr std::size_t kBytesPerPiece = std::size_t{16} << 10;
// Real text has a place to cut every few characters; a bound that finds none
// in this many bytes stands in a hostile run.
constexpr std::size_t kFarWalk = 4096;
constexpr std::size_t kParallelCopyBytes = std::size_t{8} << 20;
// ICU counts in 32 bits: no piece handed to it may be longer.
constexpr std::size_t kLargestIcuPiece = std::size_t{1} << 30;

// A few pieces per thread: the threads take the next piece as they finish,
// so a piece that costs more than the others (a page of many marks), or a
// thread that starts late, holds the rest up for less.
constexpr unsigned kPiecesPerThread = 4;

unsigned PiecesOf(std::size_t size, unsigned pieces)
{
    if (pieces == 0)
        pieces = static_cast<unsigned>(
            std::min<std::size_t>(size / kBytesPerPiece + 1, std::size_t{kPiecesPerThread} * Parallel::HardwareThreads()));
    return std::max<unsigned>(pieces, static_cast<unsigned>(size / kLargestIcuPiece + 1));
}

// What one pass over a piece learns: how many byte sequences are no UTF-8,
// whether any multi-byte character is valid, and whether every character is
// an NFC starter (then the piece is in NFC, and stays so once its bad bytes
// become U+FFFD, another starter).
struct Scan {
    std::size_t bad = 0;
    bool multiByte = false;
    bool starters = true;
};

// The starter flag moved to bit 0, so that a piece's verdict is an AND.
constexpr int kStarterShift = 12;
static_assert(CharClass::kNfcStarter == 1 << kStarterShift);

// The lead bytes of two (C2 to DF) whose 64 characters are all NFC starters,
// as bits 2 to 31 by the lead's low five bits: Cyrillic's D0 and D1, most of
// Latin's accented letters, but not the leads of Greek, Hebrew or Arabic,
// where some characters are marks or decompose.
std::uint32_t AllStarterLeads(const std::uint16_t* flags)
{
    std::uint32_t leads = 0;
    for (unsigned lead = 0xC2; lead <= 0xDF; ++lead) {
        bool all = true;
        for (unsigned c = 0; c < 64; ++c)
            all &= (flags[((lead & 0x1Fu) << 6) | c] & CharClass::kNfcStarter) != 0;
        if (all)
            leads |= 1u << (lead & 0x1F);
    }
    return leads;
}

// How many bytes of x have their top bit set, x having no other bit set: the
// bytes summed by one multiplication. std::popcount is a call into the
// compiler's library on processors it may not assume have the instruction.
inline std::size_t HighBitsSet(std::uint64_t x)
{
    return static_cast<std::size_t>(((x >> 7) * 0x0101010101010101u) >> 56);
}

// Per byte of x, in its top bit: whether the byte is zero.
inline std::uint64_t ZeroBytes(std::uint64_t x)
{
    return ~(((x & Utf8::kLowBits) + Utf8::kLowBits) | x) & Utf8::kHighBits;
}

} // namespace

std::size_t ScanTwoByteBlocks(std::string_view text, std::size_t i, std::size_t end, bool& starters,
                              std::size_t& twoByte)
{
    // Each byte's kind is told by its top bits for all eight at once, so the
    // words and spaces of such a text cost no branch each: a continuation
    // byte must follow a lead byte of two and nothing else. A block whose
    // leads are all one of the last two leads of all-starter characters
    // (Russian: D0 and D1) is in NFC as it stands; in any other, each
    // character's flags are looked up.
    if constexpr (std::endian::native != std::endian::little)
        return i; // the bytes' order in a block is read as little-endian
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::uint16_t* flags = CharClass::BmpFlags();
    static const std::uint32_t allStarterLeads = AllStarterLeads(flags);
    constexpr std::uint64_t kEach = 0x0101010101010101u;
    // The two leads last seen whose characters are all starters, in every
    // byte; 0 (no lead) until then.
    std::uint64_t recent[2] = {0, 0};
    unsigned all = starters ? 1u : 0u;
    std::size_t count = 0;
    while (i + 8 <= end) {
        std::uint64_t x;
        std::memcpy(&x, bytes + i, sizeof x);
        if ((x & Utf8::kHighBits) == 0) {
            i += 8;
            continue;
        }
        // Per byte, in its top bit: 10xxxxxx, 110xxxxx, 111xxxxx.
        const std::uint64_t continuation = x & ~(x << 1) & Utf8::kHighBits;
        const std::uint64_t lead = x & (x << 1) & ~(x << 2) & Utf8::kHighBits;
        if ((x & (x << 1) & (x << 2) & Utf8::kHighBits) != 0 || continuation != lead << 8)
            break;
        // A lead in the last byte has its continuation in the next block.
        const bool lastIsLead = (lead >> 63) != 0;
        const std::uint64_t leads = lastIsLead ? lead & ~(std::uint64_t{1} << 63) : lead;
        if ((leads & ~(ZeroBytes(x ^ recent[0]) | ZeroBytes(x ^ recent[1]))) != 0) {
            unsigned blockAll = all;
            bool overlong = false;
            for (std::uint64_t m = leads; m != 0; m &= m - 1) {
                const std::size_t k = i + static_cast<std::size_t>(std::countr_zero(m) / 8);
                const unsigned b0 = bytes[k];
                const unsigned cp = ((b0 & 0x1Fu) << 6) | (bytes[k + 1] & 0x3Fu);
                overlong |= cp < 0x80;
                blockAll &= flags[cp] >> kStarterShift;
                if ((allStarterLeads >> (b0 & 0x1F)) & 1 && recent[0] != b0 * kEach) {
                    recent[1] = recent[0];
                    recent[0] = b0 * kEach;
                }
            }
            if (overlong)
                break; // C0 and C1 lead nothing: left to the caller's careful look
            all = blockAll;
        }
        count += HighBitsSet(leads);
        i += lastIsLead ? 7 : 8;
    }
    starters = all != 0;
    twoByte += count;
    return i;
}

namespace {

Scan ScanPiece(std::string_view text, std::size_t from, std::size_t to)
{
    // A piece ends before a byte that is no continuation byte, so no valid
    // sequence reaches across its end, and decoding in the whole text finds
    // exactly the sequences that one pass from the start finds.
    const std::string_view upTo(text.data(), to);
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    const std::uint16_t* flags = CharClass::BmpFlags();
    auto continuation = [&](std::size_t k) { return k < size && (bytes[k] & 0xC0) == 0x80; };
    Scan scan;
    unsigned starters = 1;
    std::size_t i = from;
    while (i < to) {
        i += Utf8::AsciiRun(upTo, i);
        bool blockStarters = true;
        std::size_t twoByte = 0;
        i = ScanTwoByteBlocks(text, i, to, blockStarters, twoByte);
        starters &= blockStarters ? 1u : 0u;
        scan.multiByte |= twoByte > 0;
        // The characters of Cyrillic, Greek, Hebrew, Arabic (two bytes) and
        // of the scripts of Asia (three bytes) are read here without a call.
        while (i < to && bytes[i] >= 0x80) {
            const unsigned b0 = bytes[i];
            if (b0 >= 0xC2 && b0 <= 0xDF && continuation(i + 1)) {
                starters &= flags[((b0 & 0x1F) << 6) | (bytes[i + 1] & 0x3F)] >> kStarterShift;
                scan.multiByte = true;
                i += 2;
                continue;
            }
            if ((b0 & 0xF0) == 0xE0 && continuation(i + 1) && continuation(i + 2)) {
                const unsigned cp = ((b0 & 0x0F) << 12) | ((bytes[i + 1] & 0x3F) << 6) | (bytes[i + 2] & 0x3F);
                if (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) {
                    starters &= flags[cp] >> kStarterShift;
                    scan.multiByte = true;
                    i += 3;
                    continue;
                }
            }
            char32_t cp;
            const std::size_t n = Utf8::Decode(text, i, cp);
            if (n == 0) {
                ++scan.bad;
                ++i;
                continue;
            }
            scan.multiByte = true;
            starters &= CharClass::Of(cp) >> kStarterShift;
            i += n;
        }
    }
    scan.starters = (starters & 1) != 0;
    return scan;
}

Scan ScanText(std::string_view text, unsigned pieces)
{
    pieces = PiecesOf(text.size(), pieces);
    const std::vector<std::size_t> bounds = Parallel::CharacterBounds(text, pieces);
    std::vector<Scan> scans(pieces);
    Parallel::For(pieces, [&](unsigned p) { scans[p] = ScanPiece(text, bounds[p], bounds[p + 1]); });
    Scan all;
    for (const Scan& s : scans) {
        all.bad += s.bad;
        all.multiByte |= s.multiByte;
        all.starters &= s.starters;
    }
    return all;
}

// Whether no character before cp changes when cp is normalised with it. The
// table answers for starters and for marks; the rest (Hangul vowels and
// other characters that compose with the one before them) ask ICU.
bool HasBoundaryBefore(const icu::Normalizer2& nfc, char32_t cp)
{
    const std::uint16_t flags = CharClass::Of(cp);
    if (flags & CharClass::kNfcStarter)
        return true;
    if (flags & CharClass::kNonStarter)
        return false;
    return nfc.hasBoundaryBefore(static_cast<UChar32>(cp));
}

// Puts each run of marks in text in the order of their combining classes,
// in place, as the normaliser would: the text stays canonically equivalent
// (two marks of different classes side by side may trade places), so its
// NFC is the same. The normaliser puts a mark in order by walking back over
// the run, the square of the run's length; a run of thirty marks of two
// alternating classes (as a hostile text's, made stream-safe) costs it many
// times what sorting it here costs. Marks that decompose end a run here,
// and runs longer than a stream-safe one are left to the normaliser.
//
// True when [from, to) is then in NFC by the quick check of Unicode's
// normalisation forms (every character "yes", the marks in order), where a
// mark that may compose with the character before it counts as "yes" when
// the last starter before it has no decomposition and makes no composite
// with it: nothing is then left to compose. A hostile text is a megabyte of
// marks on joiners, which compose with nothing, and the normaliser would
// build every run up and compare it again to find so. False says nothing.
bool OrderMarkRuns(std::string& text, std::size_t from, std::size_t to, const icu::Normalizer2& nfc)
{
    // A mark of the run: where its bytes begin in the run, how many, and its
    // combining class.
    struct Mark {
        std::uint8_t at;
        std::uint8_t length;
        std::uint8_t ccc;
    };
    Mark run[kMaxMarkRun];
    std::size_t count = 0;
    std::size_t start = from; // the run's first byte
    std::size_t runBytes = 0;
    bool ordered = true;
    char* const data = text.data();
    auto flush = [&] {
        if (!ordered && count <= kMaxMarkRun) {
            // A stable sort by class: the classes in the run (a run has few),
            // lowest first, and for each the marks of that class in their
            // order, picked without a branch (the classes of a hostile run
            // alternate, which an insertion sort's comparisons mispredict).
            std::uint8_t classes[kMaxMarkRun];
            std::size_t distinct = 0;
            for (std::size_t k = 0; k < count; ++k) {
                const std::uint8_t c = run[k].ccc;
                std::size_t j = 0;
                while (j < distinct && classes[j] < c)
                    ++j;
                if (j < distinct && classes[j] == c)
                    continue;
                for (std::size_t m = distinct++; m > j; --m)
                    classes[m] = classes[m - 1];
                classes[j] = c;
            }
            std::uint8_t order[kMaxMarkRun + 1];
            std::size_t placed = 0;
            for (std::size_t d = 0; d < distinct; ++d)
                for (std::size_t k = 0; k < count; ++k) {
                    order[placed] = static_cast<std::uint8_t>(k);
                    placed += run[k].ccc == classes[d];
                }
            char bytes[kMaxMarkRun * 4];
            std::memcpy(bytes, data + start, runBytes);
            char* o = data + start;
            for (std::size_t k = 0; k < count; ++k) {
                const Mark& mark = run[order[k]];
                std::memcpy(o, bytes + mark.at, mark.length);
                o += mark.length;
            }
        }
        count = 0;
        runBytes = 0;
        ordered = true;
    };
    // What ICU says of the marks last seen: a hostile run repeats a few.
    constexpr char32_t kNoCharacter = 0xFFFFFFFF;
    struct Known {
        char32_t cp = 0; // 0: nothing yet (no mark)
        std::uint8_t ccc = 0;
        bool decomposes = false;
        // The quick check's answer: "maybe" for a mark that may compose
        // with the character before it.
        UNormalizationCheckResult quick = UNORM_YES;
        char32_t pairedWith = kNoCharacter; // the starter `composes` was asked for
        bool composes = false;
    };
    Known known[64];
    auto lookUp = [&](char32_t cp) -> Known& {
        Known& k = known[cp % std::size(known)];
        if (k.cp != cp) {
            const auto c = static_cast<UChar32>(cp);
            k.cp = cp;
            k.ccc = u_getCombiningClass(c);
            k.decomposes = u_getIntPropertyValue(c, UCHAR_NFD_QUICK_CHECK) != UNORM_YES;
            k.quick = static_cast<UNormalizationCheckResult>(u_getIntPropertyValue(c, UCHAR_NFC_QUICK_CHECK));
            k.pairedWith = kNoCharacter;
        }
        return k;
    };
    bool inNfc = true;
    char32_t starter = kNoCharacter; // the last character of class 0
    bool starterLooked = false;      // whether its decomposition was asked for
    bool starterDecomposes = false;
    // Whether a mark that may compose can be taken for "yes".
    auto composesNothing = [&](Known& mark) {
        if (starter == kNoCharacter)
            return true;
        if (!starterLooked) {
            starterDecomposes =
                u_getIntPropertyValue(static_cast<UChar32>(starter), UCHAR_NFD_QUICK_CHECK) != UNORM_YES;
            starterLooked = true;
        }
        if (starterDecomposes)
            return false;
        if (mark.pairedWith != starter) {
            mark.pairedWith = starter;
            mark.composes = nfc.composePair(static_cast<UChar32>(starter), static_cast<UChar32>(mark.cp)) >= 0;
        }
        return !mark.composes;
    };
    const std::uint16_t* bmp = CharClass::BmpFlags();
    for (std::size_t i = from; i < to;) {
        char32_t cp = 0;
        const std::size_t n = Utf8::Decode(text, i, cp);
        const std::uint16_t flags = n == 0 ? 0 : cp < 0x10000 ? bmp[cp] : CharClass::OfAstral(cp);
        Known* found = n > 1 && (flags & CharClass::kNonStarter) ? &lookUp(cp) : nullptr;
        if (found && !found->decomposes) {
            if (count == 0)
                start = i;
            if (count < kMaxMarkRun) {
                run[count] = {static_cast<std::uint8_t>(runBytes), static_cast<std::uint8_t>(n), found->ccc};
                ordered &= count == 0 || run[count - 1].ccc <= found->ccc;
            } else {
                inNfc = false; // left out of order
            }
            ++count;
            runBytes += n;
            if (inNfc && found->quick != UNORM_YES)
                inNfc = found->quick == UNORM_MAYBE && composesNothing(*found);
        } else {
            if (count > 0)
                flush();
            if (found || !(flags & CharClass::kNfcStarter)) {
                inNfc = false; // a mark that decomposes, or a starter the quick check is unsure of
            } else {
                starter = cp;
                starterLooked = false;
            }
        }
        i += n == 0 ? 1 : n;
    }
    if (count > 0)
        flush();
    return inNfc;
}

// NFC of valid UTF-8, in pieces cut where ICU says no character interacts
// with the one before it, so that each piece normalises alone to what the
// whole text would give there. Such a character has combining class 0, which
// also ends a run of marks, so each piece is made stream-safe alone too.
void NormalizeInPieces(std::string& text, const icu::Normalizer2& nfc, unsigned pieces)
{
    pieces = PiecesOf(text.size(), pieces);
    std::vector<std::size_t> bounds;
    bool cutInARun = false;
    bool movedFar = false;
    // Without far, a bound stops looking for a place to cut after a few
    // kilobytes (no real text goes that long without one): a run of marks
    // that long is made stream-safe first, which gives places to cut, so
    // walking the whole run for every bound would be wasted.
    auto cut = [&](bool far) {
        cutInARun = false;
        movedFar = false;
        bounds = Parallel::CharacterBounds(text, pieces);
        for (unsigned p = 1; p < pieces; ++p) {
            const std::size_t even = bounds[p];
            std::size_t b = std::max(bounds[p], bounds[p - 1]);
            const std::size_t limit = bounds[p - 1] + kLargestIcuPiece;
            while (b < text.size()) {
                char32_t cp;
                const std::size_t n = Utf8::Decode(text, b, cp);
                if (n == 0 || HasBoundaryBefore(nfc, cp))
                    break;
                if (b >= limit) {
                    cutInARun = true;
                    break;
                }
                if (!far && b - even > kFarWalk) {
                    movedFar = true;
                    break;
                }
                b += n;
            }
            movedFar |= b - even > kFarWalk;
            bounds[p] = b;
            // The text is cut again once it is stream-safe: the other
            // bounds need not walk their kilobytes first.
            if (movedFar && !far)
                return;
        }
    };
    cut(false);
    // A run of marks that leaves no place to cut for a piece's length (a
    // hostile text), or a gigabyte of them: the marks are counted over the
    // whole text first, as one pass counts them, and the joiners give places
    // to cut. A long run of characters that join the one before without
    // being marks (no language has one) is cut where it ends.
    bool streamSafe = false;
    if (movedFar || cutInARun) {
        streamSafe = MakeStreamSafe(text, pieces);
        cut(true);
    }
    std::vector<std::string> normalized(pieces);
    std::vector<char> changed(pieces, 0);
    Parallel::For(pieces, [&](unsigned p) {
        const std::size_t from = bounds[p];
        const std::size_t size = bounds[p + 1] - from;
        if (size == 0)
            return;
        std::string safe;
        std::string_view piece(text.data() + from, size);
        bool inNfc = false;
        if (!streamSafe && NeedsStreamSafe(piece)) {
            safe = StreamSafe(piece);
            inNfc = OrderMarkRuns(safe, 0, safe.size(), nfc);
            piece = safe;
        } else if (streamSafe) {
            inNfc = OrderMarkRuns(text, from, from + size, nfc);
        }
        const icu::StringPiece icuPiece(piece.data(), static_cast<std::int32_t>(piece.size()));
        UErrorCode error = U_ZERO_ERROR;
        std::string& out = normalized[p];
        if (inNfc || nfc.isNormalizedUTF8(icuPiece, error) || U_FAILURE(error)) {
            if (!safe.empty()) {
                out = std::move(safe);
                changed[p] = 1;
            }
            return;
        }
        out.reserve(piece.size());
        icu::StringByteSink<std::string> sink(&out);
        error = U_ZERO_ERROR;
        nfc.normalizeUTF8(0, icuPiece, sink, nullptr, error);
        if (U_SUCCESS(error)) {
            changed[p] = 1;
        } else if (!safe.empty()) {
            out = std::move(safe);
            changed[p] = 1;
        }
    });
    if (std::find(changed.begin(), changed.end(), 1) == changed.end())
        return;
    // Composing mostly shortens a piece. When no piece grew, the pieces are
    // put together in the text itself, each moved back to where the one
    // before it now ends: no second text of the book's size, and nothing
    // copied but the changed pieces and what follows a shortened one.
    bool grew = false;
    for (unsigned p = 0; p < pieces; ++p)
        grew |= changed[p] && normalized[p].size() > bounds[p + 1] - bounds[p];
    if (!grew) {
        std::size_t end = 0;
        for (unsigned p = 0; p < pieces; ++p) {
            if (changed[p]) {
                std::memcpy(text.data() + end, normalized[p].data(), normalized[p].size());
                end += normalized[p].size();
            } else {
                const std::size_t size = bounds[p + 1] - bounds[p];
                if (end != bounds[p])
                    std::memmove(text.data() + end, text.data() + bounds[p], size);
                end += size;
            }
        }
        text.resize(end);
        return;
    }
    std::vector<std::size_t> at(pieces + 1, 0);
    for (unsigned p = 0; p < pieces; ++p)
        at[p + 1] = at[p] + (changed[p] ? normalized[p].size() : bounds[p + 1] - bounds[p]);
    std::string out;
    MemoryPages::ResizeForFill(out, at[pieces]);
    auto copy = [&](unsigned p) {
        if (changed[p])
            std::memcpy(out.data() + at[p], normalized[p].data(), normalized[p].size());
        else
            std::memcpy(out.data() + at[p], text.data() + bounds[p], bounds[p + 1] - bounds[p]);
    };
    // A few megabytes are copied as fast by one thread as by several.
    if (at[pieces] >= kParallelCopyBytes)
        Parallel::For(pieces, copy);
    else
        for (unsigned p = 0; p < pieces; ++p)
            copy(p);
    text = std::move(out);
}

// Makes text valid and NFC, after a scan of it.
Prepared Finish(std::string& text, const Scan& scan, unsigned pieces)
{
    Prepared prepared;
    if (scan.bad > 0)
        prepared.replaced = Utf8::MakeValid(text);
    if (!scan.starters)
        if (const icu::Normalizer2* nfc = Nfc())
            NormalizeInPieces(text, *nfc, pieces);
    return prepared;
}

} // namespace

void NormalizeValid(std::string& text)
{
    Scan scan;
    scan.multiByte = true;
    scan.starters = false;
    Finish(text, scan, 0);
}

unsigned PiecesFor(std::size_t bytes)
{
    return PiecesOf(bytes, 0);
}

void Normalize(std::string& text)
{
    Finish(text, ScanText(text, 0), 0);
}

Prepared PrepareText(std::string& text, unsigned pieces)
{
    return Finish(text, ScanText(text, pieces), pieces);
}

std::string DecodeTextFile(std::string text, std::size_t* replaced, unsigned pieces)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    // One bad sequence in a UTF-8 file is a damaged character, not another
    // encoding; a text with no valid multi-byte sequence at all is taken as
    // Windows-1252, the code page of older Western text files.
    Scan scan = ScanText(text, pieces);
    if (scan.bad > 0 && !scan.multiByte) {
        text = Windows1252::Decode(text);
        scan = ScanText(text, pieces);
    }
    const Prepared prepared = Finish(text, scan, pieces);
    if (replaced)
        *replaced = prepared.replaced;
    return text;
}

namespace {

// The lower case of each character of the Basic Multilingual Plane that
// lowers to one character whatever stands around it, as ICU's full mapping
// lowers it; 0 for the others (final sigma, "İ" and the like), which ICU
// lowers in context. Asked of ICU by the build (CharClass::SimpleLower): a
// book's words are lower-cased one by one, and asking ICU for each costs far
// more.
const char16_t* LowerTable()
{
    static constexpr char16_t kTable[0x10000] = {
#include "LowerBmp.inc"
    };
    return kTable;
}

// The code point at i of text: its length, or 0 when it is ill-formed or
// beyond the Basic Multilingual Plane, which the lower-case table does not
// hold.
std::size_t BmpCodePointAt(std::string_view text, std::size_t i, char32_t& cp)
{
    const std::size_t n = Utf8::Decode(text, i, cp);
    return n == 0 || cp >= 0x10000 ? 0 : n;
}

// The lower case of text by the table, into out; false (out undefined)
// when a character needs ICU.
bool LowerByTable(std::string_view text, std::string& out)
{
    const char16_t* table = LowerTable();
    // A lower case may be longer than its letter ("Ⱥ", two bytes, lowers to
    // "ⱥ", three): room for half as much again.
    out.resize(text.size() + text.size() / 2 + 3);
    char* o = out.data();
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size;) {
        const unsigned b = p[i];
        if (b < 0x80) {
            *o++ = static_cast<char>(b - 'A' < 26u ? b + 32 : b);
            ++i;
            continue;
        }
        char32_t cp;
        const std::size_t n = BmpCodePointAt(text, i, cp);
        if (n == 0)
            return false;
        const char16_t lower = table[cp];
        if (lower == 0)
            return false;
        if (lower < 0x80) {
            *o++ = static_cast<char>(lower);
        } else if (lower < 0x800) {
            *o++ = static_cast<char>(0xC0 | (lower >> 6));
            *o++ = static_cast<char>(0x80 | (lower & 0x3F));
        } else {
            *o++ = static_cast<char>(0xE0 | (lower >> 12));
            *o++ = static_cast<char>(0x80 | ((lower >> 6) & 0x3F));
            *o++ = static_cast<char>(0x80 | (lower & 0x3F));
        }
        i += n;
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    return true;
}

} // namespace

void ToLower(std::string_view text, std::string& out)
{
    if (Utf8::IsAscii(text)) {
        out.assign(text);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c + 32);
        return;
    }
    if (LowerByTable(text, out))
        return;
    // Lower case can be longer than the text ("İ" becomes "i" and a combining
    // dot), so the map is asked again when it needs more room.
    out.resize(text.size() + 8);
    for (;;) {
        UErrorCode error = U_ZERO_ERROR;
        const std::int32_t n = ucasemap_utf8ToLower(CaseMap(), out.data(), static_cast<std::int32_t>(out.size()),
                                                    text.data(), static_cast<std::int32_t>(text.size()), &error);
        if (error == U_BUFFER_OVERFLOW_ERROR) {
            out.resize(static_cast<std::size_t>(n));
            continue;
        }
        if (U_FAILURE(error)) {
            out.assign(text);
            return;
        }
        out.resize(static_cast<std::size_t>(n));
        return;
    }
}

std::string ToLower(std::string_view text)
{
    std::string out;
    ToLower(text, out);
    return out;
}

bool IsLowerCase(std::string_view text)
{
    // By the table, character by character, without writing the lower case:
    // a word is its own lower case exactly when each of its characters is.
    // A character the table leaves to ICU sends the whole word there.
    const char16_t* table = LowerTable();
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size;) {
        const unsigned b = p[i];
        if (b < 0x80) {
            if (b - 'A' < 26u)
                return false;
            i += Utf8::LowerAsciiRun(text, i);
            continue;
        }
        char32_t cp;
        const std::size_t n = BmpCodePointAt(text, i, cp);
        const char16_t lower = n == 0 ? 0 : table[cp];
        if (lower == 0)
            return ToLower(text) == text;
        if (lower != cp)
            return false;
        i += n;
    }
    return true;
}

char32_t LowerByItself(char32_t cp)
{
    return cp < 0x10000 ? LowerTable()[cp] : 0;
}

bool LowersTo(std::string_view text, std::string_view lower)
{
    // By the table, both walked side by side; a character the table leaves
    // to ICU sends the whole text there.
    const char16_t* table = LowerTable();
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t j = 0;
    for (std::size_t i = 0; i < size;) {
        const unsigned b = p[i];
        char32_t want;
        std::size_t n;
        if (b < 0x80) {
            want = b - 'A' < 26u ? b + 32 : b;
            n = 1;
        } else {
            char32_t cp;
            n = BmpCodePointAt(text, i, cp);
            want = n == 0 ? 0 : table[cp];
            if (want == 0)
                return ToLower(text) == lower;
        }
        if (j < lower.size() && static_cast<unsigned char>(lower[j]) == want && want < 0x80) {
            ++j;
        } else {
            char32_t got;
            const std::size_t m = j < lower.size() ? Utf8::Decode(lower, j, got) : 0;
            if (m == 0 || got != want)
                return false;
            j += m;
        }
        i += n;
    }
    return j == lower.size();
}

std::string Capitalize(std::string_view text)
{
    if (text.empty())
        return {};
    char32_t cp;
    std::size_t n = Utf8::Decode(text, 0, cp);
    if (n == 0)
        return std::string(text);
    std::string out;
    out.reserve(text.size() + 2);
    Utf8::Append(out, static_cast<char32_t>(u_totitle(static_cast<UChar32>(cp))));
    out.append(text.substr(n));
    return out;
}

} // namespace Unicode
