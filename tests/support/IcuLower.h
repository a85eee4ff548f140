#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <unicode/locid.h>
#include <unicode/stringpiece.h>
#include <unicode/unistr.h>

// ICU's own lower case of a UTF-8 text, as a reference that shares nothing
// with the program's table-driven lowering.
inline std::string IcuLower(std::string_view text)
{
    std::string out;
    icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())))
        .toLower(icu::Locale::getRoot())
        .toUTF8String(out);
    return out;
}
