#pragma once

#include <string>
#include <string_view>

// Windows-1252, the code page of the 8-bit strings in .cool and .fly files.
// The program keeps text as UTF-8; the files keep a string in this code page
// whenever every character of it has a byte here, so that the documents of
// Western texts stay byte for byte what they always were.
namespace Windows1252 {

// The character of a byte. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 controls of the same
// number, as Windows reads them, so every byte reads back as itself.
char32_t ToCodePoint(unsigned char byte);
// The byte of a character, or -1 when the code page has none.
int FromCodePoint(char32_t cp);

// The bytes as UTF-8.
std::string Decode(std::string_view bytes);
// UTF-8 into the code page; false (bytes then unspecified) when a character
// has no byte here or the text is no valid UTF-8.
bool Encode(std::string_view utf8, std::string& bytes);

} // namespace Windows1252
