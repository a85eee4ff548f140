/*
 * Folds pure ASCII text byte by byte and sends anything else through ICU, which decomposes it,
 * drops the nonspacing marks and folds the case.
 */
#include "core/SearchFold.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

std::string FoldForSearch(std::string_view text)
{
    // Most words of most lists are ASCII; they need no trip through ICU.
    bool ascii = true;
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) {
        std::string folded(text);
        for (char& c : folded)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return folded;
    }

    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    const icu::UnicodeString source =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::UnicodeString decomposed = U_SUCCESS(status) ? nfd->normalize(source, status) : source;
    // Without a decomposition, marks inside composed characters stay, but the case is still
    // folded.
    if (U_FAILURE(status))
        decomposed = source;
    icu::UnicodeString bare;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        // "é" has become "e" and U+0301 by now, and only the "e" is kept.
        if (u_charType(c) != U_NON_SPACING_MARK)
            bare.append(c);
        i += U16_LENGTH(c);
    }
    // Full case folding can lengthen the text: "ß" becomes "ss".
    bare.foldCase();
    std::string folded;
    bare.toUTF8String(folded);
    return folded;
}
