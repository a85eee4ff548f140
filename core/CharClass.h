#pragma once

#include <cstdint>

// What the analysis needs to know of a character, read from ICU's Unicode
// data once and kept in a table, so that the sentence split and the word
// count can ask it for every character of a book.
namespace CharClass {

enum Flag : std::uint16_t {
    kLetter = 1 << 0,      // general category L*
    kUpper = 1 << 1,       // Lu or Lt: may start a sentence after '.', '?' or '!'
    kCaseless = 1 << 2,    // Lo: a letter of a script without capitals
    kMark = 1 << 3,        // general category M*: belongs to the letter before it
    kDictionary = 1 << 4,  // of a script written without spaces (Han, Kana, Thai, Lao, Khmer, Myanmar)
    kHyphen = 1 << 5,      // U+002D, U+2010, U+2011
    kApostrophe = 1 << 6,  // U+0027, U+2019
    kJoiner = 1 << 7,      // U+200C, U+200D: part of a word between its letters
    kStop = 1 << 8,        // '.', '?', '!'
    kOtherStop = 1 << 9,   // the sentence terminals of other scripts (。 ！ ？ ؟ । ॥ ። ։ ...)
    kClosing = 1 << 10,    // closing quotation marks and brackets: " ' » ” ’ ) ] and their kin
    kUnderscore = 1 << 11, // '_', which the sentence rule treats like a letter
    kNfcStarter = 1 << 12, // NFC quick check "yes" and combining class 0: a text of
                           // nothing else is in NFC, and no character joins the one before it
    kNonStarter = 1 << 13, // combining class not 0: a mark the normaliser may reorder, which
                           // always joins the character before it
    kOwnLower = 1 << 14,   // its own lower case whatever stands around it, so that a word of
                           // nothing else is in lower case (a character of the Basic
                           // Multilingual Plane only)
};

// The flags of a code point as ICU's data gives them; the tables below are
// made of it.
std::uint16_t Compute(char32_t cp);
// The lower case of a character of the Basic Multilingual Plane that lowers
// to one character of it whatever stands around it, as ICU's full mapping
// lowers it; 0 for the others (final sigma, "İ" and the like), which ICU
// lowers in context. The table of lower cases is made of it.
char16_t SimpleLower(char32_t cp);
// The table of the Basic Multilingual Plane (see BmpFlags).
const std::uint16_t* BuildBmpTable();
// The flags of a code point beyond the Basic Multilingual Plane.
std::uint16_t OfAstral(char32_t cp);

// The flags of the Basic Multilingual Plane, indexed by code point, for loops
// that look up every character of a book.
inline const std::uint16_t* BmpFlags()
{
    static const std::uint16_t* const table = BuildBmpTable();
    return table;
}

// The flags of a code point.
inline std::uint16_t Of(char32_t cp)
{
    return cp < 0x10000 ? BmpFlags()[cp] : OfAstral(cp);
}

inline bool IsLetter(char32_t cp)
{
    return Of(cp) & kLetter;
}

} // namespace CharClass
