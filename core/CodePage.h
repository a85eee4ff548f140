#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The program keeps all text as single bytes of Windows-1252, the Western code
// page the analysis was designed around: positions and lengths count bytes, and
// letter case follows this table. Text is converted to and from UTF-8 only where
// it enters or leaves the program (clipboard, screen, files of other programs).
namespace CodePage {

// Stands for every character that Windows-1252 cannot hold. It is a control
// character, so it is no letter (words drop it), no sentence mark and no
// separator: a foreign character never splits a sentence or a token.
inline constexpr char kReplacement = '\x1A';

bool IsLetter(unsigned char c);
unsigned char ToLower(unsigned char c);
unsigned char ToUpper(unsigned char c);

inline bool IsLetter(char c) { return IsLetter(static_cast<unsigned char>(c)); }
inline char ToLower(char c) { return static_cast<char>(ToLower(static_cast<unsigned char>(c))); }
inline char ToUpper(char c) { return static_cast<char>(ToUpper(static_cast<unsigned char>(c))); }

std::string ToLowerCase(std::string_view text);

// The Unicode character a byte stands for (U+FFFD for the replacement byte and
// the five bytes Windows-1252 leaves undefined).
char32_t ToUnicode(unsigned char c);

struct Converted {
    std::string text;
    std::size_t replaced = 0; // characters that became kReplacement
};

// UTF-8 to the code page. Invalid UTF-8 sequences count as replaced characters.
Converted FromUtf8(std::string_view utf8);
// 16-bit text (as some archives hold it) to the code page; unpaired surrogates
// count as replaced characters.
Converted FromUtf16(std::u16string_view utf16);
std::string FromUtf16Text(std::u16string_view utf16); // the same, text only
std::string ToUtf8(std::string_view text);

bool IsValidUtf8(std::string_view bytes);

// The bytes of a text file as the program reads them: UTF-8 when they are valid
// UTF-8 (a byte order mark is dropped), otherwise already Windows-1252.
Converted DecodeTextFile(std::string_view bytes);

} // namespace CodePage

// The two letter-case rules that the extraction and the context page share.
// True when the text equals its lower-case form (also for text without letters).
bool IsLowerCase(std::string_view text);
// A copy whose first character is upper-cased.
std::string Capitalize(std::string_view text);
