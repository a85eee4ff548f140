#pragma once

#include <string>
#include <string_view>

// The program's code ("es") for a language tag as files write it: "es", "es-ES", "es_ES", "ES", "spa", "pt-BR".
// Empty when the tag names no language of the program's table (or "und", "x-none", "mul").
std::string ProgramLanguageCode(std::string_view tag);

// Whether `code` is one of the program's codes exactly as the language table spells it.
bool IsProgramLanguageCode(std::string_view code);
