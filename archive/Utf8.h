#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// The UTF-8 encoding itself, which every layer needs at its edges: appending a
// code point, reading one, and finding how much of a text is plain ASCII.
namespace Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

inline void Append(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Decodes the sequence at text[i]; returns its length, or 0 when the bytes
// there are no valid sequence (overlong forms and surrogates included).
inline std::size_t Decode(std::string_view text, std::size_t i, char32_t& cp)
{
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    // The two-byte form of the alphabets (Latin with accents, Greek,
    // Cyrillic, Hebrew, Arabic) and of the combining marks, the commonest
    // after ASCII, in a few instructions: a first byte from 0xC2 on makes no
    // overlong form.
    if (b0 >= 0xC2 && b0 <= 0xDF && i + 1 < text.size()) {
        const auto b1 = static_cast<unsigned char>(text[i + 1]);
        if ((b1 & 0xC0) == 0x80) {
            cp = ((b0 & 0x1Fu) << 6) | (b1 & 0x3Fu);
            return 2;
        }
    }
    std::size_t n;
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        n = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > text.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

// The length of the run from i of ASCII bytes that pass byteOk, eight bytes
// at a time: stops(block) marks with its high bit each byte of the eight that
// ends the run (every byte from 0x80 on, and those byteOk refuses), so that a
// run ends where it ends without a look at each byte. A word of a book may be
// a megabyte long, and most are a few letters.
template <typename Stops, typename ByteOk>
inline std::size_t AsciiRunWhere(std::string_view text, std::size_t i, Stops stops, ByteOk byteOk)
{
    const std::size_t start = i;
    const char* data = text.data();
    const std::size_t size = text.size();
    while (i + 8 <= size) {
        std::uint64_t block;
        std::memcpy(&block, data + i, sizeof block);
        if (const std::uint64_t stop = stops(block); stop != 0) {
            if constexpr (std::endian::native == std::endian::little)
                return i + static_cast<std::size_t>(std::countr_zero(stop) / 8) - start;
            else
                return i + static_cast<std::size_t>(std::countl_zero(stop) / 8) - start;
        }
        i += 8;
    }
    if constexpr (std::endian::native == std::endian::little) {
        // The last few bytes (all of a short word's) in one block too, filled
        // up with 0x80, which ends every run.
        const std::size_t left = size - i;
        if (left == 0)
            return i - start;
        std::uint64_t block = 0;
        std::size_t at = 0;
        if (left & 4) {
            std::uint32_t four;
            std::memcpy(&four, data + i, sizeof four);
            block = four;
            at = 4;
        }
        if (left & 2) {
            std::uint16_t two;
            std::memcpy(&two, data + i + at, sizeof two);
            block |= std::uint64_t{two} << (8 * at);
            at += 2;
        }
        if (left & 1)
            block |= std::uint64_t{static_cast<unsigned char>(data[i + at])} << (8 * at);
        block |= 0x8080808080808080ull << (8 * left);
        return i + static_cast<std::size_t>(std::countr_zero(stops(block)) / 8) - start;
    } else {
        while (i < size && static_cast<unsigned char>(data[i]) < 0x80 && byteOk(static_cast<unsigned char>(data[i])))
            ++i;
        return i - start;
    }
}

inline constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
inline constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7Full;

// The length of the run of ASCII bytes at text[i]: most text is ASCII, and
// this is what makes a book's conversion cheap.
inline std::size_t AsciiRun(std::string_view text, std::size_t i)
{
    return AsciiRunWhere(text, i, [](std::uint64_t block) { return block & kHighBits; }, [](unsigned) { return true; });
}

// The length of the run of ASCII letters (A-Z, a-z) from i; capital is set
// when a capital stands in it (and left alone otherwise), found in the same
// blocks.
inline std::size_t AsciiLetterRun(std::string_view text, std::size_t i, bool& capital)
{
    std::uint64_t capitals = 0;
    const std::size_t run = AsciiRunWhere(
        text, i,
        [&capitals](std::uint64_t block) {
            // Folded to lower case, a letter lies in 'a'..'z'. The sums are
            // made on the low seven bits, so that no byte carries into the
            // next; a byte from 0x80 on is no letter.
            const std::uint64_t folded = (block & kLowBits) | 0x2020202020202020ull;
            const std::uint64_t atLeastA = folded + 0x1F1F1F1F1F1F1F1Full;
            const std::uint64_t aboveZ = folded + 0x0505050505050505ull;
            const std::uint64_t letters = atLeastA & ~aboveZ & ~block & kHighBits;
            const std::uint64_t stop = ~letters & kHighBits;
            // A capital is a letter without bit 5 (0x20), which the shift
            // brings up to bit 7 of its own byte; only the letters before the
            // first stop count.
            const std::uint64_t before = stop == 0 ? ~std::uint64_t{0} : (stop & (0 - stop)) - 1;
            capitals |= letters & ~(block << 2) & before;
            return stop;
        },
        [&capitals](unsigned b) {
            if (static_cast<unsigned>(b - 'A') < 26u)
                capitals = 1;
            return static_cast<unsigned>((b | 0x20) - 'a') < 26u;
        });
    capital |= capitals != 0;
    return run;
}

inline std::size_t AsciiLetterRun(std::string_view text, std::size_t i)
{
    bool capital = false;
    return AsciiLetterRun(text, i, capital);
}

// The length of the run of ASCII bytes other than letters (A-Z, a-z) and
// '_' from i: what lies between sentences, and a hostile text's megabyte of
// marks or digits.
inline std::size_t AsciiNonLetterRun(std::string_view text, std::size_t i)
{
    return AsciiRunWhere(
        text, i,
        [](std::uint64_t block) {
            const std::uint64_t folded = (block & kLowBits) | 0x2020202020202020ull;
            const std::uint64_t letters =
                (folded + 0x1F1F1F1F1F1F1F1Full) & ~(folded + 0x0505050505050505ull) & kHighBits;
            // A byte that is 0x5F becomes zero: the borrow of the subtraction
            // sets its high bit (and may set those of the bytes after it,
            // which only the first stop matters before).
            const std::uint64_t x = (block & kLowBits) ^ 0x5F5F5F5F5F5F5F5Full;
            const std::uint64_t underscores = (x - 0x0101010101010101ull) & ~x & kHighBits;
            return (letters | underscores | block) & kHighBits;
        },
        [](unsigned b) { return static_cast<unsigned>((b | 0x20) - 'a') >= 26u && b != '_'; });
}

// The length of the run of Cyrillic letters of U+0400 to U+047F (two bytes
// each, led by D0 or D1: every one is a letter) from i, found four at a time
// as long as eight bytes are left (0 when fewer are); lower is cleared when
// one of them is not in lower case (U+0400 to U+042F, and the even ones of
// U+0460 to U+047F). A Russian word is read here without a look at each
// character.
inline std::size_t CyrillicLetterRun(std::string_view text, std::size_t i, bool& lower)
{
    if constexpr (std::endian::native != std::endian::little)
        return 0; // the pairs are read as little-endian lanes
    // Each 16-bit lane holds a lead (low byte) and a continuation (high).
    constexpr std::uint64_t kMask = 0xC0FEC0FEC0FEC0FEull;
    constexpr std::uint64_t kPairs = 0x80D080D080D080D0ull;
    constexpr std::uint64_t kLaneLow = 0x7FFF7FFF7FFF7FFFull;
    constexpr std::uint64_t kLaneHigh = 0x8000800080008000ull;
    constexpr std::uint64_t kOnes = 0x0001000100010001ull;
    const std::size_t start = i;
    while (i + 8 <= text.size()) {
        std::uint64_t x;
        std::memcpy(&x, text.data() + i, sizeof x);
        const std::uint64_t t = (x ^ kPairs) & kMask; // 0 in a lane that is such a letter
        const std::uint64_t other = (((t & kLaneLow) + kLaneLow) | t) & kLaneHigh;
        const unsigned letters = other == 0 ? 4u : static_cast<unsigned>(std::countr_zero(other)) / 16;
        // In lower case: after D0, a continuation from B0 on (bits 5 and 4);
        // after D1, one below A0 (bit 5 clear) or an odd one.
        const std::uint64_t d1 = x & kOnes;
        const std::uint64_t c5 = (x >> 13) & kOnes;
        const std::uint64_t c4 = (x >> 12) & kOnes;
        const std::uint64_t c0 = (x >> 8) & kOnes;
        const std::uint64_t lowerLanes = ((~d1 & c5 & c4) | (d1 & (~c5 | c0))) & kOnes;
        const std::uint64_t counted = letters == 4 ? kOnes : kOnes & ((std::uint64_t{1} << (16 * letters)) - 1);
        if ((lowerLanes & counted) != counted)
            lower = false;
        i += 2 * letters;
        if (letters < 4)
            break;
    }
    return i - start;
}

// The length of the run of ASCII bytes other than capitals (A-Z) from i.
inline std::size_t LowerAsciiRun(std::string_view text, std::size_t i)
{
    return AsciiRunWhere(
        text, i,
        [](std::uint64_t block) {
            const std::uint64_t low = block & kLowBits;
            const std::uint64_t capitals = (low + 0x3F3F3F3F3F3F3F3Full) & ~(low + 0x2525252525252525ull);
            return (capitals | block) & kHighBits;
        },
        [](unsigned b) { return static_cast<unsigned>(b - 'A') >= 26u; });
}

// The characters of a text: the bytes that are no continuation byte (10xxxxxx),
// eight at a time.
inline std::size_t CountCharacters(std::string_view text)
{
    const char* data = text.data();
    const std::size_t size = text.size();
    std::size_t continuations = 0;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, sizeof word);
        // The high bit set and the next one clear, in each byte, moved to the
        // byte's low bit; the multiplication adds the eight bytes up in the
        // top one.
        const std::uint64_t marks = (word & ~(word << 1) & 0x8080808080808080ull) >> 7;
        continuations += static_cast<std::size_t>((marks * 0x0101010101010101ull) >> 56);
    }
    for (; i < size; ++i)
        continuations += (static_cast<unsigned char>(data[i]) & 0xC0) == 0x80;
    return size - continuations;
}

