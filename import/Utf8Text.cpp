#include "import/Utf8Text.h"

#include "archive/Parallel.h"
#include "core/CharClass.h"
#include "core/Unicode.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed sequence at p (2 to 4), or the length of its
// maximal ill-formed subpart as a negative number.
int SequenceAt(const unsigned char* p, std::size_t left)
{
    const unsigned char b0 = p[0];
    // The common cases first: a 2-byte letter of a European or Cyrillic text.
    if (b0 >= 0xC2 && b0 <= 0xDF && left >= 2 && IsContinuation(p[1]))
        return 2;
    if (b0 >= 0xE1 && b0 <= 0xEC && left >= 3 && IsContinuation(p[1]) && IsContinuation(p[2]))
        return 3;
    // The rest by ICU's rules.
    const std::int32_t length = static_cast<std::int32_t>(std::min<std::size_t>(left, 4));
    std::int32_t i = 0;
    UChar32 c;
    U8_NEXT(p, i, length, c);
    return c < 0 ? -i : i;
}

Utf8Scan ScanPiece(std::string_view bytes)
{
    Utf8Scan scan;
    // Every byte is one character, but for the bytes after the first of a
    // sequence: counted by what the sequences take away.
    std::size_t extra = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    const std::uint16_t* flags = CharClass::BmpFlags();
    unsigned starters = CharClass::kNfcStarter;
    std::size_t i = 0;
    auto asciiWord = [&](std::size_t at) {
        std::uint64_t word;
        std::memcpy(&word, p + at, 8);
        return (word & kHighBits) == 0;
    };
    while (i < n) {
        // ASCII eight bytes at a time while it lasts, and text of ASCII and
        // two-byte characters (European, Cyrillic, Greek...) too.
        while (i + 8 <= n && asciiWord(i))
            i += 8;
        bool blockStarters = true;
        std::size_t twoByte = 0;
        i = Unicode::ScanTwoByteBlocks(bytes, i, n, blockStarters, twoByte);
        scan.multibyte += twoByte;
        extra += twoByte;
        if (!blockStarters)
            starters = 0;
        // Then byte by byte, with the letters of Asian texts taken in line,
        // until ASCII runs long again or a two-byte character may begin
        // blocks of them again.
        while (i < n) {
            const unsigned char b0 = p[i];
            if (b0 < 0x80) {
                ++i;
                if (i + 8 <= n && asciiWord(i))
                    break;
                continue;
            }
            if (b0 >= 0xC2 && b0 <= 0xDF && i + 1 < n && IsContinuation(p[i + 1])) {
                starters &= flags[((b0 & 0x1Fu) << 6) | (p[i + 1] & 0x3Fu)];
                ++scan.multibyte;
                ++extra;
                i += 2;
                break;
            }
            const int length = SequenceAt(p + i, n - i);
            if (length > 0) {
                std::int32_t at = 0;
                UChar32 cp = 0;
                U8_NEXT_UNSAFE(p + i, at, cp);
                starters &= CharClass::Of(static_cast<char32_t>(cp));
                ++scan.multibyte;
                i += static_cast<std::size_t>(length);
                extra += static_cast<std::size_t>(length - 1);
            } else {
                ++scan.bad;
                i += static_cast<std::size_t>(-length);
                extra += static_cast<std::size_t>(-length - 1);
            }
        }
    }
    scan.characters = n - extra;
    scan.nfcStarters = starters != 0;
    return scan;
}

// A piece of at least this size is worth a thread of its own.
constexpr std::size_t kBytesPerPiece = std::size_t{256} << 10;

} // namespace

Utf8Scan ScanUtf8(std::string_view bytes, unsigned pieces)
{
    if (pieces == 0)
        pieces = Parallel::PiecesFor(bytes.size(), kBytesPerPiece);
    if (pieces <= 1)
        return ScanPiece(bytes);
    // Each bound falls before a byte that is no continuation byte, which no
    // sequence (well-formed or not) reaches past, so the pieces' counts add
    // up to those of one pass.
    const std::vector<std::size_t> bounds = Parallel::CharacterBounds(bytes, pieces);
    std::vector<Utf8Scan> scans(pieces);
    Parallel::For(pieces,
                  [&](unsigned p) { scans[p] = ScanPiece(bytes.substr(bounds[p], bounds[p + 1] - bounds[p])); });
    Utf8Scan all;
    for (const Utf8Scan& scan : scans) {
        all.bad += scan.bad;
        all.multibyte += scan.multibyte;
        all.characters += scan.characters;
        all.nfcStarters &= scan.nfcStarters;
    }
    return all;
}

std::string RepairUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t runStart = 0;
    std::size_t i = 0;
    while (i < n) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const int length = SequenceAt(p + i, n - i);
        if (length > 0) {
            i += static_cast<std::size_t>(length);
            continue;
        }
        out.append(bytes.data() + runStart, i - runStart);
        out += "\xEF\xBF\xBD";
        i += static_cast<std::size_t>(-length);
        runStart = i;
    }
    out.append(bytes.data() + runStart, n - runStart);
    return out;
}

std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + ('a' - 'A'));
    return lower;
}

void AppendCodePoint(std::string& out, std::uint32_t c)
{
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = 0xFFFD;
    char buffer[4];
    std::int32_t length = 0;
    U8_APPEND_UNSAFE(buffer, length, static_cast<UChar32>(c));
    out.append(buffer, static_cast<std::size_t>(length));
}
