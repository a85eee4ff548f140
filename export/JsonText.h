#pragma once

#include <string>
#include <string_view>

// JSON string literals for the files the exports write (the Anki deck's
// settings) and for any other JSON the program prints.
namespace JsonText {

// Appends utf8 as a JSON string literal, quotes included: '"', '\\' and the
// control characters escaped, everything else as it is.
void AppendString(std::string& out, std::string_view utf8);
std::string String(std::string_view utf8);

} // namespace JsonText
