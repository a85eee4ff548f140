#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The Unicode rules by which the vocabulary compares words. Text comes and
// goes as UTF-8; a word's key is its NFC form, case-folded, so that "House"
// in one text and "house" in another are one word, and so are a precomposed
// "é" and an "e" with a combining accent.
//
// Every length and index here is a size_t: a text may be longer than the
// int32_t that ICU counts in, and is checked before it is handed to ICU.
namespace WordText {

// The code point at text[at] (at < text.size()), moving at past it; -1 for
// bytes that are no valid UTF-8, moving at past the first of them.
std::int32_t NextCodePoint(std::string_view text, std::size_t& at);
bool IsValidUtf8(std::string_view text);
// The NFC form of valid UTF-8 (invalid input, and text too long for ICU,
// comes back unchanged).
std::string ToNfc(std::string_view text);
// NFC, full Unicode case folding, NFC again (folding may decompose). Text
// too long for ICU has its ASCII letters folded only.
std::string Key(std::string_view text);
// Characters, not bytes: what a learner would call the length of a word.
std::size_t CodePointCount(std::string_view text);
// How many characters a and b share at their start (valid UTF-8).
std::size_t SharedPrefixLength(std::string_view a, std::string_view b);
// The text without leading and trailing white space (ASCII and Unicode).
std::string_view Trim(std::string_view text);
// Where the first control character (U+0000 to U+001F, U+007F to U+009F)
// stands in text, in bytes; npos when there is none.
std::size_t FindControl(std::string_view text);

} // namespace WordText