inline bool IsAscii(std::string_view text)
{
    return AsciiRun(text, 0) == text.size();
}

// Replaces every invalid sequence by U+FFFD; returns how many there were.
// Valid text is left untouched, without a copy.
inline std::size_t MakeValid(std::string& text)
{
    std::size_t i = 0;
    char32_t cp;
    // Most texts are valid: find the first fault before copying anything.
    while (i < text.size()) {
        i += AsciiRun(text, i);
        if (i >= text.size())
            return 0;
        const std::size_t n = Decode(text, i, cp);
        if (n == 0)
            break;
        i += n;
    }
    std::string out;
    out.reserve(text.size() + 16);
    out.append(text, 0, i);
    std::size_t replaced = 0;
    while (i < text.size()) {
        const std::size_t run = AsciiRun(text, i);
        out.append(text, i, run);
        i += run;
        if (i >= text.size())
            break;
        const std::size_t n = Decode(text, i, cp);
        if (n == 0) {
            Append(out, kReplacement);
            ++replaced;
            ++i;
        } else {
            out.append(text, i, n);
            i += n;
        }
    }
    text = std::move(out);
    return replaced;
}

// 16-bit text (as the archive's wide strings hold it) to UTF-8; an unpaired
// surrogate becomes U+FFFD and is counted in replaced.
inline std::string FromUtf16(std::u16string_view text, std::size_t* replaced = nullptr)
{
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;
            if (replaced)
                ++*replaced;
        }
        Append(out, cp);
    }
    return out;
}

// UTF-8 (assumed valid; a bad byte becomes U+FFFD) to 16-bit text.
inline std::u16string ToUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp;
        std::size_t n = Decode(text, i, cp);
        if (n == 0) {
            cp = kReplacement;
            n = 1;
        }
        i += n;
        if (cp >= 0x10000) {
            out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

} // namespace Utf8
