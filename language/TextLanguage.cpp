#include "language/TextLanguage.h"

#include "language/LanguageCode.h"

TextLanguage FindTextLanguage(std::string_view /*utf8Text*/, std::string_view declared, std::string_view fallback)
{
    std::string code = ProgramLanguageCode(declared);
    if (!code.empty())
        return {std::move(code), LanguageSource::Declared};
    return {std::string(fallback), LanguageSource::Unsure};
}

bool WordsFitLanguage(std::span<const std::string> /*words*/, std::string_view /*code*/)
{
    return true;
}
