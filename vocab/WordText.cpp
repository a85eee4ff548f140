#include "vocab/WordText.h"

#include "archive/Utf8.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <limits>

namespace WordText {

namespace {

bool IsAscii(std::string_view text)
{
    return Utf8::AsciiRun(text, 0) == text.size();
}

// ICU counts in int32_t: a text longer than that would reach it with a
// wrapped length.
bool FitsIcu(std::string_view text)
{
    return text.size() <= static_cast<std::size_t>(std::numeric_limits<int32_t>::max());
}

icu::UnicodeString FromUtf8(std::string_view text)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string AsciiLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string ToUtf8(const icu::UnicodeString& text)
{
    std::string out;
    text.toUTF8String(out);
    return out;
}

icu::UnicodeString Nfc(const icu::UnicodeString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return text;
    // Most words are already in NFC; checking is cheaper than rebuilding.
    if (nfc->isNormalized(text, status) && U_SUCCESS(status))
        return text;
    status = U_ZERO_ERROR;
    icu::UnicodeString out = nfc->normalize(text, status);
    return U_SUCCESS(status) ? out : text;
}

} // namespace

std::int32_t NextCodePoint(std::string_view text, std::size_t& at)
{
    char32_t c = 0;
    const std::size_t length = Utf8::Decode(text, at, c);
    if (length == 0) {
        // A byte that starts no sequence, or a sequence cut short: what
        // follows it is each a trail byte (no start of its own) or the next
        // character.
        ++at;
        return -1;
    }
    at += length;
    return static_cast<std::int32_t>(c);
}

bool IsValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        i += Utf8::AsciiRun(text, i);
        if (i < text.size() && NextCodePoint(text, i) < 0)
            return false;
    }
    return true;
}

std::string ToNfc(std::string_view text)
{
    if (IsAscii(text) || !FitsIcu(text) || !IsValidUtf8(text))
        return std::string(text);
    return ToUtf8(Nfc(FromUtf8(text)));
}

std::string Key(std::string_view text)
{
    // ASCII folds to its lower case and is always in NFC: the common case
    // costs no conversion. A text too long for ICU is no word anyone marks,
    // and gets the same folding rather than a wrapped length.
    if (IsAscii(text) || !FitsIcu(text))
        return AsciiLower(text);
    icu::UnicodeString folded = Nfc(FromUtf8(text));
    folded.foldCase(U_FOLD_CASE_DEFAULT);
    return ToUtf8(Nfc(folded));
}

std::size_t CodePointCount(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

std::size_t SharedPrefixLength(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    std::size_t shared = 0;
    while (i < a.size() && j < b.size()) {
        const std::int32_t c = NextCodePoint(a, i);
        const std::int32_t d = NextCodePoint(b, j);
        if (c < 0 || c != d)
            break;
        ++shared;
    }
    return shared;
}

std::string_view Trim(std::string_view text)
{
    auto isSpace = [](std::int32_t c) { return c >= 0 && (u_isUWhiteSpace(c) || c == 0xFEFF); };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end) {
        std::size_t next = begin;
        if (!isSpace(NextCodePoint(text.substr(0, end), next)))
            break;
        begin = next;
    }
    while (end > begin) {
        // The last character starts at most three trail bytes before the end.
        std::size_t start = end - 1;
        while (start > begin && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        std::size_t next = start;
        if (!isSpace(NextCodePoint(text.substr(0, end), next)) || next != end)
            break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

std::size_t FindControl(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t at = i;
        const std::int32_t c = NextCodePoint(text, i);
        if (c >= 0 && (c < 0x20 || (c >= 0x7F && c <= 0x9F)))
            return at;
    }
    return std::string_view::npos;
}

} // namespace WordText
