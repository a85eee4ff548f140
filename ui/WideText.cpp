#include "ui/WideText.h"

#include "archive/MemoryPages.h"
#include "archive/Parallel.h"

#include <QString>

#include <vector>

namespace {

// Below this, one thread is quicker than starting others.
constexpr qsizetype kUnitsPerPiece = qsizetype{1} << 20;

// The UTF-8 length of units [from, to) of text, whose pieces never split a
// pair; a half without its partner is written as '?', as QString does.
std::size_t Utf8Size(const char16_t* units, qsizetype from, qsizetype to)
{
    std::size_t size = 0;
    for (qsizetype i = from; i < to; ++i) {
        const char16_t u = units[i];
        if (u < 0x80)
            size += 1;
        else if (u < 0x800)
            size += 2;
        else if (u >= 0xD800 && u <= 0xDBFF && i + 1 < to && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            size += 4;
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF)
            size += 1;
        else
            size += 3;
    }
    return size;
}

void WriteUtf8(const char16_t* units, qsizetype from, qsizetype to, char* out)
{
    auto* o = reinterpret_cast<unsigned char*>(out);
    for (qsizetype i = from; i < to; ++i) {
        const char32_t u = units[i];
        if (u < 0x80) {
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
            *o++ = '?';
        } else {
            *o++ = static_cast<unsigned char>(0xE0 | (u >> 12));
            *o++ = static_cast<unsigned char>(0x80 | ((u >> 6) & 0x3F));
            *o++ = static_cast<unsigned char>(0x80 | (u & 0x3F));
        }
    }
}

} // namespace

std::string WideTextToUtf8(QStringView text)
{
    const unsigned pieces = Parallel::PiecesFor(static_cast<std::size_t>(text.size()), kUnitsPerPiece);
    if (pieces <= 1)
        return text.toString().toStdString();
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
    std::vector<std::size_t> starts(pieces + 1, 0);
    Parallel::For(pieces, [&](unsigned p) { starts[p + 1] = Utf8Size(units, bounds[p], bounds[p + 1]); });
    for (unsigned p = 0; p < pieces; ++p)
        starts[p + 1] += starts[p];
    std::string out;
    MemoryPages::ResizeForFill(out, starts[pieces]);
    Parallel::For(pieces, [&](unsigned p) { WriteUtf8(units, bounds[p], bounds[p + 1], out.data() + starts[p]); });
    return out;
}
