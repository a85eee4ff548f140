/*
 * Converts text between the 8-bit code page and UTF-8. Only the bytes 0x80-0x9F need the table;
 * the other bytes and their code points share the same number. Both directions copy runs of ASCII
 * whole and send one character at a time through the mapping functions in between.
 */
#include "archive/Windows1252.h"

#include "archive/Utf8.h"

namespace {

// The characters of the bytes 0x80-0x9F.
constexpr char32_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

namespace Windows1252 {

char32_t ToCodePoint(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte;
}

int FromCodePoint(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    // A search from the front is enough for 32 entries that are all different: U+20AC is found at
    // 0 and gives 0x80, U+0178 at 31 and gives 0x9F.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp)
            return 0x80 + i;
    return -1;
}

std::string Decode(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 16);
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t run = Utf8::AsciiRun(bytes, i);
        out.append(bytes.data() + i, run);
        i += run;
        // The run ended before the end of the text, so this byte is 0x80 or above; taking it here
        // keeps the loop moving when the run is empty.
        if (i < bytes.size())
            Utf8::Append(out, ToCodePoint(static_cast<unsigned char>(bytes[i++])));
    }
    return out;
}

bool Encode(std::string_view utf8, std::string& bytes)
{
    bytes.clear();
    bytes.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t run = Utf8::AsciiRun(utf8, i);
        bytes.append(utf8.data() + i, run);
        i += run;
        if (i >= utf8.size())
            break;
        char32_t cp;
        const std::size_t n = Utf8::Decode(utf8, i, cp);
        if (n == 0)
            return false;
        const int byte = FromCodePoint(cp);
        if (byte < 0)
            return false;
        bytes.push_back(static_cast<char>(byte));
        i += n;
    }
    return true;
}

} // namespace Windows1252
