// The flags of one character, as ICU's Unicode data gives them. Both the
// table the build makes for the Basic Multilingual Plane and the lookups
// beyond it come from here.
#include "core/CharClass.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

namespace CharClass {

std::uint16_t Compute(char32_t cp)
{
    const auto c = static_cast<UChar32>(cp);
    std::uint16_t flags = 0;
    const std::int32_t mask = U_GET_GC_MASK(c);
    if (mask & U_GC_L_MASK)
        flags |= kLetter;
    if (mask & (U_GC_LU_MASK | U_GC_LT_MASK))
        flags |= kUpper;
    if (mask & U_GC_LO_MASK)
        flags |= kCaseless;
    if (mask & U_GC_M_MASK)
        flags |= kMark;
    if (flags & (kLetter | kMark)) {
        UErrorCode error = U_ZERO_ERROR;
        switch (uscript_getScript(c, &error)) {
        case USCRIPT_HAN:
        case USCRIPT_HIRAGANA:
        case USCRIPT_KATAKANA:
        case USCRIPT_THAI:
        case USCRIPT_LAO:
        case USCRIPT_KHMER:
        case USCRIPT_MYANMAR: flags |= kDictionary; break;
        default:
            // The prolonged sound mark and the iteration marks are Common, but
            // they only ever stand inside Japanese words.
            if ((c >= 0x3005 && c <= 0x3006) || c == 0x30FC || c == 0x309D || c == 0x309E || c == 0x30FD || c == 0x30FE)
                flags |= kDictionary;
            break;
        }
    }
    if (c == 0x2D || c == 0x2010 || c == 0x2011)
        flags |= kHyphen;
    if (c == 0x27 || c == 0x2019)
        flags |= kApostrophe;
    if (c == 0x200C || c == 0x200D)
        flags |= kJoiner;
    if (c == '.' || c == '?' || c == '!')
        flags |= kStop;
    else if (c >= 0x80 && u_hasBinaryProperty(c, UCHAR_S_TERM))
        flags |= kOtherStop;
    if (c == '"' || c == '\'' || (mask & (U_GC_PE_MASK | U_GC_PF_MASK)))
        flags |= kClosing;
    if (c == '_')
        flags |= kUnderscore;
    if (u_getCombiningClass(c) != 0)
        flags |= kNonStarter;
    else if (u_getIntPropertyValue(c, UCHAR_NFC_QUICK_CHECK) == UNORM_YES)
        flags |= kNfcStarter;
    if (cp != 0 && SimpleLower(cp) == cp)
        flags |= kOwnLower;
    return flags;
}

char16_t SimpleLower(char32_t cp)
{
    const auto c = static_cast<UChar32>(cp);
    if (c == 0 || c >= 0x10000 || (c >= 0xD800 && c <= 0xDFFF) || c == 0x03A3)
        return 0;
    const UChar one[1] = {static_cast<UChar>(c)};
    UChar lower[4];
    UErrorCode error = U_ZERO_ERROR;
    const std::int32_t n = u_strToLower(lower, 4, one, 1, "", &error);
    if (U_SUCCESS(error) && n == 1 && !U16_IS_SURROGATE(lower[0]) && lower[0] == static_cast<UChar>(u_tolower(c)))
        return static_cast<char16_t>(lower[0]);
    return 0;
}

} // namespace CharClass
