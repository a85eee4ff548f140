#include "core/CodePage.h"

#include <array>
#include <bit>
#include <cstring>

namespace {

// Unicode of the bytes 0x80-0x9F; 0 marks the five bytes that have none.
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

struct Tables {
    std::array<bool, 256> letter{};
    std::array<unsigned char, 256> lower{};
    std::array<unsigned char, 256> upper{};
};

constexpr Tables MakeTables()
{
    Tables t{};
    for (int c = 0; c < 256; ++c) {
        t.lower[c] = static_cast<unsigned char>(c);
        t.upper[c] = static_cast<unsigned char>(c);
    }
    auto pair = [&t](int upper, int lower) {
        t.letter[upper] = t.letter[lower] = true;
        t.lower[upper] = static_cast<unsigned char>(lower);
        t.upper[lower] = static_cast<unsigned char>(upper);
    };
    for (int c = 'A'; c <= 'Z'; ++c)
        pair(c, c + 32);
    pair(0x8A, 0x9A); // Š š
    pair(0x8C, 0x9C); // Œ œ
    pair(0x8E, 0x9E); // Ž ž
    pair(0x9F, 0xFF); // Ÿ ÿ
    for (int c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7) // × has no case and is no letter
            pair(c, c + 32);
    // Letters without a partner in this code page.
    for (int c : {0x83 /* ƒ */, 0xAA /* ª */, 0xB5 /* µ */, 0xBA /* º */, 0xDF /* ß */})
        t.letter[c] = true;
    return t;
}

constexpr Tables kTables = MakeTables();

// Byte for a code point, or -1 when the code page has none.
int FromCodePoint(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == cp)
            return 0x80 + i;
    return -1;
}

void AppendUtf8(std::string& out, char32_t cp)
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

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when the
// bytes there are no valid sequence (overlong forms and surrogates included).
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp)
{
    const auto b0 = static_cast<unsigned char>(text[i]);
    std::size_t n;
    char32_t min;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        n = 2; cp = b0 & 0x1F; min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3; cp = b0 & 0x0F; min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4; cp = b0 & 0x07; min = 0x10000;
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

// The length of the run of ASCII bytes at text[i], eight bytes at a time:
// most text is ASCII, and this is what makes decoding a book cheap.
std::size_t AsciiRun(std::string_view text, std::size_t i)
{
    const std::size_t start = i;
    const char* data = text.data();
    const std::size_t size = text.size();
    while (i + 8 <= size) {
        std::uint64_t word;
        std::memcpy(&word, data + i, sizeof word);
        if (word & 0x8080808080808080ull)
            break;
        i += 8;
    }
    while (i < size && static_cast<unsigned char>(data[i]) < 0x80)
        ++i;
    return i - start;
}

// UTF-8 to the code page in one pass. With stopAtInvalid, false as soon as a
// sequence is invalid (the caller then takes the bytes as they are); otherwise
// every invalid byte becomes one replaced character.
bool ConvertUtf8(std::string_view utf8, bool stopAtInvalid, CodePage::Converted& out)
{
    out.text.clear();
    out.text.reserve(utf8.size());
    out.replaced = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        if (const std::size_t run = AsciiRun(utf8, i); run > 0) {
            out.text.append(utf8.data() + i, run);
            i += run;
            continue;
        }
        char32_t cp;
        const std::size_t n = DecodeUtf8(utf8, i, cp);
        if (n == 0) {
            if (stopAtInvalid)
                return false;
            out.text.push_back(CodePage::kReplacement);
            ++out.replaced;
            ++i;
            continue;
        }
        const int b = FromCodePoint(cp);
        if (b < 0) {
            out.text.push_back(CodePage::kReplacement);
            ++out.replaced;
        } else {
            out.text.push_back(static_cast<char>(b));
        }
        i += n;
    }
    return true;
}

} // namespace

namespace CodePage {

bool IsLetter(unsigned char c) { return kTables.letter[c]; }
unsigned char ToLower(unsigned char c) { return kTables.lower[c]; }
unsigned char ToUpper(unsigned char c) { return kTables.upper[c]; }

std::string ToLowerCase(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = ToLower(c);
    return out;
}

char32_t ToUnicode(unsigned char c)
{
    if (c == static_cast<unsigned char>(kReplacement))
        return 0xFFFD;
    if (c >= 0x80 && c < 0xA0)
        return kHigh[c - 0x80] ? kHigh[c - 0x80] : 0xFFFD;
    return c;
}

Converted FromUtf8(std::string_view utf8)
{
    Converted out;
    ConvertUtf8(utf8, false, out);
    return out;
}

Converted FromUtf16(std::u16string_view utf16)
{
    Converted out;
    out.text.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD; // unpaired surrogate
        }
        const int b = FromCodePoint(cp);
        if (b < 0) {
            out.text.push_back(kReplacement);
            ++out.replaced;
        } else {
            out.text.push_back(static_cast<char>(b));
        }
    }
    return out;
}

std::string FromUtf16Text(std::u16string_view utf16) { return FromUtf16(utf16).text; }

std::string ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80 && ch != kReplacement)
            out.push_back(ch);
        else
            AppendUtf8(out, ToUnicode(c));
    }
    return out;
}

bool IsValidUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (const std::size_t run = AsciiRun(bytes, i); run > 0) {
            i += run;
            continue;
        }
        char32_t cp;
        const std::size_t n = DecodeUtf8(bytes, i, cp);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

Converted DecodeTextFile(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return FromUtf8(bytes.substr(3));
    // Validating and converting in the same pass: a file that turns out not to
    // be UTF-8 is taken as it is, and the work on it so far is dropped.
    Converted out;
    if (ConvertUtf8(bytes, true, out))
        return out;
    return Converted{std::string(bytes), 0};
}

} // namespace CodePage

bool IsLowerCase(std::string_view text)
{
    for (char c : text)
        if (CodePage::ToLower(c) != c)
            return false;
    return true;
}

std::string Capitalize(std::string_view text)
{
    std::string out(text);
    if (!out.empty())
        out[0] = CodePage::ToUpper(out[0]);
    return out;
}
