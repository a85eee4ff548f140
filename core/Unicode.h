#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The program keeps all text as UTF-8 in Unicode normalisation form C, so a
// word typed with a composed "é" and one with "e" and a combining accent are
// the same word. These are the text operations the analysis needs beyond
// that, done by ICU.
namespace Unicode {

struct Prepared {
    std::size_t replaced = 0; // invalid byte sequences that became U+FFFD
};

// Makes text what the program keeps: valid UTF-8 (every invalid sequence
// becomes U+FFFD and is counted) in NFC. An ASCII text, or one that is
// already both, is left as it is without a copy. A large text is worked on
// in pieces on several threads (pieces 0 lets its size decide); the result
// is the same for any number of pieces.
Prepared PrepareText(std::string& text, unsigned pieces = 0);
// The lower case of cp when it is one character whatever stands around it
// (of the Basic Multilingual Plane), otherwise 0.
char32_t LowerByItself(char32_t cp);
// NFC of text known to be valid UTF-8 with a character in it that is no NFC
// starter (as a check already made found): done without looking first.
void NormalizeValid(std::string& text);
// How many pieces PrepareText cuts a text of this many bytes into.
unsigned PiecesFor(std::size_t bytes);
// NFC alone, for text known to be valid UTF-8 (a typed translation).
void Normalize(std::string& text);

// Reads text from i as UTF-8 of ASCII and two-byte characters (Cyrillic,
// Greek, Hebrew, Arabic, accented Latin) eight bytes at a time, up to end (a
// character boundary), and stops before the first block that holds a longer
// character or a bad sequence; returns where it stopped, a character
// boundary (i itself when the first block is such). twoByte counts the
// two-byte characters read; starters is cleared when one of them is not an
// NFC starter (see PrepareText). Both scans of a book's bytes, the import's
// and the preparation's, read such text here.
std::size_t ScanTwoByteBlocks(std::string_view text, std::size_t i, std::size_t end, bool& starters,
                              std::size_t& twoByte);

// The bytes of a text file as the program reads them when nothing better is
// known of their encoding: UTF-8 when they are UTF-8 (a byte order mark is
// dropped), otherwise Windows-1252, the code page of the program's Western
// origins. The result is prepared as above.
std::string DecodeTextFile(std::string bytes, std::size_t* replaced = nullptr, unsigned pieces = 0);

// Lower case by Unicode's full mapping (so "ΟΔΟΣ" becomes "οδος" with its
// final sigma), in out.
void ToLower(std::string_view text, std::string& out);
std::string ToLower(std::string_view text);
// True when text equals its lower-case form (also for text without letters).
bool IsLowerCase(std::string_view text);
// True when the lower case of text is lower (ToLower(text) == lower), told
// without writing it where the characters allow.
bool LowersTo(std::string_view text, std::string_view lower);
// A copy whose first character is in title case ("ǆemper" -> "ǅemper").
std::string Capitalize(std::string_view text);

} // namespace Unicode
