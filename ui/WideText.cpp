#include "ui/WideText.h"

#include "archive/MemoryPages.h"
#include "archive/Parallel.h"

#include <QString>

#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Below this, one thread is quicker than starting others.
constexpr qsizetype kUnitsPerPiece = qsizetype{1} << 20;

struct PieceSize {
    std::size_t bytes = 0;
    std::size_t lone = 0; // halves of pairs without their partner
};

// How many units from i on, in whole blocks of eight, are ASCII; when out is
// given, they are written there as bytes. A book pasted from a browser is
// mostly ASCII, which is then measured and written eight units at a time.
qsizetype AsciiBlocks(const char16_t* units, qsizetype i, qsizetype to, unsigned char* out)
{
    const qsizetype from = i;
#if defined(__SSE2__)
    const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 8 <= to; i += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(block, high), zero)) != 0xFFFF)
            break;
        if (out)
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + (i - from)), _mm_packus_epi16(block, block));
    }
#else
    (void)to;
    (void)out;
#endif
    return i - from;
}

// The UTF-8 length of units [from, to) of text, whose pieces never split a
// pair; a half without its partner is written as U+FFFD.
PieceSize Utf8Size(const char16_t* units, qsizetype from, qsizetype to)
{
    PieceSize piece;
    std::size_t& size = piece.bytes;
    for (qsizetype i = from; i < to; ++i) {
        const char16_t u = units[i];
        if (u < 0x80) {
            if (const qsizetype ascii = AsciiBlocks(units, i, to, nullptr); ascii > 0) {
                size += static_cast<std::size_t>(ascii);
                i += ascii - 1;
                continue;
            }
            size += 1;
        } else if (u < 0x800) {
            size += 2;
        } else if (u >= 0xD800 && u <= 0xDBFF && i + 1 < to && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            size += 4;
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            size += 3;
            ++piece.lone;
        } else {
            size += 3;
        }
    }
    return piece;
}

void WriteUtf8(const char16_t* units, qsizetype from, qsizetype to, char* out)
{
    auto* o = reinterpret_cast<unsigned char*>(out);
    for (qsizetype i = from; i < to; ++i) {
        const char32_t u = units[i];
        if (u < 0x80) {
            if (const qsizetype ascii = AsciiBlocks(units, i, to, o); ascii > 0) {
                o += ascii;
                i += ascii - 1;
                continue;
            }
            *o++ = static_cast<unsigned char>(u);
        } else if (u < 0x800) {
            *o++ = static_cast<unsigned char>(0xC0 | (u >> 6));
            *o++ = static_cast<unsigned char>(0x80 | (u & 0x3F));
        } else if (u >= 0xD800 && u <= 0xDBFF && i + 1 < to && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            const char32_t cp = 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            *o++ = static_cast<unsigned char>(0xF0 | (cp >> 18));
            *o++ = static_cast<unsigned char>(0x80 | ((cp >> 12) & 0x3F));
            *o++ = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
            *o++ = static_cast<unsigned char>(0x80 | (cp & 0x3F));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            *o++ = 0xEF;
            *o++ = 0xBF;
            *o++ = 0xBD;
        } else {
            *o++ = static_cast<unsigned char>(0xE0 | (u >> 12));
            *o++ = static_cast<unsigned char>(0x80 | ((u >> 6) & 0x3F));
            *o++ = static_cast<unsigned char>(0x80 | (u & 0x3F));
        }
    }
}

} // namespace

std::string WideTextToUtf8(QStringView text, std::size_t* replaced)
{
    const unsigned pieces = Parallel::PiecesFor(static_cast<std::size_t>(text.size()), kUnitsPerPiece);
    std::vector<qsizetype> bounds(pieces + 1, text.size());
    bounds[0] = 0;
    for (unsigned p = 1; p < pieces; ++p) {
        qsizetype at = text.size() / pieces * p;
        // A pair's halves stay together: a low surrogate after a high one
        // belongs to the piece before.
        if (text[at].isLowSurrogate() && text[at - 1].isHighSurrogate())
            ++at;
        bounds[p] = at;
    }
    // Measured, then written in place: the book's bytes are written once,
    // each piece straight where it belongs.
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    std::vector<PieceSize> sizes(pieces);
    Parallel::For(pieces, [&](unsigned p) { sizes[p] = Utf8Size(units, bounds[p], bounds[p + 1]); });
    std::vector<std::size_t> starts(pieces + 1, 0);
    std::size_t lone = 0;
    for (unsigned p = 0; p < pieces; ++p) {
        starts[p + 1] = starts[p] + sizes[p].bytes;
        lone += sizes[p].lone;
    }
    if (replaced)
        *replaced = lone;
    std::string out;
    if (starts[pieces] >= (std::size_t{1} << 20))
        MemoryPages::ResizeForFill(out, starts[pieces]);
    else
        out.resize(starts[pieces]);
    Parallel::For(pieces, [&](unsigned p) { WriteUtf8(units, bounds[p], bounds[p + 1], out.data() + starts[p]); });
    return out;
}
