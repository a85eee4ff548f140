#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The Unicode rules by which the vocabulary compares words. Text comes and
// goes as UTF-8; a word's key is its NFC form, case-folded, so that "House"
// in one text and "house" in another are one word, and so are a precomposed
// "é" and an "e" with a combining accent.
namespace WordText {

bool IsValidUtf8(std::string_view text);
// The NFC form of valid UTF-8 (invalid input comes back unchanged).
std::string ToNfc(std::string_view text);
// NFC, full Unicode case folding, NFC again (folding may decompose).
std::string Key(std::string_view text);
// Characters, not bytes: what a learner would call the length of a word.
std::size_t CodePointCount(std::string_view text);
// How many characters a and b share at their start (valid UTF-8).
std::size_t SharedPrefixLength(std::string_view a, std::string_view b);
// The text without leading and trailing white space (ASCII and Unicode).
std::string_view Trim(std::string_view text);

} // namespace WordText
