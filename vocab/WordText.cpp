#include "vocab/WordText.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

namespace WordText {

namespace {

bool IsAscii(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

icu::UnicodeString FromUtf8(std::string_view text)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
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

bool IsValidUtf8(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const int32_t length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        if (c < 0)
            return false;
    }
    return true;
}

std::string ToNfc(std::string_view text)
{
    if (IsAscii(text) || !IsValidUtf8(text))
        return std::string(text);
    return ToUtf8(Nfc(FromUtf8(text)));
}

std::string Key(std::string_view text)
{
    if (IsAscii(text)) {
        // ASCII folds to its lower case and is always in NFC: the common case
        // costs no conversion.
        std::string key(text);
        for (char& c : key)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return key;
    }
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
    const auto* x = reinterpret_cast<const uint8_t*>(a.data());
    const auto* y = reinterpret_cast<const uint8_t*>(b.data());
    const auto xLength = static_cast<int32_t>(a.size());
    const auto yLength = static_cast<int32_t>(b.size());
    int32_t i = 0;
    int32_t j = 0;
    std::size_t shared = 0;
    while (i < xLength && j < yLength) {
        UChar32 c;
        UChar32 d;
        U8_NEXT(x, i, xLength, c);
        U8_NEXT(y, j, yLength, d);
        if (c < 0 || c != d)
            break;
        ++shared;
    }
    return shared;
}

std::string_view Trim(std::string_view text)
{
    auto isSpaceAt = [&](std::size_t i, std::size_t& width, bool backwards) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
        const int32_t length = static_cast<int32_t>(text.size());
        int32_t at = static_cast<int32_t>(i);
        UChar32 c;
        if (backwards) {
            U8_PREV(bytes, 0, at, c);
            width = i - static_cast<std::size_t>(at);
        } else {
            U8_NEXT(bytes, at, length, c);
            width = static_cast<std::size_t>(at) - i;
        }
        return c >= 0 && (u_isUWhiteSpace(c) || c == 0xFEFF);
    };
    std::size_t begin = 0;
    std::size_t end = text.size();
    std::size_t width = 0;
    while (begin < end && isSpaceAt(begin, width, false))
        begin += width;
    while (end > begin && isSpaceAt(end, width, true))
        end -= width;
    return text.substr(begin, end - begin);
}

} // namespace WordText
